import { readComposedKeys, writeJson } from "@/shared/storage/local";

// The key offset last set for each song in a set list, which the song screens show too. Keyed by
// the trimmed, lower-cased, composed (NFC) title, "|" and artist; 0 is never stored.

export const SONG_LAST_KEYS = "song_last_keys_v1";

type KeyMap = Record<string, number>;

function keyOf(title: string, artist: string): string | null {
  const t = title.trim().toLowerCase().normalize("NFC");
  const a = artist.trim().toLowerCase().normalize("NFC");
  return t && a ? `${t}|${a}` : null;
}

const readMap = (): KeyMap => readComposedKeys(SONG_LAST_KEYS) as KeyMap;

export function lastKeyOf(title: string, artist: string): number {
  const key = keyOf(title, artist);
  const value = key ? readMap()[key] : undefined;
  return typeof value === "number" && Number.isInteger(value) ? value : 0;
}

export function rememberKey(title: string, artist: string, offset: number): void {
  const key = keyOf(title, artist);
  if (!key) return;
  const map = readMap();
  if (offset === 0) delete map[key];
  else map[key] = offset;
  writeJson(SONG_LAST_KEYS, map);
}
