import type { CSSProperties } from "react";
import type { OverlayTheme } from "@/shared/ipc/records";

interface Palette {
  background: string;
  text: string;
  accent: string;
}

const DEFAULT_PALETTE: Palette = {
  background: "rgba(255,255,255,0.95)",
  text: "#1a1a1a",
  accent: "#ff5577",
};

const PALETTES: Record<string, Palette> = {
  "simple-white-a": DEFAULT_PALETTE,
  "simple-white-b": { background: "#ffffff", text: "#1a1a1a", accent: "#d63864" },
  "simple-black-a": { background: "rgba(20,20,24,0.95)", text: "#f0f0f0", accent: "#ffd166" },
  "simple-black-b": { background: "#0c0c10", text: "#f0f0f0", accent: "#ffe066" },
  mini: { background: "rgba(28,28,32,0.92)", text: "#ffffff", accent: "#ff6b9d" },
  "text-only": { background: "#2b2b33", text: "#ffffff", accent: "#ffffff" },
  label: { background: "#2b2b33", text: "#ffffff", accent: "#ff6b9d" },
  ranking: { background: "rgba(0,0,0,0.82)", text: "#ffffff", accent: "#ffd54a" },
  kadomaru: { background: "#ffffff", text: "#2a2a2e", accent: "#f06292" },
  shirowaku: { background: "rgba(0,0,0,0.6)", text: "#ffffff", accent: "#ffffff" },
  neon: { background: "rgba(10,12,24,0.9)", text: "#e8ecff", accent: "#ff3ca6" },
  aurora: {
    background: "linear-gradient(120deg,#6a3dd1,#c04bc0,#3d7bd1,#3dd1a8)",
    text: "#ffffff",
    accent: "#ffd86b",
  },
  sakura: { background: "rgba(255,244,248,0.97)", text: "#6b3a4b", accent: "#ff8fb3" },
};

const GOTHIC = '"Noto Sans JP", "Yu Gothic UI", "Meiryo", sans-serif';
const FAMILIES: Record<string, string> = {
  gothic: GOTHIC,
  rounded: '"Rounded Mplus 1c", "BIZ UDPGothic", "Meiryo", sans-serif',
  mincho: '"Yu Mincho", "Hiragino Mincho ProN", "Noto Serif JP", serif',
  pop: '"Yusei Magic", "Comic Sans MS", cursive',
};

export const paletteOf = (template: string): Palette => PALETTES[template] ?? DEFAULT_PALETTE;

/** The family list of a font value; a custom family goes first, cleaned of quotes and semicolons. */
export function previewFont(font: string): string {
  if (font.startsWith("custom:")) {
    const family = font
      .slice(7)
      .trim()
      .replace(/["\\;]/g, "");
    return family ? `"${family}", ${GOTHIC}` : GOTHIC;
  }
  return FAMILIES[font] ?? GOTHIC;
}

const GLOW_BLURS: readonly (readonly number[])[] = [[], [6, 10], [6, 14, 22], [8, 18, 30, 48]];

export function glowShadow(glow: number, accent: string): string {
  const blurs = GLOW_BLURS[Math.max(0, Math.min(3, Math.trunc(glow) || 0))] ?? [];
  return blurs.length === 0 ? "none" : blurs.map((blur) => `0 0 ${blur}px ${accent}`).join(", ");
}

export function previewAnimation(animation: string): string {
  if (animation === "none") return "none";
  const name = animation === "slide" ? "ovp-slide" : animation === "pop" ? "ovp-pop" : "ovp-fade";
  return `${name} ${animation === "pop" ? 0.55 : 0.5}s cubic-bezier(0.2, 0.7, 0.2, 1) both`;
}

/** The sample title's style: size, stroke under the fill, glow and entry animation. */
export function titleStyle(theme: OverlayTheme, palette: Palette): CSSProperties {
  const accent = theme.accent || palette.accent;
  const factor = Math.min(200, Math.max(50, theme.scale)) / 100;
  return {
    fontWeight: 800,
    color: palette.text,
    fontSize: `${22 * factor}px`,
    lineHeight: 1.25,
    WebkitTextStroke: theme.outline > 0 ? `${theme.outline}px rgba(0,0,0,0.85)` : undefined,
    paintOrder: "stroke fill",
    textShadow: glowShadow(theme.glow, accent),
    animation: previewAnimation(theme.animation),
    // The pop grows from where the text starts, not into the frame's padding.
    transformOrigin: "left center",
  };
}
