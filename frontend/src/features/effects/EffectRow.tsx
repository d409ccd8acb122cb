import { useEffect } from "react";
import { useTranslation } from "@/shared/i18n";
import { usePolling } from "./panel/usePolling";
import { useOpenPanels } from "./storeOfPanels";
import { INSERT_EFFECTS } from "./stores";

export interface EffectRowProps {
  /** Whether the insert chain runs in every phase; the audio store owns it and syncs the bypass. */
  fxAlwaysOn: boolean;
  setFxAlwaysOn: (on: boolean) => void;
}

/** The row keeps each effect's power light current once a second. */
const ROW_PERIOD_MS = 1000;

function EffectChip({ effect }: { effect: (typeof INSERT_EFFECTS)[number] }) {
  const { t } = useTranslation("mixer");
  const { inChain, state, initialize, add, poll } = effect.useStore();
  const show = useOpenPanels((s) => s.show);
  useEffect(() => void initialize(), [initialize]);
  usePolling(poll, inChain, ROW_PERIOD_MS);
  const on = inChain && state?.bypass !== true;
  return (
    <button
      type="button"
      data-testid={`effect-${effect.id}`}
      aria-pressed={inChain}
      title={t(inChain ? "effects.openPanel" : "effects.addTitle", { name: effect.label })}
      className={`flex min-w-0 items-center gap-1 rounded border px-1 py-0.5 text-[10px] ${inChain ? "border-accent" : "border-dashed opacity-70"}`}
      onClick={() => (inChain ? show(effect.id) : void add().then(() => show(effect.id)))}
    >
      <span className={`size-1.5 shrink-0 rounded-full ${on ? "bg-emerald-500" : "bg-gray-400"}`} />
      {/* In a narrow window the names shorten; the title still names the effect. */}
      <span className="truncate">{effect.label}</span>
    </button>
  );
}

/** The insert effects in chain order, and the switch that keeps them on outside singing. */
export function EffectRow({ fxAlwaysOn, setFxAlwaysOn }: EffectRowProps) {
  const { t } = useTranslation("mixer");
  return (
    <div className="flex min-w-0 flex-wrap items-center gap-1" data-testid="effect-row">
      {INSERT_EFFECTS.map((effect) => (
        <EffectChip key={effect.id} effect={effect} />
      ))}
      <label
        className="flex shrink-0 items-center gap-0.5 whitespace-nowrap text-[10px]"
        title={t("effects.alwaysOnTitle")}
      >
        <input
          type="checkbox"
          checked={fxAlwaysOn}
          onChange={(e) => setFxAlwaysOn(e.target.checked)}
        />
        {t("effects.alwaysOn")}
      </label>
    </div>
  );
}
