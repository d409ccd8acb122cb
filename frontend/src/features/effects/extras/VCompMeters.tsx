import { useTranslation } from "@/shared/i18n";
import { numberOr } from "@/shared/ipc/fields";
import { meterColour, peakDb } from "@/shared/ui";
import { approach, nextPeak, type Peak, useEachFrame } from "../panel/ballistics";
import { useVCompStore } from "../store/effects";

/** The arc reads gain reduction from −2 to 28 dB over 220°, in thirty segments. */
const ARC_MIN_DB = -2;
const ARC_MAX_DB = 28;
const ARC_SWEEP_DEG = 220;
const SEGMENTS = 30;
const TICKS_DB = [-2, 0, 2, 4, 6, 8, 10, 14, 20, 28];
const [CX, CY, OUTER, INNER, NEEDLE, LABEL] = [100, 88, 76, 62, 56, 86];

const angleOf = (db: number) =>
  ((Math.min(ARC_MAX_DB, Math.max(ARC_MIN_DB, db)) - ARC_MIN_DB) / (ARC_MAX_DB - ARC_MIN_DB) -
    0.5) *
  ARC_SWEEP_DEG;
const at = (deg: number, r: number): [number, number] => [
  CX + r * Math.sin((deg * Math.PI) / 180),
  CY - r * Math.cos((deg * Math.PI) / 180),
];

function sector(from: number, to: number): string {
  const [a, b, c, d] = [at(from, OUTER), at(to, OUTER), at(to, INNER), at(from, INNER)];
  return `M${a}A${OUTER} ${OUTER} 0 0 1 ${b}L${c}A${INNER} ${INNER} 0 0 0 ${d}Z`;
}

const segmentColour = (db: number) => (db > 18 ? "#ef4444" : db > 8 ? "#f97316" : "#f59e0b");
const needleColour = (db: number) =>
  db > 12 ? "#ef4444" : db > 6 ? "#f97316" : "var(--color-text)";
/** The reading under the arc: one decimal, and a flat "0.0 dB" for a reduction of 0.1 dB or less. */
export const reductionText = (db: number) => `${db <= 0.1 ? "0.0" : db.toFixed(1)} dB`;

/** The compressor's gain reduction on a segmented arc with a needle; it rises fast and falls slowly. */
function ReductionArc({ grDb, limiting }: { grDb: number; limiting: boolean }) {
  const { t } = useTranslation("mixer");
  const caption = t("effects.meter.gainReduction");
  const shown = useEachFrame(grDb, (v) => approach(v, grDb, 0.4, 0.15));
  const step = (ARC_MAX_DB - ARC_MIN_DB) / SEGMENTS;
  const [nx, ny] = at(angleOf(shown), NEEDLE);
  return (
    // Drawn 1.04 pixels a unit: the 11-unit labels show at 11.4 px.
    <svg viewBox="0 0 200 122" className="h-32 w-52" role="img" aria-label={caption}>
      {Array.from({ length: SEGMENTS }, (_, i) => {
        const db = ARC_MIN_DB + (i + 0.5) * step;
        return (
          <path
            // biome-ignore lint/suspicious/noArrayIndexKey: the segments are fixed places
            key={i}
            d={sector(angleOf(db - step / 2) + 1, angleOf(db + step / 2) - 1)}
            fill={db < shown ? segmentColour(db) : "currentColor"}
            fillOpacity={db < shown ? 1 : 0.12}
          />
        );
      })}
      {TICKS_DB.map((db) => {
        const [x, y] = at(angleOf(db), LABEL);
        return (
          <text key={db} x={x} y={y + 4} textAnchor="middle" fontSize={11} fill="currentColor">
            {db}
          </text>
        );
      })}
      <line x1={CX} y1={CY} x2={nx} y2={ny} stroke={needleColour(shown)} strokeWidth={2} />
      <circle cx={CX} cy={CY} r={4} fill={needleColour(shown)} />
      <text x={CX} y={106} textAnchor="middle" fontSize={11} fill="currentColor">
        {caption}
      </text>
      <text
        x={CX}
        y={120}
        textAnchor="middle"
        fontSize={12}
        fontWeight={700}
        fill="currentColor"
        data-testid="vcomp-gr"
      >
        {reductionText(shown)}
      </text>
      <rect x={166} y={0} width={32} height={16} rx={3} fill={limiting ? "#dc2626" : "none"} />
      <text
        x={182}
        y={12}
        textAnchor="middle"
        fontSize={11}
        fontWeight={700}
        fill={limiting ? "#fff" : "currentColor"}
        fillOpacity={limiting ? 1 : 0.3}
        data-testid="vcomp-lim"
      >
        LIM
      </text>
    </svg>
  );
}

/** The level bars read −48 to 0 dB in 2 dB segments; silence sits at −60. */
const BAR_MIN_DB = -48;
const BAR_SEGMENTS = 24;
const SILENCE_DB = -60;
/** A level rounded to whole dB, or "-∞" once it is down at the bottom of the scale. */
export const levelText = (db: number) => (db <= -47 ? "-∞" : `${Math.round(db)}`);

interface Bar {
  shown: number;
  peak: Peak;
}

/** One level bar with its peak marker: it rises by half the distance per frame and falls by 12 %. */
function LevelBar({ id, label, linear }: { id: string; label: string; linear: number }) {
  const db = linear > 0 ? Math.max(SILENCE_DB, peakDb(linear)) : SILENCE_DB;
  const bar = useEachFrame<Bar>({ shown: db, peak: { db, held: 0 } }, (b) => {
    const next = { shown: approach(b.shown, db, 0.5, 0.12), peak: nextPeak(b.peak, db) };
    const same =
      next.shown === b.shown && next.peak.db === b.peak.db && next.peak.held === b.peak.held;
    return same ? b : next;
  });
  const step = -BAR_MIN_DB / BAR_SEGMENTS;
  const peakAt = Math.min(1, Math.max(0, (bar.peak.db - BAR_MIN_DB) / -BAR_MIN_DB));
  return (
    <div className="flex w-8 flex-col items-center gap-1 text-[11px]" data-testid={`vcomp-${id}`}>
      <div className="relative flex h-28 w-2.5 flex-col-reverse gap-px">
        {Array.from({ length: BAR_SEGMENTS }, (_, i) => {
          const mid = BAR_MIN_DB + (i + 0.5) * step;
          return (
            <span
              // biome-ignore lint/suspicious/noArrayIndexKey: the segments are fixed places
              key={i}
              className="flex-1 rounded-[1px]"
              style={{
                background: mid < bar.shown ? meterColour(mid) : "currentColor",
                opacity: mid < bar.shown ? 1 : 0.12,
              }}
            />
          );
        })}
        {bar.peak.db > BAR_MIN_DB && (
          <span
            className="absolute inset-x-0 h-0.5 bg-text"
            style={{ bottom: `calc(${peakAt * 100}% - 1px)` }}
          />
        )}
      </div>
      <span className="font-semibold">{label}</span>
      <span className="tabular-nums opacity-80">{levelText(bar.shown)}</span>
    </div>
  );
}

/** Input level, gain reduction and output level of the compressor. */
export function VCompMeters() {
  const { t } = useTranslation("mixer");
  const state = useVCompStore((s) => s.state);
  if (!state) return null;
  return (
    <div className="flex items-end justify-center gap-3" data-testid="vcomp-meters">
      <LevelBar id="in" label={t("effects.meter.in")} linear={numberOr(state.input_peak)} />
      <ReductionArc grDb={numberOr(state.gr_db)} limiting={state.limiter_active === true} />
      <LevelBar id="out" label={t("effects.meter.out")} linear={numberOr(state.output_peak)} />
    </div>
  );
}
