// The audio records as the page reads them from the core. Every field arrives from outside, so
// readers below take what they need and fall back to neutral values for anything else.

import {
  ALL_CHANNELS,
  type AudioApi,
  type BgmPlayback,
  type Channel,
  type GateState,
} from "@/shared/ipc/commands";
import type {
  AudioApiInfo,
  AudioDeviceInfo,
  AudioDiagnostics,
  AudioLevels,
  CableStatus,
  DeviceList,
  EffectiveAudioConfig,
  InputStatus,
  LimiterState,
  MetersSnapshot,
  MonitorResolution,
} from "@/shared/ipc/records";

export type {
  AudioApi,
  AudioApiInfo,
  AudioLevels,
  CableStatus,
  DeviceList,
  EffectiveAudioConfig,
  GateState,
  InputStatus,
  LimiterState,
  MetersSnapshot,
  MonitorResolution,
};

/** A bus of the mix, as the channel commands name it. */
export type ChannelName = Channel;
export const CHANNELS: readonly ChannelName[] = ALL_CHANNELS;

/** LUFS and dBTP, minus infinity until measured (the core sends null for it); lra in LU. */
export interface LoudnessReadings {
  momentary: number;
  short_term: number;
  integrated: number;
  true_peak: number;
  lra: number;
}

export type BgmPlaybackState = BgmPlayback;

/** One device as an audio API lists it. */
export type DeviceInfo = AudioDeviceInfo;

/** The reply of "get_audio_session_stats". */
export type AudioSessionStats = AudioDiagnostics;

export const SILENT_LEVELS: AudioLevels = {
  vocal_rms: 0,
  vocal_peak: 0,
  karaoke_rms: 0,
  karaoke_peak: 0,
  bgm_rms: 0,
  bgm_peak: 0,
  master_rms: 0,
  master_peak: 0,
};

export const UNMEASURED: LoudnessReadings = {
  momentary: Number.NEGATIVE_INFINITY,
  short_term: Number.NEGATIVE_INFINITY,
  integrated: Number.NEGATIVE_INFINITY,
  true_peak: Number.NEGATIVE_INFINITY,
  lra: 0,
};

/** A reading as the core writes it: a number, or null for minus infinity. */
export function reading(value: unknown): number {
  return typeof value === "number" && Number.isFinite(value) ? value : Number.NEGATIVE_INFINITY;
}

export function readLoudness(
  value: Partial<Record<keyof LoudnessReadings, unknown>> | null | undefined,
) {
  const v = value ?? {};
  const lra = typeof v.lra === "number" && Number.isFinite(v.lra) ? v.lra : 0;
  return {
    momentary: reading(v.momentary),
    short_term: reading(v.short_term),
    integrated: reading(v.integrated),
    true_peak: reading(v.true_peak),
    lra,
  } satisfies LoudnessReadings;
}

export function readLevels(value: Partial<Record<keyof AudioLevels, unknown>> | null | undefined) {
  const v = value ?? {};
  const out = { ...SILENT_LEVELS };
  for (const key of Object.keys(out) as (keyof AudioLevels)[]) {
    const level = v[key];
    out[key] = typeof level === "number" && Number.isFinite(level) ? level : 0;
  }
  return out;
}
