import { describe, expect, it } from "vitest";
import { placeBeside } from "./placement";

const SCREEN = { left: 0, top: 0, width: 1920, height: 1080 };

describe("placing the player beside the main window", () => {
  it.each([
    ["left half: to the right", { left: 0, top: 100, width: 960, height: 800 }, { x: 968, y: 100 }],
    ["right half: to the left", { left: 960, top: 0, width: 960, height: 1080 }, { x: 232, y: 0 }],
    [
      "low on the screen: clamped up",
      { left: 0, top: 900, width: 1000, height: 180 },
      { x: 1008, y: 600 },
    ],
    ["full width, short: below", { left: 0, top: 0, width: 1920, height: 400 }, { x: 0, y: 408 }],
    [
      "full width, at the bottom: above",
      { left: 0, top: 600, width: 1920, height: 480 },
      { x: 0, y: 112 },
    ],
    [
      "maximised: the top-right corner",
      { left: 0, top: 0, width: 1920, height: 1080 },
      { x: 1192, y: 8 },
    ],
  ])("%s", (_, main, want) => {
    expect(placeBeside(main, SCREEN, 720, 480)).toEqual(want);
  });

  it("uses the main window's own monitor, and a 1920 × 1080 one when there is none", () => {
    const second = { left: 1920, top: 0, width: 1280, height: 1024 };
    expect(
      placeBeside({ left: 1920, top: 0, width: 1280, height: 1024 }, second, 720, 480),
    ).toEqual({
      x: 2472,
      y: 8,
    });
    expect(placeBeside({ left: 0, top: 0, width: 1000, height: 600 }, null, 720, 480)).toEqual({
      x: 1008,
      y: 0,
    });
  });
});
