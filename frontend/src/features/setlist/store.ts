import { create } from "zustand";
import { messageOf } from "@/shared/ipc/bridge";
import { isInShell, setlistLoad } from "@/shared/ipc/commands";

// The active set list as the frame needs it: loaded at start, emptied in the page for a guest.
// The set-list panel arrives with its own step and adds editing and navigation.

export interface SetlistEntry {
  [field: string]: unknown;
}

export interface Setlist {
  id: string;
  name: string;
  entries: SetlistEntry[];
  current_index: number | null;
  created_at: string;
  updated_at: string;
}

interface SetlistStore {
  activeSetlist: Setlist | null;
  /** Replaces the active list in the page only; the core's copy stays. */
  replaceActive: (setlist: Setlist) => void;
  loadSetlist: (id: string) => Promise<void>;
}

export const useSetlistStore = create<SetlistStore>()((set) => ({
  activeSetlist: null,
  replaceActive: (activeSetlist) => set({ activeSetlist }),
  loadSetlist: async (id) => {
    if (!isInShell()) return;
    try {
      set({ activeSetlist: (await setlistLoad(id)) as unknown as Setlist });
    } catch (error) {
      console.warn("[setlist] load failed:", messageOf(error));
    }
  },
}));

/** An empty list of this name, stamped now. */
export function emptySetlist(id: string, name: string): Setlist {
  const now = new Date().toISOString();
  return { id, name, entries: [], current_index: null, created_at: now, updated_at: now };
}
