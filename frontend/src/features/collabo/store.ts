import { create } from "zustand";
import { translateBackendError } from "@/shared/i18n/backendError";
import { messageOf } from "@/shared/ipc/bridge";
import {
  collaboFindBridges,
  collaboGetState,
  collaboLaunchSyncroom,
  collaboLoadBridge,
  collaboSetEnabled,
  collaboSetMember,
  collaboSetSend,
  collaboUnload,
  isInShell,
} from "@/shared/ipc/commands";
import type { CollaboState, VstPluginInfo } from "@/shared/ipc/records";

export interface CollaboStore {
  open: boolean;
  state: CollaboState | null;
  /** The plug-ins offered as bridges; null until looked for. */
  bridges: VstPluginInfo[] | null;
  finding: boolean;
  /** The last failure, translated, shown in the panel. */
  error: string | null;
  setOpen: (open: boolean) => void;
  refresh: () => Promise<void>;
  findBridges: () => Promise<void>;
  load: (path: string) => Promise<void>;
  unload: () => Promise<void>;
  setEnabled: (on: boolean) => Promise<void>;
  /** Gain is linear, 0..2. */
  setMember: (index: number, change: { gain?: number; mute?: boolean }) => Promise<void>;
  setSend: (change: { vocal?: number; oke?: number }) => Promise<void>;
  launch: () => Promise<void>;
}

export const useCollaboStore = create<CollaboStore>()((set, get) => {
  /** Runs a command, shows its failure, and reads the state again. */
  const run = async (command: () => Promise<unknown>) => {
    if (!isInShell()) return;
    set({ error: null });
    try {
      await command();
    } catch (error) {
      set({ error: translateBackendError(messageOf(error)) });
    }
    await get().refresh();
  };
  /** The store moves at once, so that a dragged slider follows the pointer. */
  const patch = (change: Partial<CollaboState>) => {
    const state = get().state;
    if (state) set({ state: { ...state, ...change } });
  };
  return {
    open: false,
    state: null,
    bridges: null,
    finding: false,
    error: null,
    setOpen: (open) => set({ open }),
    refresh: async () => {
      if (!isInShell()) return;
      try {
        set({ state: await collaboGetState() });
      } catch (error) {
        console.warn("[collabo] get state failed:", messageOf(error));
      }
    },
    findBridges: async () => {
      if (!isInShell() || get().finding) return;
      set({ finding: true, error: null });
      try {
        set({ bridges: await collaboFindBridges() });
      } catch (error) {
        set({ error: translateBackendError(messageOf(error)) });
      } finally {
        set({ finding: false });
      }
    },
    load: (path) => run(() => collaboLoadBridge(path)),
    unload: () => run(collaboUnload),
    setEnabled: (on) => {
      patch({ enabled: on });
      return run(() => collaboSetEnabled(on));
    },
    setMember: (index, { gain, mute }) => {
      const state = get().state;
      if (state) {
        const member_gain = [...state.member_gain];
        const member_mute = [...state.member_mute];
        if (gain !== undefined) member_gain[index] = gain;
        if (mute !== undefined) member_mute[index] = mute;
        patch({ member_gain, member_mute });
      }
      return run(() => collaboSetMember(index, gain ?? null, mute ?? null));
    },
    setSend: ({ vocal, oke }) => {
      if (vocal !== undefined) patch({ send_vocal: vocal });
      if (oke !== undefined) patch({ send_oke: oke });
      return run(() => collaboSetSend(vocal ?? null, oke ?? null));
    },
    launch: () => run(collaboLaunchSyncroom),
  };
});
