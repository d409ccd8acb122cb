// How the equaliser's band strip reads and writes its values.

import { CHOICES, PARAMETERS, type TesselEqBandFilterType } from "@/shared/ipc/defaults";

const { freq: FREQ, gain_db: GAIN, q: Q } = PARAMETERS.tessel_eq_band;

const clamp = (v: number, lo: number, hi: number) => Math.min(hi, Math.max(lo, v));
const round = (v: number, step: number) => Math.round(v / step) * step;

/** A number, or null for text that is not one. */
function number(text: string): number | null {
  if (!/^[+-]?(\d+\.?\d*|\.\d+)$/.test(text)) return null;
  return Number(text);
}

/** "200", "1.5k", "1.5 kHz", "800hz": Hz within the band's range, whole; null for anything else. */
export function parseFrequency(text: string): number | null {
  const match = /^(.*?)(khz|k|hz)?$/.exec(text.replace(/\s+/g, "").toLowerCase());
  const value = match ? number(match[1] ?? "") : null;
  if (value === null) return null;
  const hz = match?.[2] === "k" || match?.[2] === "khz" ? value * 1000 : value;
  return round(clamp(hz, FREQ.min, FREQ.max), FREQ.step);
}

export const parseGain = (text: string) => {
  const value = number(text.trim());
  return value === null
    ? null
    : Number(round(clamp(value, GAIN.min, GAIN.max), GAIN.step).toFixed(1));
};

export const parseQ = (text: string) => {
  const value = number(text.trim());
  return value === null ? null : Number(round(clamp(value, Q.min, Q.max), Q.step).toFixed(2));
};

/** Whole Hz below 1 kHz, then kilohertz with "k" (one decimal below 10 kHz unless whole). */
export function formatFrequency(hz: number): string {
  if (hz < 1000) return `${Math.round(hz)}`;
  const k = hz / 1000;
  return k < 10 && !Number.isInteger(k) ? `${k.toFixed(1)}k` : `${Math.round(k)}k`;
}

const TYPE_LABELS: Record<TesselEqBandFilterType, string> = {
  peak: "Peak",
  lowshelf: "Low Shelf",
  highshelf: "High Shelf",
  highpass: "HP 12",
  lowpass: "LP 12",
  highpass24: "HP 24",
  lowpass24: "LP 24",
};
/** The filter types in the core's order, with their labels. */
export const FILTER_TYPES = CHOICES.tessel_eq_band.filter_type.values.map(
  (type) => [type, TYPE_LABELS[type]] as const,
);

const GAIN_TYPES: readonly string[] = [
  "peak",
  "lowshelf",
  "highshelf",
] satisfies TesselEqBandFilterType[];
/** Whether the type uses the band's gain (peak and shelves). */
export const usesGain = (type: string) => GAIN_TYPES.includes(type);

export const BAND_COLOURS = ["#7000FF", "#3DFF3D", "#00E5FF", "#FFA500", "#FF1CF7", "#FFFF00"];
export const BAND_LABELS = ["Bass", "Low Mid", "Mid", "Presence", "High Mid", "Air"];
