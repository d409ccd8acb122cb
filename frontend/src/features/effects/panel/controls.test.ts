import { describe, expect, it } from "vitest";
import { formatFrequency, parseFrequency, parseGain, parseQ } from "./bandValues";
import { keyChange, noteToggle, scaleChange } from "./pitchScale";

describe("band values typed in", () => {
  it.each([
    ["1.5k", 1500],
    [" 1.5 khz", 1500],
    ["800Hz", 800],
    ["5", 20],
    ["30k", 20000],
    ["abc", null],
    ["1.5kk", null],
    ["", null],
  ])("frequency %j reads as %j", (text, hz) => {
    expect(parseFrequency(text)).toBe(hz);
  });

  it("clamps and rounds gain and Q, and refuses what is not a number", () => {
    expect(parseGain("+6.04")).toBe(6);
    expect(parseGain("-30")).toBe(-18);
    expect(parseQ("0.014")).toBe(0.1);
    expect(parseQ("2.345")).toBe(2.35);
    expect(parseQ("q")).toBeNull();
  });

  it.each([
    [250, "250"],
    [1000, "1k"],
    [1500, "1.5k"],
    [12000, "12k"],
  ])("shows %d Hz as %s", (hz, text) => {
    expect(formatFrequency(hz)).toBe(text);
  });
});

describe("pitch-correction scale", () => {
  it("moves a preset's mask with the key, keeps a custom one, and makes a toggled note custom", () => {
    expect(scaleChange({ key: 2, scale: 0, scale_mask: 4095 }, 1)).toEqual({
      scale: 1,
      scale_mask: 2774,
    });
    expect(keyChange({ key: 0, scale: 1, scale_mask: 2741 }, 2)).toEqual({
      key: 2,
      scale_mask: 2774,
    });
    expect(keyChange({ key: 0, scale: 255, scale_mask: 5 }, 7)).toEqual({ key: 7 });
    expect(noteToggle({ key: 0, scale: 1, scale_mask: 2741 }, 0)).toEqual({
      scale: 255,
      scale_mask: 2740,
    });
  });
});
