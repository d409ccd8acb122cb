// Written by vantor-defaults-ts from the core's own defaults (app/tools/defaults_ts.cpp).
// Do not edit: change the core and run
//     build/release/bin/vantor-defaults-ts --write frontend/src/shared/ipc/defaults.ts

/** Each built-in effect's state as a new effect reports it, by the effect's id. */
export const EFFECT_DEFAULTS = {
  vcomp: {
    threshold_db: -20.0,
    ratio: 4.0,
    attack_ms: 5.0,
    release_ms: 100.0,
    output_gain_db: 0.0,
    bypass: false,
    release_manual: false,
    char_punchy: false,
    char_warm: false,
    input_peak: 0.0,
    gr_db: 0.0,
    output_peak: 0.0,
    limiter_active: false,
  },
  tessel_eq: {
    bypass: false,
    output_gain_db: 0.0,
    auto_gain: false,
    auto_gain_db: 0.0,
    input_peak: 0.0,
    output_peak: 0.0,
  },
  velour_verb: {
    mode: "ConcertHall",
    color: "Now",
    pre_delay_ms: 20.0,
    size: 0.5,
    decay: 1.5,
    bass_freq: 200.0,
    bass_mult: 1.0,
    high_freq: 4000.0,
    high_mult: 0.5,
    mod_depth: 0.5,
    mod_rate: 0.5,
    diffusion: 0.75,
    attack: 0.0,
    mix: 1.0,
    bypass: false,
    input_peak: 0.0,
    output_peak: 0.0,
  },
  quince_gate: {
    bypass: false,
    master_threshold_db: 0.0,
    reduction_db: 18.0,
    attack_ms: 5.0,
    release_ms: 80.0,
    sensitivity: 50.0,
    noise_mode: "adaptive",
    optimize_mode: "dialogue",
    learn_active: false,
    learn_progress: 0.0,
    has_profile: false,
    input_peak: 0.0,
    output_peak: 0.0,
    avg_gr_db: 0.0,
  },
  pitch_tune: {
    bypass: false,
    key: 0,
    scale: 0,
    scale_mask: 4095,
    retune_ms: 0.0,
    humanize: 0.0,
    mix: 1.0,
    engine: 0,
    detected_hz: 0.0,
    target_midi: 0.0,
    voiced: false,
  },
  enhancer: {
    bypass: false,
    model: 0,
    dry: 100.0,
    wet: 50.0,
    compression: 40.0,
    output_gain_db: 0.0,
    input_peak: 0.0,
    output_peak: 0.0,
    leveler_db: 0.0,
  },
} as const;

/** The loudness tools' states as the pipeline starts them, by tool. */
export const LOUDNESS_DEFAULTS = {
  oke_normalizer: {
    bypass: true,
    target_lufs: -18.0,
    max_gain_db: 12.0,
    speed: 0.4,
    in_lufs: -120.0,
    gain_db: 0.0,
    out_lufs: -120.0,
  },
  vocal_leveler: {
    bypass: true,
    target_dbfs: -16.0,
    max_boost_db: 12.0,
    max_cut_db: 6.0,
    speed: 0.5,
    follow_oke: false,
    oke_offset_db: 4.0,
    in_dbfs: -120.0,
    gain_db: 0.0,
    out_dbfs: -120.0,
  },
} as const;

/** Each setting as the core declares it: where it starts, the range it is kept within, its unit and
 *  the step a control snaps to (0: any value), by effect or part and by name. */
export const PARAMETERS = {
  vcomp: {
    threshold_db: { initial: -20.0, min: -60.0, max: 0.0, unit: "dB", step: 0.5 },
    ratio: { initial: 4.0, min: 1.0, max: 20.0, unit: ":1", step: 0.1 },
    attack_ms: { initial: 5.0, min: 0.1, max: 100.0, unit: "ms", step: 0.1 },
    release_ms: { initial: 100.0, min: 10.0, max: 2000.0, unit: "ms", step: 1.0 },
    output_gain_db: { initial: 0.0, min: 0.0, max: 50.0, unit: "dB", step: 0.5 },
  },
  tessel_eq: {
    output_gain_db: { initial: 0.0, min: -12.0, max: 12.0, unit: "dB", step: 0.1 },
  },
  tessel_eq_band: {
    freq: { initial: 1000.0, min: 20.0, max: 20000.0, unit: "Hz", step: 1.0 },
    gain_db: { initial: 0.0, min: -18.0, max: 18.0, unit: "dB", step: 0.1 },
    q: { initial: 1.0, min: 0.1, max: 18.0, unit: "", step: 0.01 },
  },
  velour_verb: {
    pre_delay_ms: { initial: 20.0, min: 0.0, max: 250.0, unit: "ms", step: 0.0 },
    size: { initial: 0.5, min: 0.0, max: 1.0, unit: "", step: 0.0 },
    decay: { initial: 1.5, min: 0.1, max: 30.0, unit: "s", step: 0.0 },
    bass_freq: { initial: 200.0, min: 100.0, max: 10000.0, unit: "Hz", step: 0.0 },
    bass_mult: { initial: 1.0, min: 0.25, max: 4.0, unit: "×", step: 0.0 },
    high_freq: { initial: 4000.0, min: 500.0, max: 16000.0, unit: "Hz", step: 0.0 },
    high_mult: { initial: 0.5, min: 0.1, max: 1.0, unit: "", step: 0.0 },
    mod_depth: { initial: 0.5, min: 0.0, max: 1.0, unit: "", step: 0.0 },
    mod_rate: { initial: 0.5, min: 0.01, max: 10.0, unit: "Hz", step: 0.0 },
    diffusion: { initial: 0.75, min: 0.0, max: 1.0, unit: "", step: 0.0 },
    attack: { initial: 0.0, min: 0.0, max: 1.0, unit: "", step: 0.0 },
    mix: { initial: 1.0, min: 0.0, max: 1.0, unit: "", step: 0.0 },
  },
  quince_gate: {
    master_threshold_db: { initial: 0.0, min: -40.0, max: 20.0, unit: "dB", step: 0.1 },
    reduction_db: { initial: 18.0, min: 0.0, max: 60.0, unit: "dB", step: 0.5 },
    attack_ms: { initial: 5.0, min: 0.5, max: 50.0, unit: "ms", step: 0.5 },
    release_ms: { initial: 80.0, min: 10.0, max: 500.0, unit: "ms", step: 5.0 },
    sensitivity: { initial: 50.0, min: 0.0, max: 100.0, unit: "", step: 0.0 },
  },
  pitch_tune: {
    key: { initial: 0, min: 0, max: 11, unit: "", step: 1 },
    retune_ms: { initial: 0.0, min: 0.0, max: 400.0, unit: "ms", step: 100.0 },
    humanize: { initial: 0.0, min: 0.0, max: 1.0, unit: "", step: 0.25 },
    mix: { initial: 1.0, min: 0.0, max: 1.0, unit: "", step: 0.0 },
  },
  enhancer: {
    dry: { initial: 100.0, min: 0.0, max: 100.0, unit: "%", step: 0.0 },
    wet: { initial: 50.0, min: 0.0, max: 100.0, unit: "%", step: 0.0 },
    compression: { initial: 40.0, min: 0.0, max: 100.0, unit: "%", step: 0.0 },
    output_gain_db: { initial: 0.0, min: -12.0, max: 12.0, unit: "dB", step: 0.0 },
  },
  oke_normalizer: {
    target_lufs: { initial: -18.0, min: -30.0, max: -6.0, unit: "LUFS", step: 0.0 },
    max_gain_db: { initial: 12.0, min: 0.0, max: 24.0, unit: "dB", step: 0.0 },
    speed: { initial: 0.4, min: 0.0, max: 1.0, unit: "", step: 0.0 },
  },
  vocal_leveler: {
    target_dbfs: { initial: -16.0, min: -30.0, max: -6.0, unit: "dBFS", step: 0.0 },
    max_boost_db: { initial: 12.0, min: 0.0, max: 24.0, unit: "dB", step: 0.0 },
    max_cut_db: { initial: 6.0, min: 0.0, max: 24.0, unit: "dB", step: 0.0 },
    speed: { initial: 0.5, min: 0.0, max: 1.0, unit: "", step: 0.0 },
    oke_offset_db: { initial: 4.0, min: -12.0, max: 12.0, unit: "dB", step: 0.0 },
  },
  channel_volume: {
    vocal: { initial: 0.75, min: 0.0, max: 1.0, unit: "", step: 0.0 },
    karaoke: { initial: 0.65, min: 0.0, max: 1.0, unit: "", step: 0.0 },
    bgm: { initial: 0.4, min: 0.0, max: 1.0, unit: "", step: 0.0 },
    master: { initial: 0.8, min: 0.0, max: 1.0, unit: "", step: 0.0 },
  },
  mixer: {
    send_level: { initial: 0.0, min: 0.0, max: 1.0, unit: "", step: 0.0 },
    limiter_ceiling: { initial: 0.89, min: 0.5, max: 1.0, unit: "", step: 0.0 },
    limiter_threshold: { initial: 1.0, min: 0.063, max: 1.0, unit: "", step: 0.0 },
    semitones: { initial: 0.0, min: -24.0, max: 24.0, unit: "st", step: 0.0 },
    collabo_gain: { initial: 1.0, min: 0.0, max: 2.0, unit: "", step: 0.0 },
  },
  bgm_player: {
    volume: { initial: 0.4, min: 0.0, max: 1.0, unit: "", step: 0.0 },
  },
  setlist: {
    key_offset: { initial: 0, min: -12, max: 12, unit: "st", step: 1 },
  },
} as const;

/** Each on/off setting as the core declares it, at the value it starts at, by effect or part and by
 *  name. */
export const SWITCHES = {
  vcomp: {
    bypass: false,
    release_manual: false,
    char_punchy: false,
    char_warm: false,
  },
  tessel_eq: {
    bypass: false,
    auto_gain: false,
  },
  velour_verb: {
    bypass: false,
  },
  quince_gate: {
    bypass: false,
  },
  pitch_tune: {
    bypass: false,
  },
  enhancer: {
    bypass: false,
  },
  oke_normalizer: {
    bypass: true,
  },
  vocal_leveler: {
    bypass: true,
    follow_oke: false,
  },
  mixer: {
    limiter_enabled: true,
    bgm_route_to_oke: false,
  },
} as const;

/** Each setting that takes one of a few values, as the core declares it: the value it starts at and
 *  the values a command takes, by effect or part and by name. */
export const CHOICES = {
  tessel_eq_band: {
    filter_type: {
      initial: "peak",
      values: ["peak", "lowshelf", "highshelf", "highpass", "lowpass", "highpass24", "lowpass24"],
    },
  },
  velour_verb: {
    mode: {
      initial: "ConcertHall",
      values: [
        "ConcertHall",
        "BrightHall",
        "LargeHall",
        "DirtyHall",
        "SmoothHall",
        "Plate",
        "DirtyPlate",
        "SmoothPlate",
        "LargePlate",
        "Room",
        "DirtyRoom",
        "SmoothRoom",
        "LargeRoom",
        "Chamber",
        "DirtyChamber",
        "SmoothChamber",
        "LargeChamber",
        "Cathedral",
        "Palace",
        "RandomSpace",
        "SmoothRandom",
        "ChaoticHall",
        "ChaoticChamber",
        "ChaoticNeutral",
        "Sanctuary",
        "Nonlin",
      ],
    },
    color: {
      initial: "Now",
      values: ["Now", "Eighties", "Seventies"],
    },
  },
  quince_gate: {
    noise_mode: {
      initial: "adaptive",
      values: ["manual", "adaptive"],
    },
    optimize_mode: {
      initial: "dialogue",
      values: ["dialogue", "music"],
    },
  },
  pitch_tune: {
    scale: {
      initial: 0,
      values: [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 255],
    },
    engine: {
      initial: 0,
      values: [0, 1],
    },
  },
  enhancer: {
    model: {
      initial: 0,
      values: [0, 1],
    },
  },
  mixer: {
    pitch_method: {
      initial: 1,
      values: [0, 1],
    },
  },
} as const;

export type TesselEqBandFilterType = (typeof CHOICES.tessel_eq_band.filter_type.values)[number];
export type VelourVerbMode = (typeof CHOICES.velour_verb.mode.values)[number];
export type VelourVerbColor = (typeof CHOICES.velour_verb.color.values)[number];
export type QuinceGateNoiseMode = (typeof CHOICES.quince_gate.noise_mode.values)[number];
export type QuinceGateOptimizeMode = (typeof CHOICES.quince_gate.optimize_mode.values)[number];
export type PitchTuneScale = (typeof CHOICES.pitch_tune.scale.values)[number];
export type PitchTuneEngine = (typeof CHOICES.pitch_tune.engine.values)[number];
export type EnhancerModel = (typeof CHOICES.enhancer.model.values)[number];
export type MixerPitchMethod = (typeof CHOICES.mixer.pitch_method.values)[number];

/** The build default of the set-list files' scramble key (16 ASCII characters). */
export const SETLIST_SCRAMBLE_KEY = "VtrSetlist7Qm2xK";
