import { act, render, screen } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { useAudioStore } from "@/features/audio/store";
import { LevelMeter as StripMeter } from "@/features/audio/strip/LevelMeter";
import { LevelMeter } from "./LevelMeter";

/**
 * The colour a person sees at the tip of a bar: where the bar's visible part ends, looked up in
 * the colour scale drawn behind it (squeezed when the bar is scaled, uncovered when it is clipped).
 */
function tipColour(fill: HTMLElement): string | null {
  const stops = [...fill.style.background.matchAll(/(rgb\([^)]*\)|#[0-9a-f]{6}) ([\d.]+)%/gi)].map(
    ([, colour, at]) => ({ colour, at: Number(at) / 100 }),
  );
  const scale = Number(/scale[XY]\(([\d.]+)\)/.exec(fill.style.transform)?.[1] ?? 1);
  const hidden = /inset\(([\d.]+)%? ([\d.]+)%?/.exec(fill.style.clipPath);
  const shown = hidden ? 1 - Math.max(Number(hidden[1]), Number(hidden[2])) / 100 : 1;
  const position = Math.min(shown, scale) / scale - 1e-6;
  return stops.filter((stop) => stop.at <= position).at(-1)?.colour ?? null;
}

const GREEN = "rgb(34, 197, 94)";
const AMBER = "rgb(245, 158, 11)";
const RED = "rgb(239, 68, 68)";
const cases = [
  [-40, GREEN],
  [-9, AMBER],
  [-3, RED],
] as const;

describe("level meters", () => {
  it.each(cases)("a channel strip's tip at %i dBFS is %s", (db, colour) => {
    const linear = 10 ** (db / 20);
    render(<StripMeter pick={(l) => [l.vocal_rms, l.vocal_peak]} active testId="strip" />);
    act(() => {
      useAudioStore.setState({
        levels: { ...useAudioStore.getState().levels, vocal_rms: linear, vocal_peak: linear },
      });
    });
    const fill = screen.getByTestId("strip").firstElementChild as HTMLElement;
    expect(tipColour(fill)).toBe(colour);
  });

  it.each(cases)("an effect panel's tip at %i dB is %s", (db, colour) => {
    render(<LevelMeter label="in" db={db} />);
    const track = screen.getByTestId("meter-in").firstElementChild as HTMLElement;
    expect(tipColour(track.firstElementChild as HTMLElement)).toBe(colour);
  });
});
