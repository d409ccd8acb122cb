import * as core from "@/shared/ipc/commands";
import { createEffectStore, type EffectStoreHook } from "./effectStore";

type Fields = Record<string, unknown>;
type Hook = EffectStoreHook<Fields, Fields>;

/** The effects' commands typed loosely: the row only adds, removes and bypasses. */
function store(
  name: string,
  commands: Parameters<typeof createEffectStore<Fields, Fields>>[1],
): Hook {
  return createEffectStore<Fields, Fields>(name, commands);
}

export const useVCompStore = store("VComp", {
  inChain: core.vcompInChain,
  add: core.vcompAddToChain,
  remove: core.vcompRemoveFromChain,
  getState: core.vcompGetState,
  setParams: core.vcompSetParams,
});

export const useTesselEqStore = store("TesselEQ", {
  inChain: core.tesselEqInChain,
  add: core.tesselEqAddToChain,
  remove: core.tesselEqRemoveFromChain,
  getState: core.tesselEqGetState,
  setParams: core.tesselEqSetGlobal,
  saveState: core.tesselEqSaveState,
});

export const useQuinceGateStore = store("QuinceGate", {
  inChain: core.quinceGateInChain,
  add: core.quinceGateAddToChain,
  remove: core.quinceGateRemoveFromChain,
  getState: core.quinceGateGetState,
  setParams: core.quinceGateSetParams,
  saveState: core.quinceGateSaveState,
});

export const useEnhancerStore = store("Enhancer", {
  inChain: core.enhancerInChain,
  add: core.enhancerAddToChain,
  remove: core.enhancerRemoveFromChain,
  getState: core.enhancerGetState,
  setParams: core.enhancerSetParams,
});

export const usePitchTuneStore = store("PitchTune", {
  inChain: core.pitchTuneInChain,
  add: core.pitchTuneAddToChain,
  remove: core.pitchTuneRemoveFromChain,
  getState: core.pitchTuneGetState,
  setParams: core.pitchTuneSetParams,
});

export const useVelourVerbStore = store("VelourVerb", {
  inChain: core.velourVerbInSend,
  add: core.velourVerbAddToSend,
  remove: core.velourVerbRemoveFromSend,
  getState: core.velourVerbGetState,
  setParams: core.velourVerbSetParams,
});

/** The five insert effects in the order the row shows them; the reverb sits on send 1. */
export const INSERT_EFFECTS = [
  { id: "quince_gate", label: "QuinceGate", useStore: useQuinceGateStore },
  { id: "tessel_eq", label: "Tessel EQ", useStore: useTesselEqStore },
  { id: "vcomp", label: "VComp", useStore: useVCompStore },
  { id: "enhancer", label: "Enhancer", useStore: useEnhancerStore },
  { id: "pitch_tune", label: "PitchTune", useStore: usePitchTuneStore },
] as const;
