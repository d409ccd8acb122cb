import { readdirSync, readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { describe, expect, it } from "vitest";

// The dark theme is a block of overrides in the sheet; this reads the sheet's own rules, selector
// by selector, so that a lost or mistyped override shows up here rather than as a white card.
const HERE = dirname(new URL(import.meta.url).pathname);
const SHEET = ["styles.css", "dark.css"]
  .map((file) => readFileSync(join(HERE, file), "utf8"))
  .join("\n");
const DARK = 'html[data-theme="dark"]';

function declarationsFor(className: string): string {
  const selector = `${DARK} .${className.replace("/", "\\/")}`;
  const rule = SHEET.split("}").find((block) =>
    block
      .split("{")[0]
      ?.split(",")
      .some((part) => part.trim() === selector),
  );
  return rule?.split("{")[1]?.trim() ?? "";
}

describe("dark theme overrides", () => {
  it.each([
    ["bg-white", "background-color: var(--color-surface);"],
    ["bg-white/40", "color-mix(in oklab, var(--color-surface) 40%, transparent)"],
    ["bg-slate-50/30", "color-mix(in oklab, #12161d 30%, transparent)"],
    ["bg-amber-50", "color-mix(in oklab, var(--color-amber-500) 20%, var(--color-surface))"],
    ["bg-cyan-200/70", "color-mix(in oklab, var(--color-cyan-500) 20%, var(--color-surface))"],
    ["text-amber-700", "color: var(--color-amber-400);"],
    ["text-red-600", "color: var(--color-red-400);"],
    ["text-slate-500", "color: #97a2b0;"],
    ["border-slate-300", "border-color: #3a4252;"],
    ["border-white/5", "border-color: #ffffff0f;"],
  ])("repaints %s", (className, expected) => {
    expect(declarationsFor(className)).toContain(expected);
  });

  it("re-points the tokens and the document's colour scheme", () => {
    const tokens = SHEET.slice(SHEET.indexOf(`${DARK} {`)).split("}")[0];
    expect(tokens).toContain("color-scheme: dark;");
    expect(tokens).toContain("--color-surface: #171c26;");
    expect(tokens).toContain("--color-background: #0d1117;");
  });

  it("keys the dark: variant on the page's attribute, not on the system's preference", () => {
    expect(SHEET).toMatch(
      /@custom-variant dark \(&:where\(\[data-theme="dark"\], \[data-theme="dark"\] \*\)\);/,
    );
  });

  it("lists the Linux Japanese face before the generic family", () => {
    expect(SHEET).toMatch(/--font-sans: "Noto Sans JP", "Noto Sans CJK JP", .*sans-serif;/);
  });
});

// WCAG relative luminance and contrast of two sRGB colours written as #rrggbb.
function luminance(hex: string): number {
  const channels = [1, 3, 5].map((at) => Number.parseInt(hex.slice(at, at + 2), 16) / 255);
  const [r = 0, g = 0, b = 0] = channels.map((c) =>
    c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4,
  );
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

function contrast(a: string, b: string): number {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return ((light ?? 0) + 0.05) / ((dark ?? 0) + 0.05);
}

/** `share` of `top` laid over `ground`, as #rrggbb. */
function tint(top: string, share: number, ground: string): string {
  const mixed = [1, 3, 5].map((at) => {
    const channel = (hex: string) => Number.parseInt(hex.slice(at, at + 2), 16);
    return Math.round(channel(top) * share + channel(ground) * (1 - share));
  });
  return `#${mixed.map((c) => c.toString(16).padStart(2, "0")).join("")}`;
}

function tokensOf(block: string): Record<string, string> {
  const entries = [...block.matchAll(/--color-([a-z0-9-]+):\s*(#[0-9a-f]{3,6});/g)].map(
    ([, name = "", value = ""]) => [
      name,
      value.length === 4 ? `#${[...value.slice(1)].map((c) => c + c).join("")}` : value,
    ],
  );
  return Object.fromEntries(entries);
}

const LIGHT = tokensOf(SHEET.slice(SHEET.indexOf("@theme {")).split("}")[0] ?? "");
const DARK_TOKENS = {
  ...LIGHT,
  ...tokensOf(SHEET.slice(SHEET.indexOf(`${DARK} {`)).split("}")[0] ?? ""),
};
const fill = (className: string) =>
  declarationsFor(className).match(/background-color: (#[0-9a-f]{6})/)?.[1] ?? "";

describe("text contrast", () => {
  const WHITE = "#ffffff";
  const pairs = (t: Record<string, string>, fills: Record<string, string>) => {
    const at = (name: string) => t[name] ?? "";
    return [
      ["text on background", at("text"), at("background")],
      ["text on surface", at("text"), at("surface")],
      ["muted text on background", at("text-muted"), at("background")],
      ["muted text on surface", at("text-muted"), at("surface")],
      ["cyan text on surface", at("primary"), at("surface")],
      ["cyan text on background", at("primary"), at("background")],
      ["cyan text on its pill", at("primary"), tint(at("primary"), 0.15, at("surface"))],
      ["red text on surface", at("accent"), at("surface")],
      ["white on the cyan fill", WHITE, fills.primary ?? at("primary")],
      ["white on the cyan hover fill", WHITE, fills.hover ?? at("primary-hover")],
      ["white on the red fill", WHITE, fills.accent ?? at("accent")],
      ["white on the green fill", WHITE, fills.success ?? at("success")],
    ] as const;
  };

  it.each([
    ...pairs(LIGHT, {}).map((pair) => ["light", ...pair] as const),
    ...pairs(DARK_TOKENS, {
      primary: fill("bg-primary"),
      hover: fill("hover\\:bg-primary-hover:hover"),
      accent: fill("bg-accent"),
      success: fill("bg-success"),
    }).map((pair) => ["dark", ...pair] as const),
    ["light", "faint slate text on surface", LIGHT["slate-400"], LIGHT.surface] as const,
    [
      "dark",
      "faint slate text on surface",
      colourOf("text-slate-400"),
      DARK_TOKENS.surface,
    ] as const,
  ])("%s theme: %s reads at 4.5:1 or better", (_theme, _pair, fore, ground) => {
    expect(contrast(fore ?? "", ground ?? "")).toBeGreaterThanOrEqual(4.5);
  });
});

function colourOf(className: string): string {
  return declarationsFor(className).match(/color: (#[0-9a-f]{6})/)?.[1] ?? "";
}

describe("text size", () => {
  const SRC = join(HERE, "../..");
  const files = (dir: string): string[] =>
    readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
      const path = join(dir, entry.name);
      if (entry.isDirectory()) return files(path);
      return /\.tsx$/.test(entry.name) && !entry.name.includes(".test.") ? [path] : [];
    });

  it("sets no text in the page below 11 px", () => {
    const tooSmall = files(SRC).flatMap((file) =>
      [...readFileSync(file, "utf8").matchAll(/text-\[(\d+(?:\.\d+)?)px\]/g)]
        .filter(([, px]) => Number(px) < 11)
        .map(([match]) => `${file.slice(SRC.length + 1)}: ${match}`),
    );
    expect(tooSmall).toEqual([]);
  });
});
