import { rangeFromCatalog } from "../notes";
import type { CatalogEntry } from "../seams";
import { isValidYomi } from "../text";

/** The dialog's fields, prefilled from the catalog entry. */
export interface EditFields {
  title: string;
  artist: string;
  title_yomi: string;
  artist_yomi: string;
  genre: string;
  year: string;
  lowest_b: string;
  highest_b: string;
  falsetto_b: string;
}

export const NOTE_FIELDS = ["lowest_b", "highest_b", "falsetto_b"] as const;

/** Notes are shown normalised ("mid2A" as A3, a missing revision from the first reading). */
export function prefill(entry: CatalogEntry): EditFields {
  const range = rangeFromCatalog(entry);
  return {
    title: entry.title ?? "",
    artist: entry.artist ?? "",
    title_yomi: entry.title_yomi ?? "",
    artist_yomi: entry.artist_yomi ?? "",
    genre: entry.genre || "other",
    year: entry.release_year ? String(entry.release_year) : "",
    lowest_b: range.lowest ?? "",
    highest_b: range.chestMax ?? "",
    falsetto_b: range.falsettoMax ?? "",
  };
}

/** Scientific pitch notation with one octave digit: what the catalog stores. */
const CATALOG_NOTE = /^[A-Ga-g][#b♯♭]?[0-8]$/;

export type FieldError = "titleRequired" | "artistRequired" | "yomiOnlyError" | "noteFormatError";

export function fieldErrors(f: EditFields): Partial<Record<keyof EditFields, FieldError>> {
  const errors: Partial<Record<keyof EditFields, FieldError>> = {};
  if (f.title.trim() === "") errors.title = "titleRequired";
  if (f.artist.trim() === "") errors.artist = "artistRequired";
  if (!isValidYomi(f.title_yomi)) errors.title_yomi = "yomiOnlyError";
  if (!isValidYomi(f.artist_yomi)) errors.artist_yomi = "yomiOnlyError";
  for (const key of NOTE_FIELDS) {
    const note = f[key].trim();
    if (note !== "" && !CATALOG_NOTE.test(note)) errors[key] = "noteFormatError";
  }
  return errors;
}

/**
 * What the singer changed. Every field is compared with what the dialog showed at the start, so
 * an untouched dialog proposes nothing even where the shown note was normalised from the entry.
 */
export function changesOf(
  start: EditFields,
  now: EditFields,
): Record<string, string | number | null> {
  const changes: Record<string, string | number | null> = {};
  const texts = ["title", "artist", "title_yomi", "artist_yomi", "genre", ...NOTE_FIELDS] as const;
  for (const key of texts) {
    if (now[key].trim() !== start[key].trim()) changes[key] = now[key].trim();
  }
  const year = now.year.trim() === "" ? null : Number(now.year.trim());
  const startYear = start.year === "" ? null : Number(start.year);
  if (year !== startYear) changes.release_year = year;
  return changes;
}
