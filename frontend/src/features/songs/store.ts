import { create } from "zustand";
import { translate } from "@/shared/i18n";
import { publicActions } from "@/shared/store/actions";
import { backend } from "./backend";
import { songActions } from "./editActions";
import { enrichYomi } from "./enrich";
import type { SongState, SongStore } from "./storeTypes";

export type { SongFilter } from "./localBackend";
export { connectSongService } from "./seams";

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
  /** Reads the songs and their figures back from the service; how many songs there are. */
  restoreFromService: async (): Promise<number> => {
    const store = useMelodexStore.getState();
    await store.refreshSongs();
    const failed = useMelodexStore.getState().error;
    if (failed) throw new Error(failed);
    await store.refreshStats();
    return useMelodexStore.getState().songs.length;
  },
};
