import type { StoreApi } from "zustand";
import type { SongEntry, UpdateSongPayload } from "@/shared/ipc/records";
import { backend } from "./backend";
import { storeYomi } from "./caches";
import { type ImportRow, payloadFromRow } from "./csv";
import type { ImportCounts, SongStore } from "./storeTypes";
import { songKey } from "./text";

export type { ImportRow } from "./csv";

/** What a row adds to a song that exists: only empty fields are filled, tags only added. */
export function mergePatch(song: SongEntry, row: ImportRow): UpdateSongPayload {
  const payload = payloadFromRow(row);
  const patch: UpdateSongPayload = {};
  if (!song.youtube_url && payload.youtube_url) patch.youtube_url = payload.youtube_url;
  if (song.memo === "" && payload.memo) patch.memo = payload.memo;
  const fresh = (payload.tags ?? []).filter((tag) => !song.tags.includes(tag));
  if (fresh.length > 0) patch.tags = [...song.tags, ...fresh];
  return patch;
}

/**
 * Adds or merges the rows one after another, matched against the whole library by title and
 * artist, so that a later row of the same file merges into the song an earlier row made or
 * changed. Rows already done stay when a later one fails.
 */
export async function importRows(
  rows: ImportRow[],
  get: () => SongStore,
  set: StoreApi<SongStore>["setState"],
  onProgress?: (done: number, total: number) => void,
): Promise<ImportCounts> {
  const counts: ImportCounts = { added: 0, merged: 0, unchanged: 0, failed: 0, failedLines: [] };
  const index = new Map(get().library.map((song) => [songKey(song.title, song.artist), song]));
  const fail = (row: ImportRow) => {
    counts.failed += 1;
    counts.failedLines.push(row.line);
  };
  for (const [done, row] of rows.entries()) {
    try {
      const payload = payloadFromRow(row);
      const key = songKey(payload.title, payload.artist);
      const existing = index.get(key);
      if (existing) {
        const patch = mergePatch(existing, row);
        if (Object.keys(patch).length === 0) counts.unchanged += 1;
        else {
          set({ error: null });
          await get().updateSong(existing.id, patch);
          if (get().error !== null) {
            fail(row);
            set({ error: null });
          } else {
            counts.merged += 1;
            index.set(key, get().findSong(existing.id) ?? existing);
          }
        }
      } else {
        const song = await backend().add(payload);
        set((s) => ({ songs: [song, ...s.songs], library: [song, ...s.library] }));
        index.set(songKey(song.title, song.artist), song);
        counts.added += 1;
      }
      if (row.titleYomi || row.artistYomi) {
        storeYomi(payload.title, payload.artist, {
          titleYomi: row.titleYomi,
          artistYomi: row.artistYomi,
        });
      }
    } catch (failure) {
      fail(row);
      console.warn("[melodex] brevano import failed:", row.title, failure);
    }
    onProgress?.(done + 1, rows.length);
  }
  return counts;
}
