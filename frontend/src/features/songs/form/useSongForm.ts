import { useEffect, useRef, useState } from "react";
import type { Genre, SongEntry } from "@/shared/ipc/records";
import { readArtistYomi, readRange, storeRange, storeYomi } from "../caches";
import { matchingEntry } from "../enrich";
import { hasNote, rangeFromCatalog } from "../notes";
import { type CatalogEntry, catalog } from "../seams";
import { GENRES } from "../text";
import { type FormValues, NO_RANGE, startValues } from "./formValues";

/** Delay from the last change of the title to the catalog search, in ms. */
const SEARCH_DELAY_MS = 180;

const genreOf = (text: string | null | undefined): Genre =>
  GENRES.find((g) => g === text) ?? "other";

/**
 * The form's state. While adding, every field but the title stays locked until the singer picks
 * a catalog suggestion or registers the song as new; without a web service only the latter is
 * offered, and nothing is searched.
 */
export function useSongForm(song: SongEntry | null) {
  const [values, setValues] = useState<FormValues>(() => startValues(song));
  const [unlocked, setUnlocked] = useState(song !== null);
  const [listOpen, setListOpen] = useState(false);
  const [suggestions, setSuggestions] = useState<CatalogEntry[]>([]);
  const search = useRef(0);
  const update = (partial: Partial<FormValues>) => setValues((v) => ({ ...v, ...partial }));

  const setTitle = (title: string) => {
    update({ title });
    if (song) return;
    setUnlocked(false);
    setListOpen(true);
    const ticket = ++search.current;
    const service = catalog();
    if (!service || title.trim() === "") {
      setSuggestions([]);
      return;
    }
    window.setTimeout(() => {
      if (ticket !== search.current) return;
      service.search(title, 10).then(
        (found) => ticket === search.current && setSuggestions(found),
        (failure) => {
          console.info("[catalog] server search failed:", failure);
          if (ticket === search.current) setSuggestions([]);
        },
      );
    }, SEARCH_DELAY_MS);
  };

  /** Every choice starts the range afresh: notes of an earlier pick never stay behind. */
  const choose = (entry: CatalogEntry) => {
    const titleYomi = entry.title_yomi?.trim() ?? "";
    const artistYomi = entry.artist_yomi?.trim() ?? "";
    if (titleYomi || artistYomi) storeYomi(entry.title, entry.artist, { titleYomi, artistYomi });
    setValues((v) => ({
      ...v,
      title: entry.title,
      artist: entry.artist,
      genre: genreOf(entry.genre),
      year: entry.release_year ? String(entry.release_year) : v.year,
      titleYomi: titleYomi || v.titleYomi,
      artistYomi: artistYomi || readArtistYomi(entry.artist),
      range: rangeFromCatalog(entry),
    }));
    setUnlocked(true);
    setListOpen(false);
  };

  const registerNew = () => {
    update({ artist: "", titleYomi: "", artistYomi: "", genre: "other", era: "unknown" });
    update({ year: "", range: NO_RANGE });
    setUnlocked(true);
    setListOpen(false);
  };

  usePrefilledRange(song, (range) => update({ range }));

  return {
    values,
    update,
    unlocked,
    listOpen,
    setListOpen,
    suggestions,
    setTitle,
    choose,
    registerNew,
  };
}

/** An edited song without a range takes one from the range cache, else from the catalog. */
function usePrefilledRange(song: SongEntry | null, fill: (range: FormValues["range"]) => void) {
  const fillRef = useRef(fill);
  fillRef.current = fill;
  useEffect(() => {
    if (!song || song.lowest_note || song.chest_max_note || song.falsetto_max_note) return;
    const cached = readRange(song.title, song.artist);
    if (cached) {
      fillRef.current(cached);
      return;
    }
    const service = catalog();
    if (!service) return;
    let live = true;
    service.search(song.title, 10).then(
      (found) => {
        const hit = matchingEntry(found, song.title, song.artist);
        const range = hit ? rangeFromCatalog(hit) : NO_RANGE;
        if (!live || !hasNote(range)) return;
        storeRange(song.title, song.artist, range);
        fillRef.current(range);
      },
      () => undefined,
    );
    return () => {
      live = false;
    };
  }, [song]);
}
