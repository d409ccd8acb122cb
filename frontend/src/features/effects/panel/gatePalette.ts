import type { CSSProperties } from "react";
import { useThemeStore } from "@/features/appearance/store";

/** The gate's own yellows and browns, which its fader, legend and bands draw with too. */
export const GATE = {
  accent: "#F7D549",
  darkAccent: "#D4A82C",
  light: "#FFF3B0",
  green: "#7FCFA8",
  background: "#1A1813",
  raised: "#252119",
  text: "#7A6B4A",
} as const;

/**
 * The panel's colours as the theme tokens its controls read, so that every control inside takes
 * them. On the dark faceplate the light yellow carries the text and the brown draws the lines, as
 * the brown on that background is too faint to read; the light theme keeps a pale face with the
 * brown for quiet text. The band display stays dark in both, like the screen of an instrument.
 */
export const PALETTES: Record<"light" | "dark", Record<string, string>> = {
  dark: {
    "--color-surface": GATE.background,
    "--color-background": GATE.raised,
    "--color-text": GATE.light,
    "--color-text-muted": GATE.text,
    "--color-border": GATE.text,
    "--color-accent": GATE.accent,
    "--color-on-accent": GATE.background,
    "--gate-plot": GATE.raised,
  },
  light: {
    "--color-surface": "#FFFCEB",
    "--color-background": GATE.light,
    "--color-text": "#2E2716",
    "--color-text-muted": GATE.text,
    "--color-border": GATE.darkAccent,
    "--color-accent": GATE.darkAccent,
    "--color-on-accent": GATE.background,
    "--gate-plot": GATE.background,
  },
};

/** The gate panel's colours for the theme in use. */
export function useGatePalette(): CSSProperties {
  const theme = useThemeStore((s) => s.theme);
  return PALETTES[theme] as CSSProperties;
}
