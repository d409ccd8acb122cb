/**
 * The one colour scale of every level meter: green up to −12 dBFS, amber up to −6, red above. A
 * bar uncovers the scale rather than squeezing it, so its tip shows the colour of its own level.
 */
export const METER_AMBER_FROM_DB = -12;
export const METER_RED_FROM_DB = -6;

export const METER_GREEN = "#22c55e";
export const METER_AMBER = "#f59e0b";
export const METER_RED = "#ef4444";

/** The colour of the scale at a level. */
export function meterColour(db: number): string {
  if (db > METER_RED_FROM_DB) return METER_RED;
  return db > METER_AMBER_FROM_DB ? METER_AMBER : METER_GREEN;
}

/** How much of a bar from `floorDb` to 0 dB a level covers, 0..1; silence and NaN cover none. */
export function meterFraction(db: number, floorDb: number): number {
  if (!(db > floorDb)) return 0;
  return Math.min(1, (db - floorDb) / -floorDb);
}

/** The whole scale of a bar from `floorDb` to 0 dB as a hard-stopped CSS gradient. */
export function meterGradient(floorDb: number, towards: "right" | "top"): string {
  const at = (db: number) => `${(meterFraction(db, floorDb) * 100).toFixed(2)}%`;
  const amber = at(METER_AMBER_FROM_DB);
  const red = at(METER_RED_FROM_DB);
  return `linear-gradient(to ${towards}, ${METER_GREEN} 0%, ${METER_GREEN} ${amber}, ${METER_AMBER} ${amber}, ${METER_AMBER} ${red}, ${METER_RED} ${red})`;
}

/** The clip that shows the first `fraction` of a bar, from its left or its bottom edge. */
export function meterClip(fraction: number, from: "left" | "bottom"): string {
  const hidden = `${((1 - fraction) * 100).toFixed(2)}%`;
  return from === "left" ? `inset(0 ${hidden} 0 0)` : `inset(${hidden} 0 0 0)`;
}
