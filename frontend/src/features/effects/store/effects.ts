import { audio } from "@/features/audio/store";
import { plugins } from "@/features/plugins/store";
import * as core from "@/shared/ipc/commands";
import { CHOICES, EFFECT_DEFAULTS, PARAMETERS, SWITCHES } from "@/shared/ipc/defaults";
import { isInShell } from "@/shared/ipc/invoke";
import { publicActions } from "@/shared/store/actions";
import {
  type ChainListener,
  createEffectStore,
  type EffectCommands,
  type EffectStoreHook,
  type StoredParameters,
} from "./createEffectStore";

/** An effect's store as the row reads it: it only adds, removes and bypasses. */
type Hook = EffectStoreHook<Record<string, unknown>, Record<string, unknown>>;

/** An add or remove puts the chain's phase bypass on the new slot and saves the session. */
const listener: ChainListener = {
  chainChanged: () => {
    void audio.syncEffectBypass();
    audio.saveSession();
  },
};

/** The named fields of an effect's defaults, as the core reports them for a new effect. */
function defaultsOf<E extends keyof typeof EFFECT_DEFAULTS>(
  effect: E,
  fields: readonly (keyof (typeof EFFECT_DEFAULTS)[E])[],
): Record<string, unknown> {
  const all: Record<PropertyKey, unknown> = EFFECT_DEFAULTS[effect];
  return Object.fromEntries(fields.map((field) => [field, all[field]]));
}

/** Every setting the core declares for an effect (ranged, on/off and chosen) and the named extras,
 *  at their defaults. */
function declaredOf<E extends keyof typeof EFFECT_DEFAULTS>(
  effect: E,
  extras: readonly (keyof (typeof EFFECT_DEFAULTS)[E])[] = [],
): Record<string, unknown> {
  const groups: Record<string, object | undefined>[] = [PARAMETERS, SWITCHES, CHOICES];
  const declared = groups.flatMap((group) => Object.keys(group[effect] ?? {}));
  return defaultsOf(effect, [...(declared as (keyof (typeof EFFECT_DEFAULTS)[E])[]), ...extras]);
}

const kept = (key: string, defaults: Record<string, unknown>): StoredParameters => ({
  key,
  defaults,
});

function store<S extends object, P extends object>(
  name: string,
  commands: EffectCommands<S, P>,
  stored?: StoredParameters,
  defaults?: Record<string, unknown>,
): EffectStoreHook<S, P> {
  return createEffectStore<S, P>(name, commands, {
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
  kept("vantor.vcomp_params", declaredOf("vcomp")),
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
  defaultsOf("tessel_eq", ["output_gain_db"]),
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
  defaultsOf("quince_gate", [
    "master_threshold_db",
    "reduction_db",
    "attack_ms",
    "release_ms",
    "sensitivity",
  ]),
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
  kept("vantor.enhancer_params", declaredOf("enhancer")),
);

/** Pitch correction's parameters, and whether the page follows the song's key on its own. */
type PitchTuneParams = core.PitchTuneSetParamsFields & { autoKey?: boolean };

export const usePitchTuneStore = store<core.PitchTuneState, PitchTuneParams>(
  "PitchTune",
  {
    inChain: core.pitchTuneInChain,
    add: core.pitchTuneAddToChain,
    remove: core.pitchTuneRemoveFromChain,
    getState: core.pitchTuneGetState,
    setParams: core.pitchTuneSetParams,
  },
  kept("vantor.pitch_tune_params", {
    ...declaredOf("pitch_tune", ["scale_mask"]),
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
  kept("vantor.velour_verb_params", declaredOf("velour_verb")),
);

/** How a built-in effect shows in the effect row and its add menu. */
export interface InsertEffect {
  id: "quince_gate" | "tessel_eq" | "vcomp" | "enhancer" | "pitch_tune";
  /** The name the row and the menu show. */
  label: string;
  badge: string;
  /** Text keys of the menu's description, and of the caption some entries have above it. */
  desc: `effects.row.${"quinceGate" | "tesselEq" | "vcomp" | "enhancer" | "pitch"}Desc`;
  caption?: `effects.row.${"enhancer" | "pitch"}Caption`;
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

/** What the plug-in host and the sends ask of the reverb on send 1. */
export const velourVerb = {
  ...publicActions(useVelourVerbStore, ["add", "initialize"]),
  inChain: () => useVelourVerbStore.getState().inChain,
};

// A plug-in put on send 1 takes the reverb's place: its store asks the core again.
plugins.onChainEdited(async (side) => {
  if (side === "send1") await velourVerb.initialize();
});
