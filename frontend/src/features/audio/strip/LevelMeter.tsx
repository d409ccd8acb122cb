import {
  METER_RED_FROM_DB,
  meterClip,
  meterFraction,
  meterGradient,
  writeData,
  writeStyle,
} from "@/shared/ui";
import type { AudioLevels } from "../records";
import { useLevelDrawing } from "./useLevelDrawing";

/** The meter shows −60..0 dBFS; quieter is an empty bar. */
const METER_FLOOR_DB = -60;
const SCALE = meterGradient(METER_FLOOR_DB, "right");

export function levelFraction(linear: number): number {
  return meterFraction(20 * Math.log10(linear), METER_FLOOR_DB);
}

const HOT_FRACTION = meterFraction(METER_RED_FROM_DB, METER_FLOOR_DB);

function drawMeter(bar: HTMLDivElement, rms: number, peak: number) {
  const fill = bar.firstElementChild as HTMLElement | null;
  const tick = bar.lastElementChild as HTMLElement | null;
  if (!fill || !tick) return;
  writeStyle(fill, "clipPath", meterClip(levelFraction(rms), "left"));
  const p = levelFraction(peak);
  writeStyle(tick, "left", `calc(${p * 100}% - 2px)`);
  writeStyle(tick, "opacity", p > 0 ? "1" : "0");
  writeData(tick, "hot", String(p >= HOT_FRACTION));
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
      className={`relative h-1.5 overflow-hidden rounded-full bg-text/20 ${active ? "" : "opacity-70"}`}
    >
      <div
        className="meter-fill absolute inset-0"
        style={{ background: SCALE, clipPath: meterClip(0, "left") }}
      />
      <div className="meter-peak absolute top-0 h-full w-1 rounded-full" style={{ opacity: 0 }} />
    </div>
  );
}
