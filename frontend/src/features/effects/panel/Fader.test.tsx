import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { Fader, faderValue } from "./Fader";

function reduction(value = 30) {
  const onChange = vi.fn();
  render(
    <Fader
      label="Reduction"
      sub=""
      unit="dB"
      value={value}
      min={0}
      max={60}
      step={0.5}
      resetTo={18}
      onChange={onChange}
      resetHint=""
      editHint=""
      testId="fader"
    />,
  );
  return onChange;
}

const field = () => screen.getByTestId("fader-field") as HTMLInputElement;

describe("gate faders", () => {
  it.each([
    [0, 60],
    [1, 0],
    [0.5, 30],
    [0.3333, 40],
    [1.2, 0],
  ])("at %d of the travel from the top read %d dB", (share, db) => {
    expect(faderValue(share, 0, 60, 0.5)).toBe(db);
  });

  it("steps of 0.1 carry no binary tail", () => {
    expect(faderValue(0.55, -40, 20, 0.1)).toBe(-13);
  });

  it("reset on a double-click", () => {
    const onChange = reduction();
    fireEvent.doubleClick(screen.getByTestId("fader"));
    expect(onChange).toHaveBeenCalledWith(18);
  });

  it.each([
    ["75", "Enter", 60],
    [" 12.5 ", "Enter", 12.5],
    ["-3", "Enter", 0],
    ["abc", "Enter", null],
    ["12", "Escape", null],
  ])("take the typed %j with %s as %j", (text, key, applied) => {
    const onChange = reduction();
    fireEvent.click(screen.getByTestId("fader-value"));
    fireEvent.change(field(), { target: { value: text } });
    fireEvent.keyDown(field(), { key });
    if (applied === null) expect(onChange).not.toHaveBeenCalled();
    else expect(onChange).toHaveBeenCalledWith(applied);
    expect(screen.queryByTestId("fader-field")).toBeNull();
  });

  it("apply a typed value when the field is left", () => {
    const onChange = reduction();
    fireEvent.click(screen.getByTestId("fader-value"));
    fireEvent.change(field(), { target: { value: "24" } });
    fireEvent.blur(field());
    expect(onChange).toHaveBeenCalledWith(24);
  });

  it.each([
    ["ArrowUp", 30.5],
    ["ArrowLeft", 29.5],
    ["PageUp", 35],
    ["PageDown", 25],
    ["Home", 0],
    ["End", 60],
  ])("move on %s, and read out their value", (key, expected) => {
    const onChange = reduction(30);
    const fader = screen.getByTestId("fader");
    expect(fader.getAttribute("aria-valuetext")).toBe("30.0 dB");
    fireEvent.keyDown(fader, { key });
    expect(onChange).toHaveBeenCalledWith(expected);
  });
});
