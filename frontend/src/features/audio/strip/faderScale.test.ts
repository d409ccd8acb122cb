import { describe, expect, it } from "vitest";
import { formatFaderDb, positionToVolume, volumeToPosition, wheelStep } from "./faderScale";

describe("the fader scale", () => {
  it.each([
    [100, 1000],
    [50, 916],
    [0, 0],
    [0.01, 0],
  ])("volume %d sits at position %d", (volume, position) => {
    expect(volumeToPosition(volume)).toBe(position);
  });

  it("maps positions back: 0 is silence, 1000 unity, 500 is −36 dB", () => {
    expect(positionToVolume(0)).toBe(0);
    expect(positionToVolume(1000)).toBeCloseTo(100);
    expect(positionToVolume(500)).toBeCloseTo(10 ** (-36 / 20) * 100);
  });

  it("steps the wheel by 0.4 dB, from silence to the floor and back, never above 0 dB", () => {
    expect(formatFaderDb(wheelStep(0, true))).toBe("-72.0 dB");
    expect(wheelStep(wheelStep(0, true), false)).toBe(0);
    expect(formatFaderDb(wheelStep(positionToVolume(1), false))).toBe("-72.0 dB");
    expect(formatFaderDb(wheelStep(100, true))).toBe("0.0 dB");
    expect(formatFaderDb(wheelStep(50, false))).toBe("-6.4 dB");
    expect(formatFaderDb(0)).toBe("−∞");
  });
});
