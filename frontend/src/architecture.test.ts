import { readdirSync, readFileSync } from "node:fs";
import { dirname, join, relative, resolve } from "node:path";
import { describe, expect, it } from "vitest";

// Imports flow shared → features → app. A feature may reach another feature only through that
// feature's public index or its store, never its components or texts.

const SRC = dirname(new URL(import.meta.url).pathname);

function sourceFiles(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return sourceFiles(path);
    return /\.tsx?$/.test(entry.name) && !/\.test\.tsx?$/.test(entry.name) ? [path] : [];
  });
}

// `import … from "x"`, `export … from "x"`, `import "x"` and `import("x")`, the last anywhere
// in a line (a lazy import sits in an expression).
const IMPORT =
  /^\s*(?:import|export)\b[^"';]*?from\s+["']([^"']+)["']|^\s*import\s+["']([^"']+)["']|\bimport\(\s*["'`]([^"'`]+)["'`]\s*\)/gm;

/** Each specifier that a module's text imports, as written. */
function specifiersOf(text: string): string[] {
  return [...text.matchAll(IMPORT)].map((m) => m[1] ?? m[2] ?? m[3] ?? "");
}

/** Each import of a file as a path below src, such as "features/appearance/store". */
function importsOf(file: string): string[] {
  const text = readFileSync(file, "utf8");
  return specifiersOf(text).flatMap((spec) => {
    if (spec.startsWith("@/")) return [spec.slice(2)];
    if (spec.startsWith(".")) return [relative(SRC, resolve(dirname(file), spec))];
    return [];
  });
}

function violation(from: string, to: string): string | null {
  const [fromLayer, fromFeature] = from.split("/");
  const [toLayer, toFeature, toModule] = to.split("/");
  if (fromLayer === "shared" && toLayer !== "shared") return "shared imports only shared";
  if (fromLayer === "features" && toLayer === "app") return "features never import app";
  if (fromLayer === "features" && toLayer === "features" && fromFeature !== toFeature) {
    const publicIndex = toModule === undefined || toModule === "index";
    if (!publicIndex && !toModule.startsWith("store"))
      return "features meet only through their index or their stores";
  }
  return null;
}

describe("import direction", () => {
  it("holds for every source file", () => {
    const faults = sourceFiles(SRC).flatMap((file) => {
      const from = relative(SRC, file);
      return importsOf(file).flatMap((to) => {
        const why = violation(from, to);
        return why ? [`${from} → ${to}: ${why}`] : [];
      });
    });
    expect(faults).toEqual([]);
  });

  it("reads every form of import", () => {
    const text = [
      'import { a } from "@/shared/a";',
      'import type { B } from "./b";',
      'export * from "@/features/c/store";',
      'import "./styles.css";',
      'const lazy = () => import("@/features/d/lifelog");',
      '  const log = await import( "@/app/e" );',
      "// a comment that says import is done, from memory",
    ].join("\n");
    expect(specifiersOf(text)).toEqual([
      "@/shared/a",
      "./b",
      "@/features/c/store",
      "./styles.css",
      "@/features/d/lifelog",
      "@/app/e",
    ]);
  });

  it("catches the faults it is there for", () => {
    expect(violation("shared/ui/x.ts", "features/appearance/store")).not.toBeNull();
    expect(violation("features/a/View.tsx", "app/App")).not.toBeNull();
    expect(violation("features/a/View.tsx", "features/b/Panel")).not.toBeNull();
    expect(violation("features/a/View.tsx", "features/b/store")).toBeNull();
    expect(violation("features/a/View.tsx", "features/b")).toBeNull();
  });
});
