import * as core from "@/shared/ipc/commands";
import { LOUDNESS_DEFAULTS, PARAMETERS } from "@/shared/ipc/defaults";
import { createToolStore } from "./toolStore";

/** What the panels set and keep; the rest of each state is what the tool measures. */
export type OkeNormParams = Pick<
  core.OkeNormalizerState,
  "bypass" | "target_lufs" | "max_gain_db" | "speed"
>;

export type VocalLevelerParams = Pick<
  core.VocalLevelerState,
  | "bypass"
  | "target_dbfs"
  | "max_boost_db"
  | "max_cut_db"
  | "speed"
  | "follow_oke"
  | "oke_offset_db"
>;

type Meters = Record<string, number>;

const NORMALIZER = LOUDNESS_DEFAULTS.oke_normalizer;
const LEVELER = LOUDNESS_DEFAULTS.vocal_leveler;
const NORMALIZER_RANGES = PARAMETERS.oke_normalizer;
const LEVELER_RANGES = PARAMETERS.vocal_leveler;

/** The range the core keeps a setting within. */
const rangeOf = (declared: { min: number; max: number }): [number, number] => [
  declared.min,
  declared.max,
];

/** The karaoke-bus normaliser: bypassed by default; its stored settings are re-sent once the
 *  tools row shows, so that the panel and the core agree after a restart. */
export const useOkeNormStore = createToolStore<OkeNormParams, Meters>(
  "vantor.normalizer_params",
  {
    bypass: { initial: NORMALIZER.bypass, send: core.okeNormSetBypass },
    target_lufs: {
      initial: NORMALIZER.target_lufs,
      range: rangeOf(NORMALIZER_RANGES.target_lufs),
      send: core.okeNormSetTargetLufs,
    },
    max_gain_db: {
      initial: NORMALIZER.max_gain_db,
      range: rangeOf(NORMALIZER_RANGES.max_gain_db),
      send: core.okeNormSetMaxGainDb,
    },
    speed: {
      initial: NORMALIZER.speed,
      range: rangeOf(NORMALIZER_RANGES.speed),
      send: core.okeNormSetSpeed,
    },
  },
  { in_lufs: NORMALIZER.in_lufs, gain_db: NORMALIZER.gain_db, out_lufs: NORMALIZER.out_lufs },
  () => core.okeNormGetState(),
);

/** The vocal leveller: its stored settings are re-sent once the tools row shows. */
export const useVocalLevelerStore = createToolStore<VocalLevelerParams, Meters>(
  "vantor.vocal_leveler_params",
  {
    bypass: { initial: LEVELER.bypass, send: core.vocalLevelerSetBypass },
    target_dbfs: {
      initial: LEVELER.target_dbfs,
      range: rangeOf(LEVELER_RANGES.target_dbfs),
      send: core.vocalLevelerSetTargetDbfs,
    },
    max_boost_db: {
      initial: LEVELER.max_boost_db,
      range: rangeOf(LEVELER_RANGES.max_boost_db),
      send: core.vocalLevelerSetMaxBoostDb,
    },
    max_cut_db: {
      initial: LEVELER.max_cut_db,
      range: rangeOf(LEVELER_RANGES.max_cut_db),
      send: core.vocalLevelerSetMaxCutDb,
    },
    speed: {
      initial: LEVELER.speed,
      range: rangeOf(LEVELER_RANGES.speed),
      send: core.vocalLevelerSetSpeed,
    },
    follow_oke: { initial: LEVELER.follow_oke, send: core.vocalLevelerSetFollowOke },
    oke_offset_db: {
      initial: LEVELER.oke_offset_db,
      range: rangeOf(LEVELER_RANGES.oke_offset_db),
      send: core.vocalLevelerSetOkeOffsetDb,
    },
  },
  { in_dbfs: LEVELER.in_dbfs, gain_db: LEVELER.gain_db, out_dbfs: LEVELER.out_dbfs },
  () => core.vocalLevelerGetState(),
);
