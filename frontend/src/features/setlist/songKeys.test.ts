import { describe, expect, it } from "vitest";
import { lastKeyOf, rememberKey } from "./songKeys";

describe("the key last set for a song", () => {
  it("is one memory however the title was typed, also one stored by an earlier version", () => {
    const composed = "ガラス の 靴 café";
    const typed = composed.normalize("NFD");
    rememberKey(typed, "Kiko", 3);
    expect(lastKeyOf(composed, "Kiko")).toBe(3);
    localStorage.setItem("song_last_keys_v1", JSON.stringify({ [`${typed}|kiko`]: -2 }));
    expect(lastKeyOf(composed, "Kiko")).toBe(-2);
    rememberKey(composed, "Kiko", 0);
    expect(lastKeyOf(typed, "Kiko")).toBe(0);
  });
});
