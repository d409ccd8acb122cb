import { describe, expect, it } from "vitest";
import { PALETTES } from "./gatePalette";

/** The contrast ratio of two "#RRGGBB" colours, from their relative luminances. */
function contrast(a: string, b: string): number {
  const luminance = (hex: string) => {
    const [r, g, b] = [1, 3, 5].map((i) => {
      const c = Number.parseInt(hex.slice(i, i + 2), 16) / 255;
      return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    }) as [number, number, number];
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x) as [number, number];
  return (hi + 0.05) / (lo + 0.05);
}

describe("the gate panel's colours", () => {
  it.each(["light", "dark"] as const)("read well in the %s theme", (theme) => {
    const p = PALETTES[theme] as Record<string, string>;
    const text = p["--color-text"] as string;
    // Body text on the face and on the head, and a lit button's text on its fill.
    expect(contrast(text, p["--color-surface"] as string)).toBeGreaterThanOrEqual(7);
    expect(contrast(text, p["--color-background"] as string)).toBeGreaterThanOrEqual(7);
    expect(
      contrast(p["--color-on-accent"] as string, p["--color-accent"] as string),
    ).toBeGreaterThanOrEqual(4.5);
  });
});
