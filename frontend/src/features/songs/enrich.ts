import type { SongEntry } from "@/shared/ipc/records";
import { type CacheReader, readCaches, storeRange, storeYomi } from "./caches";
import { hasNote, rangeFromCatalog } from "./notes";
import { type CatalogEntry, catalog } from "./seams";
import { songKey } from "./text";

const WORKERS = 4;

/** The first catalog result with the same trimmed, lower-cased title and artist. */
export function matchingEntry(entries: CatalogEntry[], title: string, artist: string) {
  const key = songKey(title, artist);
  return entries.find((entry) => songKey(entry.title ?? "", entry.artist ?? "") === key);
}

function needsLookup(caches: CacheReader, song: SongEntry): boolean {
  const yomi = caches.yomi(song.title, song.artist);
  const artistYomi = yomi?.artistYomi || caches.artistYomi(song.artist);
  return !yomi?.titleYomi || !artistYomi || caches.range(song.title, song.artist) === null;
}

/** Whether a pass is under way: a refresh per keystroke must not start a pass per keystroke. */
let passRunning = false;

/**
 * Fills the reading and range caches from the catalog, four lookups at a time, and calls
 * `rerender` when a reading arrived. Without a configured web service it sends nothing; while a
 * pass runs, a further call does nothing (the running pass looks the same songs up).
 */
export async function enrichYomi(list: SongEntry[], rerender: () => void): Promise<void> {
  const service = catalog();
  if (!service || passRunning) return;
  passRunning = true;
  try {
    // The caches are read once for the whole list: parsing them per song stalled every keystroke.
    const caches = readCaches();
    const seen = new Set<string>();
    const queue = list.filter((song) => {
      const key = songKey(song.title, song.artist);
      if (seen.has(key)) return false;
      seen.add(key);
      return needsLookup(caches, song);
    });
    let found = 0;
    const work = async () => {
      for (let song = queue.shift(); song; song = queue.shift()) {
        try {
          const hit = matchingEntry(await service.search(song.title, 10), song.title, song.artist);
          if (!hit) continue;
          const titleYomi = hit.title_yomi?.trim() ?? "";
          const artistYomi = hit.artist_yomi?.trim() ?? "";
          if (titleYomi || artistYomi) {
            storeYomi(song.title, song.artist, { titleYomi, artistYomi });
            found += 1;
          }
          const range = rangeFromCatalog(hit);
          if (hasNote(range)) storeRange(song.title, song.artist, range);
        } catch {
          // A failed lookup is skipped; the next refresh tries the song again.
        }
      }
    };
    await Promise.all(Array.from({ length: WORKERS }, work));
    if (found > 0) {
      rerender();
      console.info(`[yomi-enrich] populated ${found} entries from catalog`);
    }
  } catch (failure) {
    console.warn("[yomi-enrich] failed:", failure);
  } finally {
    passRunning = false;
  }
}
