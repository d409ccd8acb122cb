import { meterClip, meterGradient } from "./meterScale";

export interface LevelMeterProps {
  label: string;
  /** dB; a value at or below `floorDb`, or not finite, shows an empty bar. */
  db: number;
  floorDb?: number;
  /** Gain reduction fills from the top, in the warning colour. */
  reduction?: boolean;
}

/** A vertical bar from `floorDb` (default −60) up to 0 dB, with its value in whole dB. */
export function LevelMeter({ label, db, floorDb = -60, reduction = false }: LevelMeterProps) {
  const shown = Number.isFinite(db) ? Math.min(0, Math.max(floorDb, db)) : floorDb;
  const fill = reduction ? Math.min(1, Math.max(0, db / -floorDb)) : (shown - floorDb) / -floorDb;
  return (
    <div
      className="flex min-w-8 flex-col items-center gap-1 whitespace-nowrap text-[11px]"
      data-testid={`meter-${label}`}
    >
      <div className="relative h-24 w-2 overflow-hidden rounded bg-text/15">
        {reduction ? (
          <div
            className="absolute inset-x-0 top-0 bg-amber-500"
            style={{ height: `${fill * 100}%` }}
          />
        ) : (
          <div
            className="meter-fill absolute inset-0"
            style={{
              background: meterGradient(floorDb, "top"),
              clipPath: meterClip(fill, "bottom"),
            }}
          />
        )}
      </div>
      <span className="font-semibold">{label}</span>
      <span className="tabular-nums opacity-80">
        {Number.isFinite(db) && db > floorDb ? db.toFixed(0) : "—"}
      </span>
    </div>
  );
}

/** A linear peak (1 = full scale) in dB; silence gives −∞. */
export function peakDb(linear: number): number {
  return 20 * Math.log10(Math.abs(linear));
}
