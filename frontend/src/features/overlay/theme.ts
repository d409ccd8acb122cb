import type { OverlayTheme } from "@/shared/ipc/records";
import { overlayTexts } from "./texts";

export const DEFAULT_TEMPLATE = "simple-white-a";

export const DEFAULT_THEME: OverlayTheme = {
  preset: "default",
  accent: "",
  font: "gothic",
  outline: 0,
  glow: 0,
  animation: "fade",
  bg_opacity: 100,
  scale: 100,
  uppercase: true,
  sung_color: "",
  sung_scale: 100,
  sung_max_visible: 0,
};

/** The whole numbers that the core takes for each numeric field of a theme. */
const THEME_RANGES = {
  outline: [0, 6],
  glow: [0, 3],
  bg_opacity: [0, 100],
  scale: [50, 200],
  sung_scale: [50, 200],
  sung_max_visible: [0, 999],
} as const;

type NumericField = keyof typeof THEME_RANGES;

/**
 * A stored theme laid over the default field by field; fields the theme lacks pass through. A
 * stored field of the wrong type reads as the default, a number as the nearest whole number in
 * its range: a value the core refuses would stay stored and refuse every later change.
 */
export function themeOver(stored: unknown): OverlayTheme {
  if (!stored || typeof stored !== "object" || Array.isArray(stored)) return { ...DEFAULT_THEME };
  const theme: Record<string, unknown> = { ...DEFAULT_THEME, ...stored };
  for (const [field, fallback] of Object.entries(DEFAULT_THEME)) {
    const value = theme[field];
    if (
      typeof value !== typeof fallback ||
      (typeof value === "number" && !Number.isFinite(value))
    ) {
      theme[field] = fallback;
    } else if (typeof value === "number") {
      const [min, max] = THEME_RANGES[field as NumericField];
      theme[field] = Math.min(max, Math.max(min, Math.round(value)));
    }
  }
  return isTheme(theme) ? theme : { ...DEFAULT_THEME };
}

/** Whether every field of a theme holds a value of its default's type. */
function isTheme(value: Record<string, unknown>): value is OverlayTheme & Record<string, unknown> {
  return Object.entries(DEFAULT_THEME).every(
    ([field, fallback]) => typeof value[field] === typeof fallback,
  );
}

/** The overlay URL with the groups that are switched off appended as "hide=…". */
export function withHideList(
  url: string | null,
  show: { showPlayed: boolean; showNext: boolean; showUpcoming: boolean },
): string | null {
  if (!url) return null;
  const hidden = [
    show.showPlayed ? null : "played",
    show.showNext ? null : "next",
    show.showUpcoming ? null : "upcoming",
  ].filter((name): name is string => name !== null);
  if (hidden.length === 0) return url;
  return `${url}${url.includes("?") ? "&" : "?"}hide=${hidden.join(",")}`;
}

/**
 * A number typed into a theme box: rounded to a whole number first, since the core takes whole
 * numbers only (a refused theme would stay stored and refuse every later change), then held to
 * the slider's range. An empty box reads as 0; a text that is no number gives null (ignored).
 */
export function themeNumber(text: string, min: number, max: number): number | null {
  const value = text.trim() === "" ? 0 : Number(text);
  if (!Number.isFinite(value)) return null;
  return Math.min(max, Math.max(min, Math.round(value)));
}

export interface ThemePreset {
  id: string;
  template: string;
  theme: OverlayTheme;
}

const preset = (
  id: string,
  template: string,
  fields: Pick<
    OverlayTheme,
    "accent" | "font" | "outline" | "glow" | "animation" | "scale" | "uppercase"
  >,
): ThemePreset => ({ id, template, theme: { ...DEFAULT_THEME, ...fields, preset: id } });

export const OVERLAY_THEME_PRESETS: readonly ThemePreset[] = [
  preset("default", "simple-white-a", {
    accent: "",
    font: "gothic",
    outline: 0,
    glow: 0,
    animation: "fade",
    scale: 100,
    uppercase: true,
  }),
  preset("neon", "neon", {
    accent: "#ff3ca6",
    font: "gothic",
    outline: 1,
    glow: 3,
    animation: "pop",
    scale: 110,
    uppercase: true,
  }),
  preset("aurora", "aurora", {
    accent: "#ffd86b",
    font: "rounded",
    outline: 0,
    glow: 2,
    animation: "fade",
    scale: 106,
    uppercase: true,
  }),
  preset("sakura", "sakura", {
    accent: "#ff8fb3",
    font: "rounded",
    outline: 0,
    glow: 1,
    animation: "pop",
    scale: 100,
    uppercase: false,
  }),
  preset("mono", "simple-black-a", {
    accent: "#222222",
    font: "mincho",
    outline: 0,
    glow: 0,
    animation: "slide",
    scale: 100,
    uppercase: true,
  }),
  preset("pop", "kadomaru", {
    accent: "#ff5d00",
    font: "pop",
    outline: 2,
    glow: 1,
    animation: "pop",
    scale: 110,
    uppercase: false,
  }),
];

export const FONT_CHOICES = ["gothic", "rounded", "mincho", "pop", "custom"] as const;
export { FONT_SUGGESTIONS } from "./fontNames";
export const ANIMATION_CHOICES = ["none", "slide", "fade", "pop", "type"] as const;

/** Each template's own caption when the translation lacks one: its Japanese text. */
export const TEMPLATE_LABELS = (
  overlayTexts.ja.settings as { overlay: { templateLabels: Record<string, string> } }
).overlay.templateLabels;
