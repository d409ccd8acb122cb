import { describe, expect, it } from "vitest";
import { song } from "../testing";
import { acceptTag, buildPatch, cleanMemo, cleanYear, startValues } from "./formValues";

const both = song("1", { youtube_url: "https://v", local_file_path: "/a.mp3", tags: ["a", "b"] });

describe("the edit patch", () => {
  it("is empty for an untouched song that has both a video and a file", () => {
    const values = startValues(both);
    expect(values.source).toBe("youtube");
    expect(buildPatch(both, values)).toEqual({});
  });

  it("clears the other source once the singer switches the tab", () => {
    const values = { ...startValues(both), source: "local" as const, sourceChanged: true };
    expect(buildPatch(both, values)).toEqual({ youtube_url: "" });
  });

  it.each([
    ["an emptied year sends 0", { year: "" }, { release_year: 0 }],
    ["reordered tags send nothing", { tags: ["b", "a"] }, {}],
    ["replaced tags send the list", { tags: ["ab"] }, { tags: ["ab"] }],
    [
      "a cleared note sends empty",
      { range: { lowest: null, chestMax: "A4", falsettoMax: null } },
      { lowest_note: "" },
    ],
  ])("%s", (_, change, patch) => {
    const stored = { ...both, release_year: 2019, lowest_note: "A3", chest_max_note: "A4" };
    expect(buildPatch(stored, { ...startValues(stored), ...change })).toEqual(patch);
  });
});

describe("typed input", () => {
  it("keeps digits of the year, and cuts the memo at 200 units without half a pair", () => {
    expect(cleanYear("20a19x5")).toBe("2019");
    expect(cleanMemo("x".repeat(250))).toHaveLength(200);
    expect(cleanMemo(`${"x".repeat(199)}🎤`)).toBe("x".repeat(199));
  });

  it("accepts a tag once, trimmed of commas, up to twelve", () => {
    expect(acceptTag([], " ballad，,")).toBe("ballad");
    expect(acceptTag(["ballad"], "ballad")).toBeNull();
    expect(
      acceptTag(
        Array.from({ length: 12 }, (_, i) => `t${i}`),
        "new",
      ),
    ).toBeNull();
  });
});
