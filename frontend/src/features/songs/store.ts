import { create } from "zustand";
import { translate } from "@/shared/i18n";
import type { MelodexStats, SongEntry } from "@/shared/ipc/records";
import { publicActions } from "@/shared/store/actions";
import { backend } from "./backend";
import { type SongActions, songActions } from "./editActions";
import { enrichYomi } from "./enrich";
import type { SongFilter } from "./localBackend";

export { holdsPrivateContent, privateDetail } from "./details";
export type { SongFilter } from "./localBackend";
export { connectSongService } from "./seams";

export interface SongState {
  /** The own songs as shown: filtered and sorted. */
  songs: SongEntry[];
  /** Every own song, whatever the filter: what lookups by id, title or artist read. */
  library: SongEntry[];
  stats: MelodexStats | null;
  selectedSong: SongEntry | null;
  isLoading: boolean;
  /** The last failure, as text; shown by the panel. */
  error: string | null;
  filter: SongFilter;
  searchQuery: string;
  activeTab: "browse" | "add";
  showAddForm: boolean;
  editingSong: SongEntry | null;
  viewingFriendId: string | null;
  viewingFriendName: string | null;
  friendSongs: SongEntry[];
  friendSongsWatermark: string | null;
  isLoadingFriendSongs: boolean;
}

export interface SongStore extends SongState, SongActions {
  /** Reloads the shown list and the library. */
  refreshSongs: () => Promise<void>;
  setFilter: (partial: Partial<SongFilter>) => Promise<void>;
  clearFilter: () => Promise<void>;
  setSearchQuery: (text: string) => Promise<void>;
  selectSong: (song: SongEntry | null) => void;
  setActiveTab: (tab: "browse" | "add") => void;
  setShowAddForm: (shown: boolean) => void;
  setEditingSong: (song: SongEntry | null) => void;
  clearError: () => void;
}

export const INITIAL_SONG_STATE: SongState = {
  songs: [],
  library: [],
  stats: null,
  selectedSong: null,
  isLoading: false,
  error: null,
  filter: {},
  searchQuery: "",
  activeTab: "browse",
  showAddForm: false,
  editingSong: null,
  viewingFriendId: null,
  viewingFriendName: null,
  friendSongs: [],
  friendSongsWatermark: null,
  isLoadingFriendSongs: false,
};

/** Numbers the refreshes: only the newest one's result reaches the screen. */
let latestRefresh = 0;

export const useMelodexStore = create<SongStore>()((set, get) => {
  async function refresh(withLibrary: boolean): Promise<void> {
    const ticket = ++latestRefresh;
    set({ isLoading: true, error: null });
    const { filter, searchQuery } = get();
    const query = searchQuery.trim() === "" ? {} : { keyword: searchQuery };
    try {
      const listing = await backend().list({ ...filter, ...query }, withLibrary);
      if (ticket !== latestRefresh) return;
      set({
        songs: listing.shown,
        ...(listing.library ? { library: listing.library } : {}),
        isLoading: false,
      });
      void enrichYomi(listing.library ?? listing.shown, () => set({ songs: [...get().songs] }));
    } catch (failure) {
      if (ticket !== latestRefresh) return;
      set({
        error: translate("melodex:panel.refreshFailed", { detail: String(failure) }),
        isLoading: false,
      });
    }
  }

  return {
    ...INITIAL_SONG_STATE,
    ...songActions(set, get, () => refresh(true)),
    refreshSongs: () => refresh(true),
    // A keystroke or a filter change narrows the view only; the library stays as it was.
    setFilter: (partial) => {
      set({ filter: { ...get().filter, ...partial } });
      return refresh(false);
    },
    clearFilter: () => {
      set({ filter: {}, searchQuery: "" });
      return refresh(false);
    },
    setSearchQuery: (text) => {
      set({ searchQuery: text });
      return refresh(false);
    },
    selectSong: (song) => set({ selectedSong: song }),
    setActiveTab: (tab) => set({ activeTab: tab, editingSong: null }),
    setShowAddForm: (shown) => set({ showAddForm: shown, editingSong: null }),
    setEditingSong: (song) => set({ editingSong: song, showAddForm: song !== null }),
    clearError: () => set({ error: null }),
  };
});

/** The same store under the name the rest of the page may know it by. */
export const useSongStore = useMelodexStore;

/** What the analysis, the community and the automatic scale ask of the library outside a component. */
export const songs = {
  ...publicActions(useMelodexStore, [
    "markSung",
    "refreshSongs",
    "refreshStats",
    "updateSong",
    "viewFriendSongs",
  ]),
  all: () => useMelodexStore.getState().songs,
  /** The whole library, before the panel's filter. */
  library: () => useMelodexStore.getState().library,
  /** Calls `listener` after every change of the library's state. */
  onChange: (listener: () => void): (() => void) => useMelodexStore.subscribe(() => listener()),
  /** Why the last change failed; null after a success (`updateSong` never rejects). */
  error: () => useMelodexStore.getState().error,
};
