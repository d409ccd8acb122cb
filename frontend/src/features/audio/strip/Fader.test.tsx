import { fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { describe, expect, it } from "vitest";
import { Fader } from "./Fader";
import { dbToVolume } from "./faderScale";

function Strip() {
  const [volume, setVolume] = useState(dbToVolume(-6));
  return <Fader volume={volume} onChange={setVolume} label="Vocal" testId="fader" />;
}

describe("the channel fader on the keyboard", () => {
  it("steps 1 dB on the arrows and 6 dB on Page Up/Down, and reads its level out", () => {
    render(<Strip />);
    const fader = screen.getByTestId("fader");
    const level = () => fader.getAttribute("aria-valuetext");
    expect(level()).toBe("-6.0 dB");
    for (const [key, expected] of [
      ["ArrowUp", "-5.0 dB"],
      ["ArrowRight", "-4.0 dB"],
      ["ArrowDown", "-5.0 dB"],
      ["PageDown", "-11.0 dB"],
      ["PageUp", "-5.0 dB"],
      ["PageUp", "0.0 dB"],
    ]) {
      fireEvent.keyDown(fader, { key });
      expect([key, level()]).toEqual([key, expected]);
    }
  });
});
