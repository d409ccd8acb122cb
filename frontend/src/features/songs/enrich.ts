import type { SongEntry } from "@/shared/ipc/records";
import { readArtistYomi, readRange, readYomi, storeRange, storeYomi } from "./caches";
import { hasNote, rangeFromCatalog } from "./notes";
import { type CatalogEntry, catalog } from "./seams";
import { songKey } from "./text";

const WORKERS = 4;

/** The first catalog result with the same trimmed, lower-cased title and artist. */
export function matchingEntry(entries: CatalogEntry[], title: string, artist: string) {
  const key = songKey(title, artist);
  return entries.find((entry) => songKey(entry.title ?? "", entry.artist ?? "") === key);
}

function needsLookup(song: SongEntry): boolean {
  const yomi = readYomi(song.title, song.artist);
  const artistYomi = yomi?.artistYomi || readArtistYomi(song.artist);
  return !yomi?.titleYomi || !artistYomi || readRange(song.title, song.artist) === null;
}

/**
 * Fills the reading and range caches from the catalog, four lookups at a time, and calls
 * `rerender` when a reading arrived. Without a configured web service it sends nothing.
 */
export async function enrichYomi(list: SongEntry[], rerender: () => void): Promise<void> {
  const service = catalog();
  if (!service) return;
  try {
    const seen = new Set<string>();
    const queue = list.filter((song) => {
      const key = songKey(song.title, song.artist);
      if (seen.has(key)) return false;
      seen.add(key);
      return needsLookup(song);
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
  }
}
