// The equaliser graph's plane: 20 Hz to 20 kHz across on a log scale, ±18 dB up and down, in the
// units of the SVG's view box.

export const W = 680;
export const H = 300;
const MIN_HZ = 20;
const MAX_HZ = 20000;
export const RANGE_DB = 18;

export const x = (hz: number) => (W * Math.log(hz / MIN_HZ)) / Math.log(MAX_HZ / MIN_HZ);
export const hzAt = (px: number) => MIN_HZ * (MAX_HZ / MIN_HZ) ** Math.min(1, Math.max(0, px / W));
export const y = (db: number) =>
  H / 2 - (Math.max(-RANGE_DB, Math.min(RANGE_DB, db)) * H) / (2 * RANGE_DB);
export const dbAt = (py: number) =>
  Math.max(-RANGE_DB, Math.min(RANGE_DB, ((H / 2 - py) * 2 * RANGE_DB) / H));
export const GRID_HZ = [20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000];
export const GRID_DB = [-18, -12, -6, 0, 6, 12, 18];
export const hzLabel = (hz: number) => (hz >= 1000 ? `${hz / 1000}k` : `${hz}`);

/** A curve through the graph, one point every `step` units across. */
export function trace(step: number, db: (hz: number) => number): string {
  const points: string[] = [];
  for (let px = 0; px <= W; px += step) {
    points.push(`${points.length === 0 ? "M" : "L"}${px},${y(db(hzAt(px))).toFixed(1)}`);
  }
  return points.join("");
}
