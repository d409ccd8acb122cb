import { beforeEach, describe, expect, it } from "vitest";
import { storedTheme } from "@/shared/theme/theme";
import { useThemeStore } from "./store";

describe("theme", () => {
  beforeEach(() => useThemeStore.setState({ theme: "light" }));

  it.each([
    ["dark", "dark"],
    ["Dark", "light"],
    ["1", "light"],
    ["light", "light"],
  ])("reads a stored %j as %s", (value, expected) => {
    localStorage.setItem("vantor.theme", value);
    expect(storedTheme()).toBe(expected);
  });

  it("is light when nothing is stored", () => {
    expect(storedTheme()).toBe("light");
  });

  it("repaints at once and keeps the choice for the next start", () => {
    useThemeStore.getState().setTheme("dark");
    expect(document.documentElement.dataset.theme).toBe("dark");
    expect(localStorage.getItem("vantor.theme")).toBe("dark");
    expect(storedTheme()).toBe("dark");
    useThemeStore.getState().setTheme("light");
    expect(document.documentElement.dataset.theme).toBe("light");
    expect(storedTheme()).toBe("light");
  });
});
