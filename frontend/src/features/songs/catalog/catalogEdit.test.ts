import { describe, expect, it } from "vitest";
import type { CatalogEntry } from "../seams";
import { changesOf, fieldErrors, prefill } from "./catalogEdit";

const entry: CatalogEntry = {
  id: "c1",
  title: "T",
  artist: "A",
  lowest_a: "mid2A",
  highest_b: "hiC",
};

describe("the catalog edit request", () => {
  it("proposes nothing from an untouched dialog whose notes were normalised", () => {
    const start = prefill(entry);
    expect(start).toMatchObject({
      lowest_b: "A3",
      highest_b: "C5",
      falsetto_b: "",
      genre: "other",
    });
    expect(changesOf(start, { ...start })).toEqual({});
  });

  it("sends a changed note under its catalog name, and an emptied year as none", () => {
    const start = prefill({ ...entry, release_year: 2019 });
    expect(changesOf(start, { ...start, falsetto_b: " E5 ", year: "" })).toEqual({
      falsetto_b: "E5",
      release_year: null,
    });
  });

  it("refuses notes with more than one octave digit and readings that are not hiragana", () => {
    const errors = fieldErrors({
      ...prefill(entry),
      lowest_b: "C#10",
      artist_yomi: "カナ",
      title: " ",
    });
    expect(errors).toEqual({
      lowest_b: "noteFormatError",
      artist_yomi: "yomiOnlyError",
      title: "titleRequired",
    });
  });
});
