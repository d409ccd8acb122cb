import { useTranslation } from "@/shared/i18n";
import { useAudioStore } from "../store";

const TONE: Record<string, string> = {
  Playing: "bg-success/15 text-emerald-700",
  Break: "bg-amber-100 text-amber-700",
  Locked: "bg-primary/15 text-sky-700",
  Idle: "bg-slate-100 text-slate-500",
};

/** The break gate: song, break or held, its active guards, and the hand lock. */
export function GateIndicator() {
  const { t } = useTranslation("mixer");
  const state = useAudioStore((s) => s.gateState);
  const layers = useAudioStore((s) => s.gateActiveLayers.join(" "));
  const locked = useAudioStore((s) => s.gateLocked);
  const toggle = useAudioStore((s) => s.toggleGateLock);
  return (
    <div className="flex items-center gap-1.5" data-testid="gate-indicator" data-state={state}>
      <span className="text-slate-400">{t("gate.label")}</span>
      <span
        className={`rounded px-1.5 py-0.5 ${TONE[state] ?? TONE.Idle}`}
        title={layers || undefined}
      >
        {t(`gate.state.${state}`)}
      </span>
      <button
        type="button"
        data-testid="gate-lock"
        aria-pressed={locked}
        title={t(locked ? "gate.unlock" : "gate.lock")}
        onClick={toggle}
        className={`rounded px-1.5 py-0.5 ${locked ? "bg-primary text-white" : "bg-slate-100 text-slate-500 hover:bg-slate-200"}`}
      >
        {locked ? "🔒" : "🔓"}
      </button>
    </div>
  );
}
