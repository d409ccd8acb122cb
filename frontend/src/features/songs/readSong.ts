import { ALL_ERAS, ALL_GENRES, ALL_VISIBILITIES } from "@/shared/ipc/commands";
import { numberOrNull, text, textOrNull, texts } from "@/shared/ipc/fields";
import type { SongEntry } from "@/shared/ipc/records";
import { readTonalis } from "@/shared/ipc/tonalis";
import { isRecord } from "@/shared/storage/local";

// A song as the page may rely on it, whatever was stored: the library file, the web service and
// old versions of either can hold a field of another type. Each field falls back to its empty
// value; only a record without an id is no song at all. Titles and artists come composed (NFC),
// however the service, a friend or an old file held them.

const oneOf = <T extends string>(all: readonly T[], value: unknown, fallback: T): T =>
  all.includes(value as T) ? (value as T) : fallback;

export function readSong(value: unknown): SongEntry | null {
  if (!isRecord(value) || typeof value.id !== "string" || value.id === "") return null;
  const count = numberOrNull(value.sing_count);
  return {
    id: value.id,
    title: text(value.title).normalize("NFC"),
    artist: text(value.artist).normalize("NFC"),
    genre: oneOf(ALL_GENRES, value.genre, "other"),
    era: oneOf(ALL_ERAS, value.era, "unknown"),
    release_year: numberOrNull(value.release_year),
    lyrics_url: textOrNull(value.lyrics_url),
    memo: text(value.memo),
    credit: text(value.credit),
    shared_with: texts(value.shared_with),
    local_file_path: textOrNull(value.local_file_path),
    youtube_url: textOrNull(value.youtube_url),
    visibility: oneOf(ALL_VISIBILITIES, value.visibility, "private"),
    is_favorite: value.is_favorite === true,
    last_sung_at: textOrNull(value.last_sung_at),
    sing_count: count !== null && count > 0 ? Math.floor(count) : 0,
    tags: texts(value.tags),
    tonalis: readTonalis(value.tonalis),
    lowest_note: textOrNull(value.lowest_note),
    chest_max_note: textOrNull(value.chest_max_note),
    falsetto_max_note: textOrNull(value.falsetto_max_note),
    oke_key_offset: numberOrNull(value.oke_key_offset),
    created_at: text(value.created_at),
    updated_at: text(value.updated_at),
  };
}

/** The songs of a list that can be read; a list that is none reads as empty. */
export const readSongs = (value: unknown): SongEntry[] =>
  Array.isArray(value) ? value.map(readSong).filter((s): s is SongEntry => s !== null) : [];
