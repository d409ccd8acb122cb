import { describe, expect, it } from "vitest";
import { midiToNoteName, normalizeNoteName, noteToMidi, rangeFromCatalog } from "./notes";

describe("note names", () => {
  it.each([
    ["mid2A", "A3"],
    ["hiA", "A4"],
    ["hiC", "C5"],
    ["mid2G", "G4"],
    ["lowlowB", "B0"],
    ["hihiC", "C6"],
    ["C#4 (mid2C#)", "C#4"],
    ["高い方 (A3)", "A3"],
    ["c♯4", "C#4"],
    ["H4", null],
    ["  ", null],
  ])("%s reads as %s", (text, name) => expect(normalizeNoteName(text)).toBe(name));

  it("converts to note numbers and back", () => {
    expect([noteToMidi("C4"), noteToMidi("A4"), noteToMidi("Cb4"), noteToMidi("B#3")]).toEqual([
      60, 69, 59, 60,
    ]);
    expect(noteToMidi("Bb5")).toBe(82);
    expect(midiToNoteName(61)).toBe("C#4");
    expect(midiToNoteName(36)).toBe("C2");
  });

  it("prefers the revised catalog values", () => {
    expect(rangeFromCatalog({ lowest_a: "mid1A", lowest_b: "mid2A", highest_a: "hiC" })).toEqual({
      lowest: "A3",
      chestMax: "C5",
      falsettoMax: null,
    });
  });
});
