import {
  addSendPlugin,
  addVst3Plugin,
  enhancerAddToChain,
  pitchTuneAddToChain,
  quinceGateAddToChain,
  tesselEqAddToChain,
  vcompAddToChain,
  velourVerbAddToSend,
} from "@/shared/ipc/commands";

export interface ChainPlugin {
  path: string;
  format: string;
}

export type ChainSide = "insert" | "send";

/** Built-in effects are matched by path alone; each lives on one side only. */
const BUILT_IN: Record<string, { side: ChainSide; add: () => Promise<void> }> = {
  "builtin:vcomp": { side: "insert", add: vcompAddToChain },
  "builtin:tessel_eq": { side: "insert", add: tesselEqAddToChain },
  "builtin:quince_gate": { side: "insert", add: quinceGateAddToChain },
  "builtin:velour_verb": { side: "send", add: velourVerbAddToSend },
  "builtin:pitch_tune": { side: "insert", add: pitchTuneAddToChain },
  "builtin:enhancer": { side: "insert", add: enhancerAddToChain },
};

/** Puts one saved slot back; rejects with the core's text. VST2 slots are no longer loaded. */
export async function restoreChainPlugin(slot: ChainPlugin, side: ChainSide): Promise<void> {
  const builtIn = BUILT_IN[slot.path];
  if (builtIn) {
    if (builtIn.side === side) await builtIn.add();
    return;
  }
  if (slot.format.toLowerCase() === "vst2") {
    console.warn(
      `[restoreChainPlugin] VST2 plugin skipped (v0.6.11: no longer supported): ${slot.path}`,
    );
    return;
  }
  await (side === "insert" ? addVst3Plugin : addSendPlugin)(slot.path, "vst3", true);
}

/** The slots of a chain-info reply that name a file, as the snapshot keeps them. */
export function chainSlots(info: unknown): ChainPlugin[] {
  if (!Array.isArray(info)) return [];
  return info.flatMap((slot: { path?: unknown; format?: unknown }) =>
    typeof slot?.path === "string" && slot.path !== ""
      ? [{ path: slot.path, format: typeof slot.format === "string" ? slot.format : "" }]
      : [],
  );
}

/** Each path once, first occurrence kept. */
export function distinctByPath(slots: ChainPlugin[]): ChainPlugin[] {
  const seen = new Set<string>();
  return slots.filter((s) => !seen.has(s.path) && seen.add(s.path));
}
