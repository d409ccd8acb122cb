import type { SongEntry, UpdateSongPayload } from "@/shared/ipc/records";
import { eraFromYear } from "./text";

const CLEARED_BY_EMPTY = [
  "lyrics_url",
  "youtube_url",
  "local_file_path",
  "lowest_note",
  "chest_max_note",
  "falsetto_max_note",
] as const;

/** The fields of `record` that are given: a key whose value is undefined is left out. */
function givenFields<T extends object>(record: T): Partial<T> {
  const given: Partial<T> = {};
  for (const key in record) if (record[key] !== undefined) given[key] = record[key];
  return given;
}

/** The song as the core will store it after the patch: what the list shows at once. */
export function applyPatch(song: SongEntry, patch: UpdateSongPayload): SongEntry {
  const next: SongEntry = { ...song, ...givenFields(patch) };
  for (const key of CLEARED_BY_EMPTY) if (patch[key] === "") next[key] = null;
  if (patch.release_year === 0) next.release_year = null;
  else if (patch.release_year !== undefined) next.era = eraFromYear(patch.release_year);
  if (patch.oke_key_offset === 0) next.oke_key_offset = null;
  return next;
}

/** Replaces the song of that id, keeping the order; a list without it comes back unchanged. */
export function replaceSong(list: SongEntry[], song: SongEntry): SongEntry[] {
  const at = list.findIndex((s) => s.id === song.id);
  if (at < 0) return list;
  const next = list.slice();
  next[at] = song;
  return next;
}
