import { isRecord, readComposedKeys, writeJson } from "@/shared/storage/local";
import type { VocalRange } from "./notes";
import { compareKana } from "./text";

// Local-storage memories of the song screens. Every read tolerates a missing or damaged value,
// every write is best effort (see shared/storage). Titles, artists and readings are composed
// (NFC) in keys and values, so that a text typed either way finds the same memory.

const YOMI_KEY = "vantor.yomi_cache_v1";
const ARTIST_YOMI_KEY = "vantor.artist_yomi_cache_v1";
const RANGE_KEY = "vantor.range_cache_v2";
const LAST_KEYS_KEY = "song_last_keys_v1";

export interface Yomi {
  titleYomi: string;
  artistYomi: string;
}

const readObject = readComposedKeys;

const composed = (value: string) => value.normalize("NFC");

const text = (value: unknown) => (typeof value === "string" ? composed(value) : "");

const lower = (value: string) => composed(value.toLowerCase());

/** Not trimmed: the key is the title and artist as the song holds them. */
const yomiKey = (title: string, artist: string) => `${lower(title)}\u0000${lower(artist)}`;

const rangeKey = (title: string, artist: string) => `${lower(title)} ${lower(artist)}`;

const note = (value: unknown) => (typeof value === "string" && value !== "" ? value : null);

/** The caches as they stand now, each parsed once on first use: for lookups over a whole list. */
export interface CacheReader {
  yomi(title: string, artist: string): Yomi | null;
  artistYomi(artist: string): string;
  range(title: string, artist: string): VocalRange | null;
}

export function readCaches(): CacheReader {
  const parsed = new Map<string, Record<string, unknown>>();
  const object = (key: string) => {
    const known = parsed.get(key);
    if (known) return known;
    const value = readObject(key);
    parsed.set(key, value);
    return value;
  };
  return {
    yomi(title, artist) {
      const entry = object(YOMI_KEY)[yomiKey(title, artist)];
      if (!isRecord(entry)) return null;
      return { titleYomi: text(entry.titleYomi), artistYomi: text(entry.artistYomi) };
    },
    artistYomi: (artist) => text(object(ARTIST_YOMI_KEY)[lower(artist.trim())]),
    range(title, artist) {
      const entry = object(RANGE_KEY)[rangeKey(title, artist)];
      if (!isRecord(entry)) return null;
      const range = {
        lowest: note(entry.lowest),
        chestMax: note(entry.chestMax),
        falsettoMax: note(entry.falsettoMax),
      };
      return range.lowest || range.chestMax || range.falsettoMax ? range : null;
    },
  };
}

export const readYomi = (title: string, artist: string) => readCaches().yomi(title, artist);
export const readArtistYomi = (artist: string) => readCaches().artistYomi(artist);
export const readRange = (title: string, artist: string) => readCaches().range(title, artist);

/** A new non-empty reading replaces the stored one; an empty one keeps it. */
export function storeYomi(title: string, artist: string, yomi: Yomi): void {
  if (yomi.titleYomi === "" && yomi.artistYomi === "") return;
  const all = readObject(YOMI_KEY);
  const key = yomiKey(title, artist);
  const old = isRecord(all[key]) ? (all[key] as Record<string, unknown>) : {};
  all[key] = {
    titleYomi: composed(yomi.titleYomi) || text(old.titleYomi),
    artistYomi: composed(yomi.artistYomi) || text(old.artistYomi),
  };
  writeJson(YOMI_KEY, all);
  if (yomi.artistYomi !== "" && artist.trim() !== "") {
    const artists = readObject(ARTIST_YOMI_KEY);
    artists[lower(artist.trim())] = composed(yomi.artistYomi);
    writeJson(ARTIST_YOMI_KEY, artists);
  }
}

/**
 * The readings that sorting and kana search use: the cached yomi, else the text itself. Both
 * caches are read once, so a whole list can be sorted without parsing them per comparison.
 */
export function readingReader(): (title: string, artist: string) => Yomi {
  const caches = readCaches();
  return (title, artist) => {
    const cached = caches.yomi(title, artist);
    return {
      titleYomi: cached?.titleYomi || title,
      artistYomi: cached?.artistYomi || caches.artistYomi(artist) || artist,
    };
  };
}

/** `compareKana` over the readings of the songs' titles or artists; the caches are read once. */
export function compareKanaByField(
  field: "title" | "artist",
): (a: { title: string; artist: string }, b: { title: string; artist: string }) => number {
  const reading = readingReader();
  const of = (s: { title: string; artist: string }) => {
    const r = reading(s.title, s.artist);
    return field === "title" ? r.titleYomi : r.artistYomi;
  };
  return (a, b) => compareKana(of(a), of(b));
}

export function storeRange(title: string, artist: string, range: VocalRange): void {
  if (!range.lowest && !range.chestMax && !range.falsettoMax) return;
  const all = readObject(RANGE_KEY);
  all[rangeKey(title, artist)] = range;
  writeJson(RANGE_KEY, all);
}

/** The key offset last set for the song in a set list (written by the set-list store), 0 for none. */
export function readLastKey(title: string, artist: string): number {
  const key = `${lower(title.trim())}|${lower(artist.trim())}`;
  const value = readObject(LAST_KEYS_KEY)[key];
  return typeof value === "number" && Number.isInteger(value) && Math.abs(value) <= 12 ? value : 0;
}
