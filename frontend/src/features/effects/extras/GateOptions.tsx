import { useTranslation } from "@/shared/i18n";
import { CHOICES, type QuinceGateOptimizeMode } from "@/shared/ipc/defaults";
import { choiceOr } from "@/shared/ipc/fields";
import { Choices } from "../panel/Controls";
import { useQuinceGateStore } from "../store/effects";

/** What the gate is tuned for and how sharply it cuts. */
export function GateOptions() {
  const { t } = useTranslation("mixer");
  const { state, set } = useQuinceGateStore();
  if (!state) return null;
  const sensitivity = typeof state.sensitivity === "number" ? state.sensitivity : 50;
  const optimize = CHOICES.quince_gate.optimize_mode;
  const captions: Record<QuinceGateOptimizeMode, { text: string; title: string }> = {
    dialogue: { text: t("effects.gate.dialogue"), title: t("effects.gate.dialogueSub") },
    music: { text: t("effects.gate.music"), title: t("effects.gate.musicSub") },
  };
  return (
    <div className="flex flex-wrap items-center gap-3" data-testid="gate-options">
      <Choices
        label={t("effects.gate.optimizeFor")}
        sub={t("effects.gate.optimizeForSub")}
        value={choiceOr(state.optimize_mode, optimize)}
        options={optimize.values.map((value) => ({ value, ...captions[value] }))}
        onChange={(optimize_mode) => void set({ optimize_mode })}
      />
      <Choices
        label={t("effects.gate.filterType")}
        sub={t("effects.gate.filterTypeSub")}
        value={sensitivity >= 50 ? 70 : 30}
        options={[
          { value: 70, text: t("effects.gate.surgical"), title: t("effects.gate.surgicalSub") },
          { value: 30, text: t("effects.gate.gentle"), title: t("effects.gate.gentleSub") },
        ]}
        onChange={(value) => void set({ sensitivity: value })}
      />
    </div>
  );
}
