import { useTranslation } from "@/shared/i18n";
import { useEnhancerStore } from "../stores";

const RANGE_DB = 10;

/** What the enhancer's leveller does now: a bar up from the centre for a lift, down for a cut. */
export function EnhancerLeveler() {
  const { t } = useTranslation("mixer");
  const state = useEnhancerStore((s) => s.state);
  if (!state) return null;
  const bypassed = state.bypass === true;
  const raw = typeof state.leveler_db === "number" ? state.leveler_db : 0;
  const db = bypassed ? 0 : Math.max(-RANGE_DB, Math.min(RANGE_DB, raw));
  const share = (Math.abs(db) / RANGE_DB) * 50;
  return (
    <div className="flex items-center gap-2 text-[10px]" data-testid="enhancer-leveler">
      <span className="font-semibold">LEVELER</span>
      <div className="relative h-2 w-32 rounded bg-gray-400/30">
        <div className="absolute inset-y-0 left-1/2 w-px bg-gray-500" />
        <div
          className={`absolute inset-y-0 ${db >= 0 ? "left-1/2 bg-amber-500" : "right-1/2 bg-sky-500"}`}
          style={{ width: `${share}%` }}
        />
      </div>
      <span className="w-14 tabular-nums">
        {bypassed ? "—" : `${db > 0 ? "+" : ""}${db.toFixed(1)} dB`}
      </span>
      <span className="opacity-70">{t("effects.enhancer.levelerLegend")}</span>
    </div>
  );
}
