/** One equaliser band as the core reports it. */
export interface Band {
  freq: number;
  gain_db: number;
  q: number;
  filter_type: string;
  enabled: boolean;
}

/** The rate the curve is drawn for; the shape below 20 kHz barely depends on it. */
export const RATE = 48000;

/** One second-order section: [b0, b1, b2, a1, a2], normalised by a0. */
export type Section = [number, number, number, number, number];

/** The 24 dB types are two 12 dB sections with the Qs of a fourth-order Butterworth, as the core runs them. */
const BUTTERWORTH_QS = [0.5412, 1.3066];
/** A peak or shelf this close to 0 dB draws flat. */
const FLAT_DB = 0.01;

/** Biquad coefficients of one band (the cookbook forms) at Q `q`, normalised by a0. */
function coefficients(band: Band, q: number): Section {
  const w = (2 * Math.PI * Math.min(band.freq, RATE * 0.49)) / RATE;
  const cos = Math.cos(w);
  const alpha = Math.sin(w) / (2 * q);
  const a = 10 ** (band.gain_db / 40);
  const root = 2 * Math.sqrt(a) * alpha;
  let b: [number, number, number];
  let d: [number, number, number];
  switch (band.filter_type) {
    case "lowshelf":
      b = [
        a * (a + 1 - (a - 1) * cos + root),
        2 * a * (a - 1 - (a + 1) * cos),
        a * (a + 1 - (a - 1) * cos - root),
      ];
      d = [
        a + 1 + (a - 1) * cos + root,
        -2 * (a - 1 + (a + 1) * cos),
        a + 1 + (a - 1) * cos - root,
      ];
      break;
    case "highshelf":
      b = [
        a * (a + 1 + (a - 1) * cos + root),
        -2 * a * (a - 1 + (a + 1) * cos),
        a * (a + 1 + (a - 1) * cos - root),
      ];
      d = [a + 1 - (a - 1) * cos + root, 2 * (a - 1 - (a + 1) * cos), a + 1 - (a - 1) * cos - root];
      break;
    case "highpass":
    case "highpass24":
      b = [(1 + cos) / 2, -(1 + cos), (1 + cos) / 2];
      d = [1 + alpha, -2 * cos, 1 - alpha];
      break;
    case "lowpass":
    case "lowpass24":
      b = [(1 - cos) / 2, 1 - cos, (1 - cos) / 2];
      d = [1 + alpha, -2 * cos, 1 - alpha];
      break;
    default:
      b = [1 + alpha * a, -2 * cos, 1 - alpha * a];
      d = [1 + alpha / a, -2 * cos, 1 - alpha / a];
  }
  return [b[0] / d[0], b[1] / d[0], b[2] / d[0], d[1] / d[0], d[2] / d[0]];
}

/** 10·log10 of one section's squared magnitude at `hz`. */
function sectionDb([b0, b1, b2, a1, a2]: Section, hz: number): number {
  const w = (2 * Math.PI * hz) / RATE;
  const [c1, s1, c2, s2] = [Math.cos(w), Math.sin(w), Math.cos(2 * w), Math.sin(2 * w)];
  const numerator = (b0 + b1 * c1 + b2 * c2) ** 2 + (b1 * s1 + b2 * s2) ** 2;
  const denominator = (1 + a1 * c1 + a2 * c2) ** 2 + (a1 * s1 + a2 * s2) ** 2;
  return 10 * Math.log10(numerator / denominator);
}

const GAIN_TYPES = ["peak", "lowshelf", "highshelf"];

/**
 * The band's second-order sections at `RATE` as the core designs them ([b0, b1, b2, a1, a2] with
 * a0 = 1); none for a disabled band or a flat peak or shelf.
 */
export function bandSections(band: Band): Section[] {
  if (!band.enabled) return [];
  if (GAIN_TYPES.includes(band.filter_type) && Math.abs(band.gain_db) < FLAT_DB) return [];
  const qs = band.filter_type.endsWith("24") ? BUTTERWORTH_QS : [band.q];
  return qs.map((q) => coefficients(band, q));
}

/** The band's gain in dB at `hz`; 0 for a disabled band. */
export function bandResponseDb(band: Band, hz: number): number {
  return bandSections(band).reduce((sum, section) => sum + sectionDb(section, hz), 0);
}

/** The whole equaliser's gain in dB at `hz`, output gain included, within ±`limitDb`. */
export function responseDb(bands: Band[], outputGainDb: number, hz: number, limitDb = 18): number {
  const db = bands.reduce((sum, band) => sum + bandResponseDb(band, hz), outputGainDb);
  return Math.min(limitDb, Math.max(-limitDb, db));
}
