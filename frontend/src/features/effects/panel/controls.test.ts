import { describe, expect, it } from "vitest";
import { autoScale, keyAt } from "./autoKey";
import { formatFrequency, parseFrequency, parseGain, parseQ } from "./bandValues";
import { wheelQ } from "./EqCurve";
import { draggedThreshold } from "./GateBands";
import { formatValue, PANELS } from "./parameters";
import { keyChange, noteToggle, scaleChange } from "./pitchScale";
import { modeName } from "./ReverbModes";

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
    [1, true, 1.1],
    [1, false, 0.9],
    [17, true, 18],
    [0.105, false, 0.1],
  ])("the wheel takes Q %s (up: %s) to %s", (q, up, next) => {
    expect(wheelQ(q, up)).toBe(next);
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

describe("reverb knobs", () => {
  const knobs = (mode: string) =>
    PANELS.velour_verb.parameters.filter((knob) => knob.shown?.({ mode }) ?? true);
  const byLabel = (mode: string, label: string) => knobs(mode).find((knob) => knob.label === label);

  it("trade the decay for a hold time and an envelope shape in the gated mode", () => {
    expect(knobs("ConcertHall").map((knob) => knob.label)).toContain("decay");
    expect(knobs("Nonlin").map((knob) => knob.label)).not.toContain("decay");
    const hold = byLabel("Nonlin", "holdTime");
    const shape = byLabel("Nonlin", "envShape");
    expect(hold && formatValue(hold, 0.3)).toBe("0.97 s");
    expect(shape && [0.2, 0.5, 0.9].map((v) => formatValue(shape, v))).toEqual([
      "GATE",
      "FLAT",
      "REVERSE",
    ]);
    expect(byLabel("Nonlin", "rate")?.enabled?.({ mode: "Nonlin" })).toBe(false);
    expect(byLabel("Plate", "rate")?.enabled?.({ mode: "Plate" })).toBe(true);
  });
});

describe("reverb modes", () => {
  it.each([
    ["ConcertHall", "Concert Hall"],
    ["RandomSpace", "Random Space"],
    ["Nonlin", "Nonlin"],
  ])("show %s as %s", (mode, name) => expect(modeName(mode)).toBe(name));
});

describe("automatic scale", () => {
  it.each([
    ["A minor", 2, { key: 11, scale: 2, applied: "A minor (+2)" }],
    ["  Eb MAJOR ", -5, { key: 10, scale: 1, applied: "Eb MAJOR (-5)" }],
    ["Cb major", 0, { key: 11, scale: 1, applied: "Cb major" }],
    ["H minor", 0, null],
    ["A dorian", 0, null],
    ["Aminor", 0, null],
  ])("%j with offset %d applies %j", (text, offset, expected) => {
    expect(autoScale(text, offset)).toEqual(expected);
  });

  it("follows the key segment at the track's position, else the song's key", () => {
    const song = {
      music_key: "C major",
      key_segments: [
        { start: 0, end: 60, key: "C major" },
        { start: 60, end: 120, key: "D major" },
      ],
    };
    expect(keyAt(song, 59.9)).toBe("C major");
    expect(keyAt(song, 60)).toBe("D major");
    expect(keyAt(song, 300)).toBe("C major");
    expect(keyAt({}, 0)).toBeNull();
  });
});

describe("gate threshold handles", () => {
  it("move the master threshold by 120 dB over the drawing's height, within -40..20", () => {
    // Half the 310-unit drawing is 60 dB.
    expect(draggedThreshold(0, 155)).toBe(-40);
    expect(draggedThreshold(10, 77.5)).toBe(-20);
    expect(draggedThreshold(10, -100)).toBe(20);
  });
});

describe("knob readings", () => {
  const knob = (panel: keyof typeof PANELS, label: string) => {
    const found = PANELS[panel].parameters.find((parameter) => parameter.label === label);
    if (!found) throw new Error(label);
    return (value: number) => formatValue(found, value);
  };
  it.each([
    ["vcomp", "ratio", 20, "∞:1"],
    ["vcomp", "ratio", 4, "4.0:1"],
    ["vcomp", "release", 999, "999 ms"],
    ["vcomp", "release", 1500, "1.5 s"],
    ["vcomp", "output", 6, "+6.0 dB"],
    ["enhancer", "output", -3.25, "-3.3 dB"],
    ["velour_verb", "mix", 0.8, "80 %"],
    ["velour_verb", "lowFreq", 200, "200 Hz"],
    ["velour_verb", "highFreq", 4000, "4.0k"],
  ] as const)("%s %s at %d reads %s", (panel, label, value, text) => {
    expect(knob(panel, label)(value)).toBe(text);
  });
});
