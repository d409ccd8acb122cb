import type { AudioLevels } from "../records";
import { useLevelDrawing } from "./useLevelDrawing";

/** The meter shows −60..0 dBFS; quieter is an empty bar. */
const METER_FLOOR_DB = -60;
const HOT_DB = -6;

export function levelFraction(linear: number): number {
  if (!(linear > 0)) return 0;
  const db = 20 * Math.log10(linear);
  return Math.max(0, Math.min(1, (db - METER_FLOOR_DB) / -METER_FLOOR_DB));
}

const HOT_FRACTION = levelFraction(10 ** (HOT_DB / 20));

function drawMeter(bar: HTMLDivElement, rms: number, peak: number) {
  const fill = bar.firstElementChild as HTMLElement | null;
  const tick = bar.lastElementChild as HTMLElement | null;
  if (!fill || !tick) return;
  fill.style.transform = `scaleX(${levelFraction(rms)})`;
  const p = levelFraction(peak);
  tick.style.left = `calc(${p * 100}% - 2px)`;
  tick.style.opacity = p > 0 ? "1" : "0";
  tick.dataset.hot = String(p >= HOT_FRACTION);
}

/** A horizontal RMS bar with a peak tick, drawn from the poll without React. */
export function LevelMeter({
  pick,
  active,
  testId,
}: {
  pick: (levels: AudioLevels) => readonly [number, number];
  active: boolean;
  testId?: string;
}) {
  const ref = useLevelDrawing<HTMLDivElement>(pick, drawMeter);
  return (
    <div
      ref={ref}
      data-testid={testId}
      className={`relative h-1.5 overflow-hidden rounded-full bg-slate-200 ${active ? "" : "opacity-40"}`}
    >
      <div
        className="meter-gradient absolute inset-0 origin-left"
        style={{ transform: "scaleX(0)" }}
      />
      <div className="meter-peak absolute top-0 h-full w-1 rounded-full" style={{ opacity: 0 }} />
    </div>
  );
}
