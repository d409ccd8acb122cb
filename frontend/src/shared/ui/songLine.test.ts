import { describe, expect, it } from "vitest";
import { songLine } from "./songLine";

describe("a song's line", () => {
  it.each([
    ["Moonlight Ballad", "Aoi", "Moonlight Ballad / Aoi"],
    ["Moonlight Ballad", "", "Moonlight Ballad"],
    ["Moonlight Ballad", "  ", "Moonlight Ballad"],
    ["Moonlight Ballad", null, "Moonlight Ballad"],
  ])("%s by %j reads %j", (title, artist, line) => expect(songLine(title, artist)).toBe(line));
});
