import { useEffect } from "react";
import { create } from "zustand";
import { audio } from "@/features/audio/store";
import { translateBackendError } from "@/shared/i18n/backendError";
import { messageOf } from "@/shared/ipc/bridge";
import {
  addSend2Plugin,
  addSendPlugin,
  addVst3Plugin,
  getEffectChainInfo,
  getEffectChainStatus,
  getSend2ChainInfo,
  getSend2ChainStatus,
  getSendChainInfo,
  getSendChainStatus,
  isInShell,
  moveInsertPlugin,
  openPluginEditor,
  openSend2PluginEditor,
  openSendPluginEditor,
  removeSend2Plugin,
  removeSendPlugin,
  removeVst3Plugin,
  scanVst3Plugins,
  setPluginBypass,
  setSendPluginBypass,
} from "@/shared/ipc/commands";
import type { ChainSlotInfo, VstPluginInfo } from "@/shared/ipc/records";
import { readJson, writeJson } from "@/shared/storage/local";
import { publicActions } from "@/shared/store/actions";

/** The list of the last scan, kept across runs so that the picker opens without scanning. */
export const PLUGIN_CACHE_KEY = "vst3_plugin_cache";

export type ChainSide = "insert" | "send1" | "send2";

const isPlugin = (value: unknown): value is VstPluginInfo =>
  typeof value === "object" &&
  value !== null &&
  typeof (value as VstPluginInfo).name === "string" &&
  typeof (value as VstPluginInfo).path === "string";

function cachedPlugins(): VstPluginInfo[] | null {
  const stored = readJson(PLUGIN_CACHE_KEY);
  return Array.isArray(stored) ? stored.filter(isPlugin) : null;
}

/** A plug-in's name as its file tells it: the last part of the path, without its extension. */
const nameOfPath = (path: string) =>
  (path.split(/[\\/]/).pop() ?? path).replace(/\.(vst3|so|dll)$/i, "");

/** A slot of another maker's plug-in, as opposed to a built-in effect. */
export const isPluginSlot = (slot: ChainSlotInfo) =>
  slot.format === "VST3" || slot.format === "VST2";

const COMMANDS = {
  insert: {
    info: getEffectChainInfo,
    status: getEffectChainStatus,
    add: (path: string) => addVst3Plugin(path, "vst3"),
    remove: removeVst3Plugin,
    bypass: setPluginBypass,
    editor: openPluginEditor,
    view: "vst3Chain",
  },
  send1: {
    info: getSendChainInfo,
    status: getSendChainStatus,
    add: (path: string) => addSendPlugin(path, "vst3"),
    remove: removeSendPlugin,
    bypass: setSendPluginBypass,
    editor: openSendPluginEditor,
    view: "sendChain",
  },
  send2: {
    info: getSend2ChainInfo,
    status: getSend2ChainStatus,
    add: (path: string) => addSend2Plugin(path),
    remove: removeSend2Plugin,
    bypass: null,
    editor: openSend2PluginEditor,
    view: "send2Chain",
  },
} as const;

export interface PluginState {
  /** The plug-ins of the last scan; null before any scan on this computer. */
  plugins: VstPluginInfo[] | null;
  scanning: boolean;
  chains: Record<ChainSide, ChainSlotInfo[]>;
  /** The side whose add, remove or move runs; its controls wait meanwhile. */
  busy: ChainSide | null;
  /** The name of the plug-in each side is loading, shown as its coming slot until the add ends. */
  loading: Record<ChainSide, string | null>;
  /** The last failure of an edit or a scan, translated, for the row or the picker to show. */
  error: string | null;
  /** The chain whose edit failed; null for a failed scan. */
  errorSide: ChainSide | null;
  /** Scans the folders, or takes the cached list unless `force`. */
  scan: (force: boolean) => Promise<void>;
  refresh: (side: ChainSide) => Promise<void>;
  /** Re-reads the chain when its labels changed since the last read (a restore or a built-in add). */
  watch: (side: ChainSide) => Promise<void>;
  /** Adds the plug-in at `path`; `name` is what its slot shows while it loads. */
  add: (side: ChainSide, path: string, name?: string) => Promise<boolean>;
  remove: (side: ChainSide, slot: ChainSlotInfo) => Promise<void>;
  /** Moves an insert slot by `step` places (−1 earlier, +1 later). */
  move: (slot: ChainSlotInfo, step: -1 | 1) => Promise<void>;
  /** Moves an insert slot to where `target` is now (a slot dropped on another). */
  moveTo: (slot: ChainSlotInfo, target: ChainSlotInfo) => Promise<void>;
  setBypass: (side: ChainSide, slot: ChainSlotInfo, bypass: boolean) => Promise<void>;
  openEditor: (side: ChainSide, slot: ChainSlotInfo) => Promise<void>;
  clearError: () => void;
}

/** Told after each edit of a chain, before the session is saved; awaited in turn. */
const chainEdited = new Set<(side: ChainSide) => Promise<void>>();

export const usePluginStore = create<PluginState>()((set, get) => {
  /** Runs one edit of a chain, reads the chain again and, after a change, asks for a session save. */
  const edit = async (side: ChainSide, run: () => Promise<unknown>): Promise<boolean> => {
    if (!isInShell()) return false;
    set({ busy: side, error: null, errorSide: null });
    let changed = false;
    try {
      await run();
      changed = true;
    } catch (error) {
      set({ error: translateBackendError(messageOf(error)), errorSide: side });
    }
    set({ busy: null });
    await get().refresh(side);
    for (const listener of chainEdited) await listener(side);
    if (changed) audio.saveSession();
    return changed;
  };
  /**
   * The slot's index now. The built-in effects' own commands add and remove slots too, so an index
   * shown a moment ago may name another slot: the slot is found again by its path.
   */
  const currentIndex = async (side: ChainSide, slot: ChainSlotInfo): Promise<number | null> => {
    const slots = await COMMANDS[side].info();
    set((s) => ({ chains: { ...s.chains, [side]: slots } }));
    const same = (o: ChainSlotInfo) => o.path === slot.path && o.name === slot.name;
    const found =
      slots[slot.index] && same(slots[slot.index] as ChainSlotInfo) ? slot : slots.find(same);
    return found ? found.index : null;
  };
  /** An edit of one slot, addressed by its index at the time the edit runs. */
  const editSlot = (
    side: ChainSide,
    slot: ChainSlotInfo,
    run: (index: number) => Promise<unknown>,
  ) =>
    edit(side, async () => {
      const index = await currentIndex(side, slot);
      if (index !== null) await run(index);
    });
  return {
    plugins: cachedPlugins(),
    scanning: false,
    chains: { insert: [], send1: [], send2: [] },
    busy: null,
    loading: { insert: null, send1: null, send2: null },
    error: null,
    errorSide: null,
    scan: async (force) => {
      if (!force && get().plugins !== null) return;
      if (!isInShell() || get().scanning) return;
      set({ scanning: true, error: null, errorSide: null });
      audio.setPluginScanning(true);
      try {
        const plugins = await scanVst3Plugins();
        writeJson(PLUGIN_CACHE_KEY, plugins);
        set({ plugins });
      } catch (error) {
        set({ error: translateBackendError(messageOf(error)) });
      } finally {
        set({ scanning: false });
        audio.setPluginScanning(false);
      }
    },
    refresh: async (side) => {
      if (!isInShell()) return;
      const commands = COMMANDS[side];
      try {
        const [slots, labels] = await Promise.all([commands.info(), commands.status()]);
        set((s) => ({ chains: { ...s.chains, [side]: slots } }));
        audio.showChain(commands.view, labels);
      } catch (error) {
        console.warn(`[plugins] ${side} chain refresh failed:`, messageOf(error));
      }
    },
    watch: async (side) => {
      if (!isInShell()) return;
      try {
        const labels = await COMMANDS[side].status();
        const known = get().chains[side].map((slot) => `[${slot.format}] ${slot.name}`);
        if (labels.join("\n") !== known.join("\n")) await get().refresh(side);
      } catch {
        // The next tick tries again.
      }
    },
    add: async (side, path, name) => {
      const loading = (value: string | null) =>
        set((s) => ({ loading: { ...s.loading, [side]: value } }));
      loading(name ?? nameOfPath(path));
      // The coming slot stays until the chain has been read again with the plug-in in it.
      const added = await edit(side, () => COMMANDS[side].add(path));
      loading(null);
      return added;
    },
    remove: async (side, slot) => {
      await editSlot(side, slot, (index) => COMMANDS[side].remove(index));
    },
    move: async (slot, step) => {
      await editSlot("insert", slot, (index) =>
        index + step < 0 ? Promise.resolve() : moveInsertPlugin(index, index + step),
      );
    },
    moveTo: async (slot, target) => {
      await editSlot("insert", slot, async (from) => {
        const to = await currentIndex("insert", target);
        if (to !== null && to !== from) await moveInsertPlugin(from, to);
      });
    },
    setBypass: async (side, slot, bypass) => {
      const bypassCommand = COMMANDS[side].bypass;
      if (bypassCommand === null) return;
      await editSlot(side, slot, (index) => bypassCommand(index, bypass));
    },
    openEditor: async (side, slot) => {
      if (!isInShell()) return;
      try {
        const index = await currentIndex(side, slot);
        if (index !== null) await COMMANDS[side].editor(index);
      } catch (error) {
        console.warn("Editor open failed:", messageOf(error));
      }
    },
    clearError: () => set({ error: null, errorSide: null }),
  };
});

/** What the effect rows and the sends ask of the plug-in chains outside a component. */
export const plugins = {
  ...publicActions(usePluginStore, [
    "add",
    "moveTo",
    "openEditor",
    "refresh",
    "remove",
    "setBypass",
  ]),
  /** Calls `listener` after each edit of a chain made here; returns the call that stops it. */
  onChainEdited: (listener: (side: ChainSide) => Promise<void>): (() => void) => {
    chainEdited.add(listener);
    return () => chainEdited.delete(listener);
  },
};

/** Lets the frame's scan prompt and the audio store's scan action run this scan. */
export function installPluginScan(): void {
  audio.installPluginScan((force) => usePluginStore.getState().scan(force));
}

/** How often a shown chain checks its labels for changes made elsewhere (restore, built-ins). */
const WATCH_MS = 1000;

/** Reads a chain when first shown and again whenever its labels change; returns its slots. */
export function useChainWatch(side: ChainSide): ChainSlotInfo[] {
  const refresh = usePluginStore((s) => s.refresh);
  const watch = usePluginStore((s) => s.watch);
  useEffect(() => {
    void refresh(side);
    const timer = window.setInterval(() => void watch(side), WATCH_MS);
    return () => window.clearInterval(timer);
  }, [side, refresh, watch]);
  return usePluginStore((s) => s.chains[side]);
}
