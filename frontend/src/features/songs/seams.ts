import type { AccountMode } from "@/features/auth/store";
import type {
  AddSongPayload,
  MelodexFilterPayload,
  MelodexStats,
  Setlist,
  SongEntry,
  UpdateSongPayload,
} from "@/shared/ipc/records";
import type { CatalogRangeFields } from "./notes";

// Where the song screens meet what sign-in brings: the account mode, the maker's web service
// (its catalog and, for a signed-in user, the songs themselves). Until sign-in connects them the
// screens run in local mode and no request leaves the computer.

export type { AccountMode };

/** One entry of the shared catalog, as its search answers. */
export interface CatalogEntry extends CatalogRangeFields {
  id: string;
  title: string;
  artist: string;
  genre?: string | null;
  release_year?: number | null;
  title_yomi?: string | null;
  artist_yomi?: string | null;
  listed_count?: number | null;
}

export interface YomiSuggestion {
  title: string;
  artist: string;
  title_yomi?: string;
  artist_yomi?: string;
}

/** The service's answer to a proposed correction of a catalog entry. */
export interface EditRequestReply {
  public_id: string;
  message: string;
}

/** The catalog of the web service; absent when no web service is configured. */
export interface SongCatalog {
  search(text: string, limit: number): Promise<CatalogEntry[]>;
  suggestYomi(suggestion: YomiSuggestion): Promise<void>;
  /** Rejects with `{ status }` for an HTTP error of the service, else with its text. */
  requestEdit(catalogId: string, changes: Record<string, unknown>): Promise<EditRequestReply>;
}

/** What a refresh hands back: the songs shown, and the whole library (null: not asked for). */
export interface SongListing {
  shown: SongEntry[];
  library: SongEntry[] | null;
}

/**
 * The songs of one mode. The local one is the core's library; the online one keeps shareable
 * fields on the web service and private ones in the local details, and builds each detail it
 * writes from the stored detail, never from a list that a search may have narrowed.
 */
export interface SongBackend {
  list(filter: MelodexFilterPayload, withLibrary: boolean): Promise<SongListing>;
  add(payload: AddSongPayload): Promise<SongEntry>;
  update(song: SongEntry | undefined, id: string, patch: UpdateSongPayload): Promise<void>;
  remove(id: string): Promise<void>;
  markSung(song: SongEntry): Promise<Pick<SongEntry, "last_sung_at" | "sing_count">>;
  /** The new active set list, or null when the set-list store was updated by other means. */
  addToSetlist(song: SongEntry): Promise<Setlist | null>;
  stats(songs: SongEntry[]): Promise<MelodexStats>;
  friendSongs(id: string): Promise<{ songs: SongEntry[]; watermark: string | null }>;
  /** Tells a friend that one of their songs was caught; absent where there is no one to tell. */
  notifyCatch?(friendPublicId: string, title: string, artist: string): Promise<void>;
}

interface Connections {
  accountMode: () => AccountMode;
  catalog: SongCatalog | null;
  online: SongBackend | null;
}

const connections: Connections = { accountMode: () => "loggedOut", catalog: null, online: null };

/** Called by sign-in once it knows how to reach the web service; null parts stay unconnected. */
export function connectSongService(parts: Partial<Connections>): void {
  Object.assign(connections, parts);
}

export const isOnline = () => connections.accountMode() === "remote";
export const catalog = () => connections.catalog;

export function onlineBackend(): SongBackend {
  if (!connections.online) throw "the web service's song library is not available";
  return connections.online;
}
