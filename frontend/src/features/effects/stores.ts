import { useAudioStore } from "@/features/audio/store";
import * as core from "@/shared/ipc/commands";
import { isInShell } from "@/shared/ipc/invoke";
import {
  type ChainListener,
  createEffectStore,
  type EffectStoreHook,
  type StoredParameters,
} from "./effectStore";

type Fields = Record<string, unknown>;
type Hook = EffectStoreHook<Fields, Fields>;

/** The effects' commands typed loosely: the row only adds, removes and bypasses. */
/** An add or remove puts the chain's phase bypass on the new slot and saves the session. */
const listener: ChainListener = {
  chainChanged: () => {
    const audio = useAudioStore.getState();
    void audio._syncEffectBypass();
    audio.saveSession();
  },
};

const kept = (key: string, defaults: Record<string, unknown>): StoredParameters => ({
  key,
  defaults,
});

function store(
  name: string,
  commands: Parameters<typeof createEffectStore<Fields, Fields>>[1],
  stored?: StoredParameters,
  defaults?: Record<string, unknown>,
): Hook {
  return createEffectStore<Fields, Fields>(name, commands, {
    stored,
    listener,
    defaults,
    inShell: isInShell,
  });
}

export const useVCompStore = store(
  "VComp",
  {
    inChain: core.vcompInChain,
    add: core.vcompAddToChain,
    remove: core.vcompRemoveFromChain,
    getState: core.vcompGetState,
    setParams: core.vcompSetParams,
  },
  kept("vantor.vcomp_params", {
    threshold_db: -20,
    ratio: 4,
    attack_ms: 5,
    release_ms: 100,
    output_gain_db: 0,
    bypass: false,
    release_manual: false,
    char_punchy: false,
    char_warm: false,
  }),
);

export const useTesselEqStore = store(
  "TesselEQ",
  {
    inChain: core.tesselEqInChain,
    add: core.tesselEqAddToChain,
    remove: core.tesselEqRemoveFromChain,
    getState: core.tesselEqGetState,
    setParams: core.tesselEqSetGlobal,
    saveState: core.tesselEqSaveState,
    presets: {
      list: core.tesselEqListPresets,
      save: core.tesselEqSavePreset,
      load: core.tesselEqLoadPreset,
      remove: core.tesselEqDeletePreset,
    },
  },
  undefined,
  { output_gain_db: 0 },
);

export const useQuinceGateStore = store(
  "QuinceGate",
  {
    inChain: core.quinceGateInChain,
    add: core.quinceGateAddToChain,
    remove: core.quinceGateRemoveFromChain,
    getState: core.quinceGateGetState,
    setParams: core.quinceGateSetParams,
    saveState: core.quinceGateSaveState,
    presets: {
      list: core.quinceGateListPresets,
      save: core.quinceGateSavePreset,
      load: core.quinceGateLoadPreset,
      remove: core.quinceGateDeletePreset,
    },
  },
  undefined,
  { master_threshold_db: 0, reduction_db: 18, attack_ms: 5, release_ms: 80, sensitivity: 50 },
);

export const useEnhancerStore = store(
  "Enhancer",
  {
    inChain: core.enhancerInChain,
    add: core.enhancerAddToChain,
    remove: core.enhancerRemoveFromChain,
    getState: core.enhancerGetState,
    setParams: core.enhancerSetParams,
  },
  kept("vantor.enhancer_params", {
    bypass: false,
    model: 0,
    dry: 100,
    wet: 50,
    compression: 40,
    output_gain_db: 0,
  }),
);

export const usePitchTuneStore = store(
  "PitchTune",
  {
    inChain: core.pitchTuneInChain,
    add: core.pitchTuneAddToChain,
    remove: core.pitchTuneRemoveFromChain,
    getState: core.pitchTuneGetState,
    setParams: core.pitchTuneSetParams,
  },
  kept("vantor.pitch_tune_params", {
    bypass: false,
    key: 0,
    scale: 0,
    scale_mask: 4095,
    retune_ms: 0,
    humanize: 0,
    mix: 1,
    engine: 0,
    autoKey: false,
  }),
);

export const useVelourVerbStore = store(
  "VelourVerb",
  {
    inChain: core.velourVerbInSend,
    add: core.velourVerbAddToSend,
    remove: core.velourVerbRemoveFromSend,
    getState: core.velourVerbGetState,
    setParams: core.velourVerbSetParams,
  },
  kept("vantor.velour_verb_params", {
    mode: "ConcertHall",
    color: "Now",
    pre_delay_ms: 20,
    size: 0.5,
    decay: 1.5,
    bass_freq: 200,
    bass_mult: 1,
    high_freq: 4000,
    high_mult: 0.5,
    mod_depth: 0.5,
    mod_rate: 0.5,
    diffusion: 0.75,
    attack: 0,
    mix: 1,
    bypass: false,
  }),
);

/** How a built-in effect shows in the effect row and its add menu. */
export interface InsertEffect {
  id: "quince_gate" | "tessel_eq" | "vcomp" | "enhancer" | "pitch_tune";
  /** The name the row and the menu show. */
  label: string;
  badge: string;
  /** Text keys of the menu's description, and of the caption some entries have above it. */
  desc: string;
  caption?: string;
  /**
   * Whether the row's switch is the effect's own bypass; otherwise it is the slot's, independent
   * of the bypass in the effect's panel.
   */
  ownBypass: boolean;
  useStore: Hook;
}

/** The five insert effects in the order the add menu lists them; the reverb sits on send 1. */
export const INSERT_EFFECTS: readonly InsertEffect[] = [
  {
    id: "quince_gate",
    label: "QuinceGate",
    badge: "QG",
    desc: "effects.row.quinceGateDesc",
    ownBypass: false,
    useStore: useQuinceGateStore,
  },
  {
    id: "tessel_eq",
    label: "Tessel EQ",
    badge: "EQ",
    desc: "effects.row.tesselEqDesc",
    ownBypass: false,
    useStore: useTesselEqStore,
  },
  {
    id: "vcomp",
    label: "VComp",
    badge: "VC",
    desc: "effects.row.vcompDesc",
    ownBypass: true,
    useStore: useVCompStore,
  },
  {
    id: "enhancer",
    label: "olvey",
    badge: "EN",
    caption: "effects.row.enhancerCaption",
    desc: "effects.row.enhancerDesc",
    ownBypass: true,
    useStore: useEnhancerStore,
  },
  {
    id: "pitch_tune",
    label: "PITCH VESKAR",
    badge: "PT",
    caption: "effects.row.pitchCaption",
    desc: "effects.row.pitchDesc",
    ownBypass: true,
    useStore: usePitchTuneStore,
  },
];

/** The built-in effect of an insert slot, found by the kind its path names. */
export const insertEffectOf = (path: string | undefined) =>
  INSERT_EFFECTS.find((effect) => path === `builtin:${effect.id}`);

/** All six stores, for the session restore's second initialise. */
export const ALL_EFFECT_STORES = [
  ...INSERT_EFFECTS.map((effect) => effect.useStore),
  useVelourVerbStore,
] as const;
