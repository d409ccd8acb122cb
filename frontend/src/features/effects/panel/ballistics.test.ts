import { describe, expect, it } from "vitest";
import { knobPosition, knobValue } from "@/shared/ui/controls/Knob";
import { levelText, reductionText } from "../extras/VCompMeters";
import { approach, nextPeak, type Peak } from "./ballistics";

describe("meter ballistics", () => {
  it("rise by their climbing share, fall by the other, and land on the target", () => {
    expect(approach(0, 10, 0.4, 0.15)).toBeCloseTo(4);
    expect(approach(10, 0, 0.4, 0.15)).toBeCloseTo(8.5);
    expect(approach(9.995, 10, 0.4, 0.15)).toBe(10);
  });

  it("hold a peak for 30 frames, then let it fall 0.5 dB a frame down to the level", () => {
    let peak: Peak = nextPeak({ db: -60, held: 0 }, -6);
    expect(peak).toEqual({ db: -6, held: 0 });
    for (let frame = 0; frame < 30; frame += 1) peak = nextPeak(peak, -20);
    expect(peak.db).toBe(-6);
    peak = nextPeak(peak, -20);
    expect(peak.db).toBe(-6.5);
    for (let frame = 0; frame < 40; frame += 1) peak = nextPeak(peak, -20);
    expect(peak.db).toBe(-20);
    expect(nextPeak(peak, -3)).toEqual({ db: -3, held: 0 });
  });

  it.each([
    [0, "0.0 dB"],
    [0.1, "0.0 dB"],
    [6.46, "6.5 dB"],
  ])("reads a reduction of %d as %s", (db, text) => expect(reductionText(db)).toBe(text));

  it.each([
    [-60, "-∞"],
    [-47, "-∞"],
    [-46.4, "-46"],
    [-0.4, "0"],
  ])("reads a level of %d dB as %s", (db, text) => expect(levelText(db)).toBe(text));
});

describe("logarithmic knobs", () => {
  it("put the geometric middle of the range at half a turn and stay within the range", () => {
    expect(knobPosition(Math.sqrt(10 * 2000), 10, 2000, true)).toBeCloseTo(0.5);
    expect(knobValue(0.5, 10, 2000, true)).toBeCloseTo(Math.sqrt(20000));
    expect(knobValue(1.4, 10, 2000, true)).toBeCloseTo(2000);
    expect(knobPosition(5, 10, 2000, true)).toBe(0);
    expect(knobPosition(-30, -60, 0, false)).toBe(0.5);
  });
});
