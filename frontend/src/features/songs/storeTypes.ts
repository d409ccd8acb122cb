import type {
  AddSongPayload,
  MelodexStats,
  Setlist,
  SongEntry,
  UpdateSongPayload,
} from "@/shared/ipc/records";
import type { ImportRow } from "./csv";
import type { SongFilter } from "./localBackend";

// The song store's shape, apart from the code that fills it, so that its parts can name the
// whole store.

export interface ImportCounts {
  added: number;
  merged: number;
  unchanged: number;
  failed: number;
  failedLines: number[];
}

export interface SongActions {
  /** The stored song, or null when the add failed (then `error` says why). */
  addSong: (payload: AddSongPayload) => Promise<SongEntry | null>;
  updateSong: (id: string, patch: UpdateSongPayload) => Promise<void>;
  deleteSong: (id: string) => Promise<void>;
  toggleFavorite: (id: string) => Promise<void>;
  /** Failures are only logged: playing a song must not stop on the library. */
  markSung: (id: string) => Promise<void>;
  addToSetlist: (id: string) => Promise<Setlist | null>;
  refreshStats: () => Promise<void>;
  viewFriendSongs: (id: string | null, name?: string | null) => Promise<void>;
  importBrevanoSongs: (
    rows: ImportRow[],
    onProgress?: (done: number, total: number) => void,
  ) => Promise<ImportCounts>;
  /** A song of the whole library, whatever the list shows. */
  findSong: (id: string) => SongEntry | undefined;
}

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
