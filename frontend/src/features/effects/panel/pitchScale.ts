import { PITCH_TUNE_SCALE_CUSTOM, pitchTuneAbsoluteScaleMask } from "@/shared/ipc/commands";

// What a choice of key, scale or single note sends to pitch correction.

export interface ScaleFields {
  key: number;
  scale: number;
  scale_mask: number;
}

/** A preset scale moves its mask to the new key; a custom mask stays as the user drew it. */
export function keyChange(current: ScaleFields, key: number): Partial<ScaleFields> {
  return current.scale === PITCH_TUNE_SCALE_CUSTOM
    ? { key }
    : { key, scale_mask: pitchTuneAbsoluteScaleMask(current.scale, key) };
}

export function scaleChange(current: ScaleFields, scale: number): Partial<ScaleFields> {
  return { scale, scale_mask: pitchTuneAbsoluteScaleMask(scale, current.key) };
}

/** Flipping one note makes the scale a custom one. */
export function noteToggle(current: ScaleFields, note: number): Partial<ScaleFields> {
  return { scale: PITCH_TUNE_SCALE_CUSTOM, scale_mask: current.scale_mask ^ (1 << (note % 12)) };
}
