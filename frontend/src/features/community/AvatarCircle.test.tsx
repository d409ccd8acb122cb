import { render, screen } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { AvatarCircle, avatarColor, avatarInitial } from "./AvatarCircle";

describe("the avatar circle", () => {
  it.each([
    ["", "#94a3b8"],
    ["A", "#10b981"],
    ["ab", "#14b8a6"],
    // The hash wraps below zero: the colour comes from its magnitude.
    ["Hanako", "#0ea5e9"],
    ["ぴよぴよ歌い手さん", "#10b981"],
  ])("colours %j as %s", (name, colour) => {
    expect(avatarColor(name)).toBe(colour);
  });

  it.each([
    ["  mika ", "M"],
    ["", "?"],
    ["👩‍🎤 Star", "👩‍🎤"],
    ["éclair", "É"],
  ])("marks %j with %s", (name, initial) => {
    expect(avatarInitial(name)).toBe(initial);
  });

  it("draws only a web address as a picture, and sizes the letter to the circle", () => {
    const { rerender } = render(<AvatarCircle image="javascript:alert(1)" name="Mika" size={80} />);
    const circle = screen.getByTestId("avatar-circle");
    expect(circle.textContent).toBe("M");
    expect(circle.style.fontSize).toBe("34px");
    rerender(<AvatarCircle image="https://img.test/a.png" name="Mika" />);
    expect(screen.getByRole("img").getAttribute("src")).toBe("https://img.test/a.png");
  });
});
