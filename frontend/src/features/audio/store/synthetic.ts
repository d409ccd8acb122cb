import type { MetersSnapshot } from "../records";

/** Slowly moving values for a page opened in a plain browser: meters breathe, the gate alternates. */
export function syntheticSnapshot(nowMs: number): MetersSnapshot {
  const t = nowMs / 1000;
  const wave = (period: number, phase: number) =>
    0.5 + 0.5 * Math.sin((2 * Math.PI * t) / period + phase);
  const level = (period: number, phase: number, scale: number) => {
    const rms = scale * (0.25 + 0.6 * wave(period, phase));
    return [rms, Math.min(1, rms * 1.4)] as const;
  };
  const [vr, vp] = level(3.1, 0, 0.5);
  const [kr, kp] = level(4.3, 1, 0.45);
  const [br, bp] = level(5.7, 2, 0.2);
  const [mr, mp] = level(3.7, 0.5, 0.55);
  const inBreak = Math.floor(t / 8) % 2 === 1;
  return {
    levels: {
      vocal_rms: vr,
      vocal_peak: vp,
      karaoke_rms: kr,
      karaoke_peak: kp,
      bgm_rms: br,
      bgm_peak: bp,
      master_rms: mr,
      master_peak: mp,
    },
    gate: {
      state: inBreak ? "Break" : "Playing",
      silence_duration_sec: inBreak ? t % 8 : 0,
      lock_duration_sec: 0,
      smoothed_energy: 0,
      active_layers: {
        l1_break_guard: inBreak,
        l2_remaining_guard: false,
        l3_phrase_guard: !inBreak,
        l4_manual_lock: false,
        l5_auto_timeout: false,
      },
    },
    loudness: {
      momentary: -14 + 2 * Math.sin(t),
      short_term: -14 + Math.sin(t / 3),
      integrated: -14.2,
      true_peak: -2 + Math.sin(t / 2),
      lra: 5,
    },
    bgm: {
      state: "Stopped",
      position_sec: 0,
      duration_sec: 0,
      volume: 1,
      loop_enabled: false,
      track_name: null,
    },
    yt: null,
  };
}
