import * as core from "@/shared/ipc/commands";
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

/** The karaoke-bus normaliser: bypassed by default; its stored settings are re-sent once the
 *  tools row shows, so that the panel and the core agree after a restart. */
export const useOkeNormStore = createToolStore<OkeNormParams, Meters>(
  "vantor.normalizer_params",
  {
    bypass: { initial: true, send: core.okeNormSetBypass },
    target_lufs: { initial: -18, range: [-30, -6], send: core.okeNormSetTargetLufs },
    max_gain_db: { initial: 12, range: [0, 24], send: core.okeNormSetMaxGainDb },
    speed: { initial: 0.4, range: [0, 1], send: core.okeNormSetSpeed },
  },
  { in_lufs: -120, gain_db: 0, out_lufs: -120 },
  () => core.okeNormGetState(),
);

/** The vocal leveller: its stored settings are re-sent once the tools row shows. */
export const useVocalLevelerStore = createToolStore<VocalLevelerParams, Meters>(
  "vantor.vocal_leveler_params",
  {
    bypass: { initial: true, send: core.vocalLevelerSetBypass },
    target_dbfs: { initial: -16, range: [-30, -6], send: core.vocalLevelerSetTargetDbfs },
    max_boost_db: { initial: 12, range: [0, 24], send: core.vocalLevelerSetMaxBoostDb },
    max_cut_db: { initial: 6, range: [0, 24], send: core.vocalLevelerSetMaxCutDb },
    speed: { initial: 0.5, range: [0, 1], send: core.vocalLevelerSetSpeed },
    follow_oke: { initial: false, send: core.vocalLevelerSetFollowOke },
    oke_offset_db: { initial: 4, range: [-12, 12], send: core.vocalLevelerSetOkeOffsetDb },
  },
  { in_dbfs: -120, gain_db: 0, out_dbfs: -120 },
  () => core.vocalLevelerGetState(),
);
