// The fader: positions 0..1000, linear in dB from −72 to 0 dB; position 0 is silence.

export const FADER_STEPS = 1000;
export const FADER_FLOOR_DB = -72;
export const WHEEL_STEP_DB = 0.4;
/** The arrow keys' step and Page Up/Down's; the track's own step (0.072 dB) is too fine to hear. */
export const KEY_STEP_DB = 1;
export const PAGE_STEP_DB = 6;
/** Marks of the scale; only −6 carries a label. */
export const SCALE_MARKS_DB = [0, -6, -12, -24, -36, -48, -72] as const;

const clampDb = (db: number) => Math.max(FADER_FLOOR_DB, Math.min(0, db));

/** Volume is linear gain × 100. */
export function volumeToDb(volume: number): number {
  return volume <= 0 ? Number.NEGATIVE_INFINITY : 20 * Math.log10(volume / 100);
}

export function dbToVolume(db: number): number {
  return Number.isFinite(db) ? 10 ** (db / 20) * 100 : 0;
}

export function volumeToPosition(volume: number): number {
  if (volume <= 0) return 0;
  const p = (volumeToDb(volume) - FADER_FLOOR_DB) / -FADER_FLOOR_DB;
  return Math.round(Math.max(0, Math.min(1, p)) * FADER_STEPS);
}

export function positionToVolume(position: number): number {
  if (position <= 0) return 0;
  return dbToVolume(FADER_FLOOR_DB + (-FADER_FLOOR_DB * position) / FADER_STEPS);
}

/** One wheel notch (or key press of `stepDb`): up from silence lands on −72 dB, down at the floor
    falls to silence. */
export function wheelStep(volume: number, up: boolean, stepDb = WHEEL_STEP_DB): number {
  const db = volumeToDb(volume);
  if (!Number.isFinite(db)) return up ? dbToVolume(FADER_FLOOR_DB) : 0;
  if (!up && db <= FADER_FLOOR_DB + 1e-9) return 0;
  return dbToVolume(clampDb(db + (up ? stepDb : -stepDb)));
}

const KEY_STEPS: Record<string, [boolean, number]> = {
  ArrowUp: [true, KEY_STEP_DB],
  ArrowRight: [true, KEY_STEP_DB],
  ArrowDown: [false, KEY_STEP_DB],
  ArrowLeft: [false, KEY_STEP_DB],
  PageUp: [true, PAGE_STEP_DB],
  PageDown: [false, PAGE_STEP_DB],
};

/** The volume after a step key, or null for any other key (Home and End keep the track's own). */
export function keyStep(volume: number, key: string): number | null {
  const step = KEY_STEPS[key];
  return step ? wheelStep(volume, step[0], step[1]) : null;
}

/** "−6.0 dB" with one decimal, or "−∞" for silence. */
export function formatFaderDb(volume: number): string {
  const db = volumeToDb(volume);
  return Number.isFinite(db) ? `${db.toFixed(1)} dB` : "−∞";
}

/** Where a mark sits along the track, 0 at the bottom, 1 at the top. */
export const markFraction = (db: number) => (db - FADER_FLOOR_DB) / -FADER_FLOOR_DB;
