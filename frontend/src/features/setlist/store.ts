import { create } from "zustand";
import {
  type CommandName,
  setlistDelete,
  setlistGetActive,
  setlistList,
} from "@/shared/ipc/commands";
import { PARAMETERS } from "@/shared/ipc/defaults";
import { invoke, isInShell } from "@/shared/ipc/invoke";
import type { AddEntryPayload, Setlist, SetlistSummary } from "@/shared/ipc/records";
import { publicActions } from "@/shared/store/actions";
import { PREVIEW_SUMMARY, placeholderSetlist, previewSetlist } from "./preview";
import { readSetlist } from "./readSetlist";
import { lastKeyOf, rememberKey } from "./songKeys";

/** An entry's transposition in semitones, as the core keeps it. */
export const KEY_OFFSET = PARAMETERS.setlist.key_offset;

export const clampKey = (offset: number) =>
  Math.max(KEY_OFFSET.min, Math.min(KEY_OFFSET.max, Math.floor(offset + 0.5)));

interface SetlistState {
  savedSetlists: SetlistSummary[];
  /** The page's copy of the core's active list, replaced by every reply. */
  activeSetlist: Setlist | null;
  isLoading: boolean;
  /** The text of the last failed operation; cleared only by `clearError`. */
  error: string | null;
  /** The text of the last change the core refused, shown until dismissed. */
  changeError: string | null;
  clearError: () => void;
  /** Where the copy of the list that the last import replaced was kept, shown until dismissed. */
  replacedCopy: string | null;
  showReplacedCopy: (path: string | null) => void;
  refreshSavedList: () => Promise<void>;
  createSetlist: (name: string) => Promise<void>;
  loadSetlist: (id: string) => Promise<void>;
  /** Takes the core's active list as it is (position and marks included), loading nothing. */
  joinActive: () => Promise<void>;
  deleteSetlist: (id: string) => Promise<void>;
  addEntry: (payload: AddEntryPayload) => Promise<void>;
  removeEntry: (index: number) => Promise<void>;
  setEntryKeyOffset: (index: number, offset: number) => Promise<void>;
  moveEntry: (from: number, to: number) => Promise<void>;
  nextSong: () => Promise<void>;
  prevSong: () => Promise<void>;
  jumpTo: (index: number) => Promise<void>;
  resetPlayed: () => Promise<void>;
  /** Puts a list the page obtained itself (a loaded file, a library import) in place. */
  setActiveSetlist: (list: Setlist | null) => void;
  /**
   * For a user without an account trace, at start: an empty "instant" list named `name` takes the
   * place of the page's copy, unless that copy is empty already. No command is sent.
   */
  startEmpty: (name: string) => void;
}

/** A command that answers with a set list; an answer that is none fails like the command. */
async function fetchSetlist(command: CommandName, args: Record<string, unknown>): Promise<Setlist> {
  const list = readSetlist(await invoke<unknown>(command, args));
  if (list === null) throw `${command}: the answer is no set list`;
  return list;
}

export const useSetlistStore = create<SetlistState>()((set, get) => {
  /**
   * One editing command. The rules of an edit (where the current entry goes, what is marked sung)
   * are the core's alone: the page shows its answer, and in a plain browser, where no core
   * answers, the preview list stays as it is. When a command fails the core may still have made
   * the change (it keeps a change whose save failed), so the page asks for the core's list again
   * rather than keep its own: otherwise the next click by position would act on a different entry.
   */
  const edit = async (command: CommandName, args: Record<string, unknown>) => {
    if (!isInShell()) {
      console.info(`[Setlist] ${command}: the preview list is not edited without the core`);
      return;
    }
    try {
      set({ activeSetlist: await fetchSetlist(command, args) });
    } catch (message) {
      set({ error: String(message), changeError: String(message) });
      try {
        const current = readSetlist(await setlistGetActive());
        if (current) set({ activeSetlist: current });
      } catch (reload) {
        console.warn("[Setlist] reload after a failed change failed:", reload);
      }
      throw message;
    }
  };
  const quietly = (run: Promise<void>) => run.catch(() => undefined);

  return {
    savedSetlists: [],
    activeSetlist: placeholderSetlist(),
    isLoading: false,
    error: null,
    changeError: null,
    clearError: () => set({ changeError: null }),
    replacedCopy: null,
    showReplacedCopy: (path) => set({ replacedCopy: path }),
    setActiveSetlist: (list) => set({ activeSetlist: list }),
    startEmpty: (name) => {
      if (get().activeSetlist?.entries.length === 0) return;
      set({ activeSetlist: placeholderSetlist(name) });
    },

    refreshSavedList: async () => {
      if (!isInShell()) return set({ savedSetlists: [PREVIEW_SUMMARY] });
      try {
        set({ savedSetlists: await setlistList() });
      } catch (message) {
        set({ error: String(message) });
      }
    },
    createSetlist: async (name) => {
      if (!isInShell()) {
        return set({
          activeSetlist: { ...previewSetlist(), id: `mock-${Date.now()}`, name, entries: [] },
        });
      }
      set({ isLoading: true });
      try {
        set({ activeSetlist: await fetchSetlist("setlist_create", { name }) });
      } catch (message) {
        set({ error: String(message) });
      } finally {
        set({ isLoading: false });
      }
      await get().refreshSavedList();
    },
    loadSetlist: async (id) => {
      if (!isInShell()) return set({ activeSetlist: previewSetlist() });
      set({ isLoading: true });
      try {
        set({ activeSetlist: await fetchSetlist("setlist_load", { id }) });
      } catch (message) {
        set({ error: String(message) });
      } finally {
        set({ isLoading: false });
      }
    },
    joinActive: async () => {
      if (!isInShell()) return;
      try {
        const list = readSetlist(await setlistGetActive());
        if (list) set({ activeSetlist: list });
      } catch (message) {
        set({ error: String(message) });
      }
    },
    deleteSetlist: async (id) => {
      if (isInShell()) {
        try {
          await setlistDelete(id);
        } catch (message) {
          set({ error: String(message) });
          return;
        }
      }
      if (get().activeSetlist?.id === id) set({ activeSetlist: null });
      await get().refreshSavedList();
    },

    addEntry: async (payload) => {
      if (!get().activeSetlist) set({ activeSetlist: placeholderSetlist() });
      const sent = { ...payload };
      if (sent.key_offset === undefined || sent.key_offset === null) {
        const remembered = lastKeyOf(sent.title, sent.artist);
        if (remembered !== 0) sent.key_offset = remembered;
      }
      console.info("[Setlist] addEntry:", sent);
      try {
        await edit("setlist_add_entry", { payload: sent });
        console.info("[Setlist] addEntry success:", get().activeSetlist?.entries.length, "entries");
      } catch (message) {
        console.error("[Setlist] addEntry failed:", message);
      }
    },
    removeEntry: async (index) => {
      console.info("[Setlist] removeEntry:", index);
      await quietly(edit("setlist_remove_entry", { index }));
      console.info("[Setlist] removeEntry success");
    },
    setEntryKeyOffset: async (index, offset) => {
      const value = clampKey(offset);
      const entry = get().activeSetlist?.entries[index];
      if (entry) rememberKey(entry.title, entry.artist, value);
      await quietly(edit("setlist_set_entry_key_offset", { index, keyOffset: value }));
    },
    moveEntry: (from, to) => quietly(edit("setlist_move_entry", { from, to })),
    nextSong: () => quietly(edit("setlist_next_song", {})),
    prevSong: () => quietly(edit("setlist_prev_song", {})),
    jumpTo: (index) => quietly(edit("setlist_jump_to", { index })),
    resetPlayed: () => quietly(edit("setlist_reset", {})),
  };
});

/** What the mixer's start and the automatic scale ask of the set list outside a component. */
export const setlist = {
  ...publicActions(useSetlistStore, ["addEntry", "joinActive", "loadSetlist", "startEmpty"]),
  active: () => useSetlistStore.getState().activeSetlist,
  /** The entry being sung, if the active list has one. */
  currentEntry: () => {
    const list = useSetlistStore.getState().activeSetlist;
    const index = list?.current_index;
    return list && typeof index === "number" ? list.entries[index] : undefined;
  },
};
