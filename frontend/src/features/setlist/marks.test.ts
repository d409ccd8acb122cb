import { describe, expect, it } from "vitest";
import type { SetlistEntry } from "@/shared/ipc/records";
import {
  creditsText,
  dropTarget,
  marksAfterMove,
  marksAfterRemove,
  playSourceOf,
  songOfDrop,
} from "./marks";
import { previewEntry } from "./preview";

const entry = (title: string, artist: string, oke_path: string | null = null): SetlistEntry => ({
  ...previewEntry("e", { title, artist }),
  oke_path,
});

describe("row marks", () => {
  it.each([
    [{ playing: 2, selected: 3 }, 0, { playing: 1, selected: 2 }],
    [{ playing: 2, selected: 2 }, 2, { playing: null, selected: null }],
    [{ playing: 1, selected: 0 }, 3, { playing: 1, selected: 0 }],
  ])("%j after removing row %i is %j", (marks, removed, expected) => {
    expect(marksAfterRemove(marks, removed)).toEqual(expected);
  });

  it.each([
    // A song dropped before the playing row arrives at the end and moves up to its gap.
    [{ playing: 1, selected: 2 }, 3, 0, { playing: 2, selected: 3 }],
    [{ playing: 1, selected: null }, 0, 2, { playing: 0, selected: null }],
    [{ playing: 0, selected: 1 }, 0, 1, { playing: 1, selected: 0 }],
  ])("%j after moving %i to %i is %j", (marks, from, to, expected) => {
    expect(marksAfterMove(marks, from, to)).toEqual(expected);
  });

  it.each([
    [0, 0, 3, null],
    [0, 1, 3, null],
    [0, 3, 3, 2],
    [2, 0, 3, 0],
  ])("dragging row %i to gap %i of %i moves it to %s", (from, gap, count, expected) => {
    expect(dropTarget(from, gap, count)).toBe(expected);
  });
});

describe("songs of the panel", () => {
  const songs = [
    { id: "s1", title: "T", artist: "A", local_file_path: "/lib/t.flac", credit: "Words: X" },
  ];

  it("plays an entry's own file before the library's", () => {
    expect(playSourceOf(entry("T", "A", "/own/second.flac"), songs)).toBe("/own/second.flac");
    expect(playSourceOf(entry("T", "A"), songs)).toBe("/lib/t.flac");
    expect(playSourceOf({ ...entry("U", "A"), bgm_path: "/bgm.wav" }, songs)).toBeNull();
  });

  it("finds the library's song of an entry however its title was typed", () => {
    const nfc = "ガラス の 靴 café";
    const library = [{ id: "s2", title: nfc, artist: nfc, local_file_path: "/lib/glass.flac" }];
    const typed = nfc.normalize("NFD");
    expect(typed).not.toBe(nfc);
    expect(playSourceOf(entry(typed, typed), library)).toBe("/lib/glass.flac");
  });

  it("reads drops of song rows and plain text", () => {
    expect(songOfDrop(JSON.stringify({ kind: "melodex", id: "s1", title: "T" }))).toEqual({
      title: "T",
      artist: "",
    });
    expect(songOfDrop("Title / Artist")).toEqual({ title: "Title", artist: "Artist" });
    expect(songOfDrop("Only a title")).toEqual({ title: "Only a title", artist: "" });
    expect(songOfDrop(JSON.stringify({ kind: "other", title: "T" }))).toBeNull();
  });

  it("copies credits with a blank line between blocks", () => {
    expect(creditsText([entry("T", "A"), entry("U", "B")], songs)).toBe("T / A\nWords: X\n\nU / B");
  });
});
