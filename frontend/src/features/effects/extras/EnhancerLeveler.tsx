import { useTranslation } from "@/shared/i18n";
import { useEnhancerStore } from "../store/effects";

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
    <div className="flex flex-col items-center gap-1 text-[11px]" data-testid="enhancer-leveler">
      <div className="relative h-20 w-2 rounded bg-gray-400/30">
        <div className="absolute inset-x-0 top-1/2 h-px bg-gray-500" />
        <div
          className={`absolute inset-x-0 ${db >= 0 ? "bottom-1/2 bg-amber-500" : "top-1/2 bg-sky-500"}`}
          style={{ height: `${share}%` }}
        />
      </div>
      <span className="tabular-nums">
        {bypassed ? "—" : `${db > 0 ? "+" : ""}${db.toFixed(1)} dB`}
      </span>
      <span className="font-semibold">{t("effects.enhancer.leveler")}</span>
      <span className="whitespace-nowrap opacity-70">{t("effects.enhancer.levelerLegend")}</span>
    </div>
  );
}
