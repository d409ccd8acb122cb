import { readFileSync } from "node:fs";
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
