import { ALL_ERAS, ALL_GENRES, ALL_VISIBILITIES } from "@/shared/ipc/commands";
import type { Era } from "@/shared/ipc/records";

export const GENRES = ALL_GENRES;
export const ERAS = ALL_ERAS;
export const VISIBILITIES = ALL_VISIBILITIES;

/** The memo's limit, in UTF-16 code units as the core counts it. */
export const MEMO_LIMIT = 200;

/**
 * The first `limit` UTF-16 code units, one fewer when the cut would leave the high half of a
 * surrogate pair at the end: the core refuses text that is not valid Unicode.
 */
export function cutUtf16(text: string, limit: number): string {
  if (text.length <= limit) return text;
  const last = text.charCodeAt(limit - 1);
  const end = last >= 0xd800 && last <= 0xdbff ? limit - 1 : limit;
  return text.slice(0, end);
}

export function eraFromYear(year: number): Era {
  if (year < 2000) return "before2000";
  if (year < 2010) return "2000s";
  if (year < 2020) return "2010s";
  return "2020s";
}

/** "+2", "-3", "±0": how key offsets are written. */
export const signedOffset = (n: number) => (n > 0 ? `+${n}` : n < 0 ? `${n}` : "±0");

/** Katakana U+30A1..U+30F6 to the hiragana 96 code points lower, so that both sort alike. */
export function foldKana(text: string): string {
  return text.replace(/[\u30a1-\u30f6]/g, (c) => String.fromCharCode(c.charCodeAt(0) - 0x60));
}

const collator = new Intl.Collator("ja", { sensitivity: "base", numeric: true });

export const compareKana = (a: string, b: string) => collator.compare(foldKana(a), foldKana(b));

/** Identity of a song across sources: trimmed, lower-cased, composed (NFC) title and artist. */
export function songKey(title: string, artist: string): string {
  const key = (text: string) => text.trim().toLowerCase().normalize("NFC");
  return `${key(title)}\u0000${key(artist)}`;
}

const YOMI = /^[\u3041-\u3096ー \u3000]*$/;

/** A reading may hold hiragana, the prolonged sound mark and spaces; empty is allowed. */
export const isValidYomi = (text: string) => YOMI.test(text.normalize("NFC"));
