import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { crosshairText, EqCurve } from "./EqCurve";
import type { Band } from "./eqResponse";

const band = (filter_type: string, enabled = true): Band => ({
  freq: 250,
  gain_db: -2,
  q: 1.5,
  filter_type,
  enabled,
});

function curve(bands: Band[], soloBand: number | null = null) {
  const onBandChange = vi.fn();
  const onSolo = vi.fn();
  render(
    <EqCurve
      bands={bands}
      outputGainDb={0}
      onBandChange={onBandChange}
      soloBand={soloBand}
      onSolo={onSolo}
      hint=""
    />,
  );
  return { onBandChange, onSolo };
}

const item = (name: string) => screen.getByRole("menuitem", { name });
const names = () => screen.getAllByRole("menuitem").map((element) => element.textContent);

describe("the equaliser's band menu", () => {
  it("names the band, offers what its type uses, and changes only that band", () => {
    const { onBandChange, onSolo } = curve([band("peak"), band("peak")]);
    fireEvent.contextMenu(screen.getByTestId("eq-handle-1"));
    expect(screen.getByText("Band 2 — Low Mid")).toBeTruthy();
    expect(names().slice(0, 4)).toEqual([
      "effects.eq.resetGain",
      "effects.eq.resetQ",
      "effects.eq.disableBand",
      "effects.eq.soloOnThisBand",
    ]);
    expect(names()).toHaveLength(11);
    fireEvent.click(item("Filter: HP 24"));
    expect(onBandChange).toHaveBeenLastCalledWith(1, { filter_type: "highpass24" });
    expect(screen.queryByRole("menu")).toBeNull();
    fireEvent.contextMenu(screen.getByTestId("eq-handle-1"));
    fireEvent.click(item("effects.eq.resetQ"));
    expect(onBandChange).toHaveBeenLastCalledWith(1, { q: 1 });
    fireEvent.contextMenu(screen.getByTestId("eq-handle-1"));
    fireEvent.click(item("effects.eq.soloOnThisBand"));
    expect(onSolo).toHaveBeenCalledWith(1);
  });

  it("has no gain reset for a pass filter, and offers to enable a disabled band or end its solo", () => {
    const { onBandChange } = curve([band("lowpass", false)], 0);
    fireEvent.contextMenu(screen.getByTestId("eq-handle-0"));
    expect(names().slice(0, 3)).toEqual([
      "effects.eq.resetQ",
      "effects.eq.enableBand",
      "effects.eq.soloOff",
    ]);
    fireEvent.click(item("effects.eq.enableBand"));
    expect(onBandChange).toHaveBeenLastCalledWith(0, { enabled: true });
  });
});

describe("the equaliser's crosshair", () => {
  it.each([
    // The graph is 680 units wide, 20 Hz to 20 kHz on a log scale, and ±18 dB over 300 units.
    [340, 150, "632Hz · 0.0dB"],
    [680, 100, "20000Hz · +6.0dB"],
    [0, 275, "20Hz · -15.0dB"],
  ])("reads the point (%d, %d) as %s", (px, py, text) => {
    expect(crosshairText(px, py)).toBe(text);
  });
});
