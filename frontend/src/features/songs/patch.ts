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

/** The song as the core will store it after the patch: what the list shows at once. */
export function applyPatch(song: SongEntry, patch: UpdateSongPayload): SongEntry {
  const next: SongEntry = { ...song };
  for (const [key, value] of Object.entries(patch)) {
    if (value !== undefined) (next as unknown as Record<string, unknown>)[key] = value;
  }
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
