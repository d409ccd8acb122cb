import { readdirSync, readFileSync } from "node:fs";
import { dirname, join, relative, resolve } from "node:path";
import ts from "typescript";
import { describe, expect, it } from "vitest";

// Imports flow shared → features → app. A feature may reach another feature only through that
// feature's public index or its store, never its components or texts. A component does one part
// of the screen: past 100 lines it holds parts of its own (a step, a row, a toolbar, a section of a
// form) that want their names.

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

// No file imports itself through others, type imports included: a cycle leaves its files' order
// of loading to chance and makes each part of it unreadable without the rest. Nor do features
// import one another in a ring: two features that need each other share something that belongs
// to `shared/`, or one of them hands the other an action.

/** The file below src that a specifier of `from` names, if it names one. */
function targetOf(from: string, spec: string, known: Set<string>): string | null {
  const path = spec.startsWith("@/")
    ? spec.slice(2)
    : spec.startsWith(".")
      ? relative(SRC, resolve(dirname(join(SRC, from)), spec))
      : null;
  if (path === null) return null;
  const candidates = [path, `${path}.ts`, `${path}.tsx`, `${path}/index.ts`, `${path}/index.tsx`];
  return candidates.find((candidate) => known.has(candidate)) ?? null;
}

/** What each file imports, as files below src. */
function importGraph(texts: Map<string, string>): Map<string, string[]> {
  const known = new Set(texts.keys());
  return new Map(
    [...texts].map(([from, text]) => [
      from,
      specifiersOf(text).flatMap((spec) => targetOf(from, spec, known) ?? []),
    ]),
  );
}

/** The rings of `graph`: each set of two or more nodes that reach one another, sorted. */
function cycles(graph: Map<string, Iterable<string>>): string[][] {
  // Tarjan's strongly connected components.
  const index = new Map<string, number>();
  const low = new Map<string, number>();
  const stack: string[] = [];
  const found: string[][] = [];
  const visit = (node: string) => {
    index.set(node, index.size);
    low.set(node, index.get(node) ?? 0);
    stack.push(node);
    for (const next of graph.get(node) ?? []) {
      if (!index.has(next)) {
        visit(next);
        low.set(node, Math.min(low.get(node) ?? 0, low.get(next) ?? 0));
      } else if (stack.includes(next)) {
        low.set(node, Math.min(low.get(node) ?? 0, index.get(next) ?? 0));
      }
    }
    if (low.get(node) !== index.get(node)) return;
    const ring = stack.splice(stack.indexOf(node));
    if (ring.length > 1) found.push(ring.sort());
  };
  for (const node of graph.keys()) if (!index.has(node)) visit(node);
  return found.sort((a, b) => (a[0] ?? "").localeCompare(b[0] ?? ""));
}

/** Which features each feature imports. */
function featureGraph(graph: Map<string, string[]>): Map<string, Set<string>> {
  const features = new Map<string, Set<string>>();
  for (const [from, targets] of graph) {
    const feature = featureOf(from);
    if (feature === null) continue;
    const reached = features.get(feature) ?? new Set<string>();
    for (const to of targets) {
      const other = featureOf(to);
      if (other !== null && other !== feature) reached.add(other);
    }
    features.set(feature, reached);
  }
  return features;
}

describe("import cycles", () => {
  const texts = new Map(
    sourceFiles(SRC).map((file) => [relative(SRC, file), readFileSync(file, "utf8")]),
  );
  const graph = importGraph(texts);

  it("no file imports itself through others", () => {
    expect(cycles(graph).map((ring) => ring.join(" ↔ "))).toEqual([]);
  });

  it("no features import one another in a ring", () => {
    expect(cycles(featureGraph(graph)).map((ring) => ring.join(" ↔ "))).toEqual([]);
  });

  it("catches the faults it is there for", () => {
    const fixture = new Map([
      ["features/a/store/types.ts", 'import type { BSlice } from "./b";'],
      ["features/a/store/b.ts", 'import type { Slice } from "./types";'],
      ["features/a/store/index.ts", 'export * from "./types";'],
      [
        "features/a/Panel.tsx",
        'import { x } from "@/features/b";\nimport { y } from "../a/store";',
      ],
      ["features/b/index.ts", 'export { x } from "./x";'],
      ["features/b/x.ts", 'import { useAStore } from "@/features/a/store";'],
      ["features/c/c.ts", 'import { x } from "@/features/b";\nimport "@/shared/s";'],
      ["shared/s.ts", 'const lazy = () => import("./t");'],
      ["shared/t.ts", 'import { s } from "@/shared/s";'],
    ]);
    const fixtureGraph = importGraph(fixture);
    expect(cycles(fixtureGraph)).toEqual([
      ["features/a/store/b.ts", "features/a/store/types.ts"],
      ["shared/s.ts", "shared/t.ts"],
    ]);
    expect(cycles(featureGraph(fixtureGraph))).toEqual([["a", "b"]]);
  });
});

// A feature reaches another feature's store only through what that store hands out: its hook
// with a selector in a component, and the actions and readings its module exports. Reaching the
// state outside React (`getState`, `setState`, `subscribe`) ties a feature to another's fields.
// The frame may also call a store's action through `getState()`, and do nothing else with it.

const NAMED_IMPORT = /import\s*(?:type\s+)?\{([^}]*)\}\s*from\s*["']([^"']+)["']/g;
const PRIVATE_USE = /(?<![\w$])(_[A-Za-z]\w*)\b/g;
const ACTION_CALL = /^\s*\(\s*\)\s*\.\s*\w+\s*\(/;
const PRIVATE_DECLARATION = /(?:^|[\s{,])(_[A-Za-z]\w*)\??\s*:/gm;

const featureOf = (path: string) =>
  path.startsWith("features/") ? (path.split("/")[1] ?? null) : null;

/** The store hooks a file imports from features other than its own. */
function foreignStores(from: string, text: string): Set<string> {
  const hooks = new Set<string>();
  for (const [, names = "", spec = ""] of text.matchAll(NAMED_IMPORT)) {
    const to = spec.startsWith("@/")
      ? spec.slice(2)
      : spec.startsWith(".")
        ? relative(SRC, resolve(dirname(join(SRC, from)), spec))
        : "";
    const owner = featureOf(to);
    if (owner === null || owner === featureOf(from)) continue;
    for (const name of names.split(",")) {
      const local =
        name
          .trim()
          .split(/\s+as\s+/)
          .pop() ?? "";
      if (/^use\w*Store$/.test(local)) hooks.add(local);
    }
  }
  return hooks;
}

// A store bound to another name (`const audio = useAudioStore`) is reached through that name.
const ALIAS = /\b(?:const|let|var)\s+([A-Za-z_$][\w$]*)\s*=\s*(use\w*Store)\s*[;,\n]/g;

/** Each reach of a file into another feature's store state. */
function storeReaches(from: string, text: string): string[] {
  const frame = from.startsWith("app/");
  if (featureOf(from) === null && !frame) return [];
  const hooks = foreignStores(from, text);
  for (const [, alias = "", hook = ""] of text.matchAll(ALIAS))
    if (hooks.has(hook)) hooks.add(alias);
  const reach = /(?<![\w$.])([A-Za-z_$][\w$]*)\s*\.\s*(getState|setState|subscribe)\b/g;
  return [...text.matchAll(reach)]
    .filter(([, hook = ""]) => hooks.has(hook))
    .filter((m) => {
      const after = text.slice((m.index ?? 0) + m[0].length);
      return !(frame && m[2] === "getState" && ACTION_CALL.test(after));
    })
    .map(([, hook, call]) => `${from}: ${hook}.${call}`);
}

/** The private members (named with a leading "_") that each feature declares. */
function privatesByFeature(files: string[]): Map<string, string> {
  const owner = new Map<string, string>();
  for (const file of files) {
    const feature = featureOf(relative(SRC, file));
    if (feature === null) continue;
    for (const [, name = ""] of readFileSync(file, "utf8").matchAll(PRIVATE_DECLARATION))
      if (!owner.has(name)) owner.set(name, feature);
  }
  return owner;
}

/** Each use of another feature's private member. */
function privateUses(from: string, text: string, owners: Map<string, string>): string[] {
  return [...text.matchAll(PRIVATE_USE)].flatMap(([, name = ""]) => {
    const owner = owners.get(name);
    return owner !== undefined && owner !== featureOf(from) ? [`${from}: ${name} of ${owner}`] : [];
  });
}

describe("features meet through public store actions", () => {
  const files = sourceFiles(SRC);

  it("holds for every source file", () => {
    const owners = privatesByFeature(files);
    const faults = files.flatMap((file) => {
      const from = relative(SRC, file);
      const text = readFileSync(file, "utf8");
      return [...storeReaches(from, text), ...privateUses(from, text, owners)];
    });
    expect(faults).toEqual([]);
  });

  it("catches the faults it is there for", () => {
    const reaching = [
      'import { useAudioStore } from "@/features/audio/store";',
      'import { useBgmStore as bgm } from "../bgm/store";',
      'import { useTonalisStore } from "./store";',
      "const phase = useAudioStore.getState().livePhase;",
      "useAudioStore\n  .setState({ vst3Scanning: true });",
      "useAudioStore.subscribe(() => {});",
      "const shown = useAudioStore((s) => s.livePhase);",
      "useTonalisStore.getState().reset();",
    ].join("\n");
    expect(storeReaches("features/analysis/a.ts", reaching)).toEqual([
      "features/analysis/a.ts: useAudioStore.getState",
      "features/analysis/a.ts: useAudioStore.setState",
      "features/analysis/a.ts: useAudioStore.subscribe",
    ]);
    expect(storeReaches("features/audio/b.ts", reaching)).toEqual([]);

    const framing = [
      'import { useAudioStore } from "@/features/audio/store";',
      "void useAudioStore.getState().restoreSession();",
      "void useAudioStore\n  .getState()\n  .flushSession();",
      "const phase = useAudioStore.getState().livePhase;",
      "const { setMute } = useAudioStore.getState();",
    ].join("\n");
    expect(storeReaches("app/boot/e.ts", framing)).toEqual([
      "app/boot/e.ts: useAudioStore.getState",
      "app/boot/e.ts: useAudioStore.getState",
    ]);

    const aliased = [
      'import { useAudioStore } from "@/features/audio/store";',
      "const audio = useAudioStore;",
      "const s = audio.getState();",
      "audio.setState({ sessionState });",
      "void audio.getState().flushSession();",
      "const other = { getState: () => 1 };",
      "other.getState();",
    ].join("\n");
    expect(storeReaches("app/boot/g.ts", aliased)).toEqual([
      "app/boot/g.ts: audio.getState",
      "app/boot/g.ts: audio.setState",
    ]);
    expect(storeReaches("features/setlist/h.ts", aliased)).toHaveLength(3);

    const owners = new Map([["_syncEffectBypass", "audio"]]);
    const calling = "void audio._syncEffectBypass();\nstore.setState({ _syncEffectBypass: null });";
    expect(privateUses("features/effects/c.ts", calling, owners)).toEqual([
      "features/effects/c.ts: _syncEffectBypass of audio",
      "features/effects/c.ts: _syncEffectBypass of audio",
    ]);
    expect(privateUses("app/boot/f.ts", calling, owners)).toHaveLength(2);
    expect(privateUses("features/audio/d.ts", calling, owners)).toEqual([]);
  });
});

const MAX_LINES = 100;

// Calls that wrap a component and hand back one: `memo(function Row …)`, `forwardRef((p, ref) => …)`.
const WRAPPERS = new Set(["memo", "forwardRef"]);

const isWrapper = (call: ts.CallExpression) => {
  const callee = call.expression;
  const name = ts.isPropertyAccessExpression(callee) ? callee.name : callee;
  return ts.isIdentifier(name) && WRAPPERS.has(name.text);
};

/** A function's own name, else that of the variable it is bound to, through any wrappers. */
function nameOf(fn: ts.FunctionLikeDeclaration): string | null {
  if (fn.name && ts.isIdentifier(fn.name)) return fn.name.text;
  let at: ts.Node = fn.parent;
  while (ts.isParenthesizedExpression(at) || (ts.isCallExpression(at) && isWrapper(at)))
    at = at.parent;
  return ts.isVariableDeclaration(at) && ts.isIdentifier(at.name) ? at.name.text : null;
}

/** Each function with a capitalised name in the text, and how many lines it spans. */
function componentLengths(fileName: string, text: string): [string, number][] {
  const source = ts.createSourceFile(fileName, text, ts.ScriptTarget.Latest, true);
  const found: [string, number][] = [];
  const lineOf = (at: number) => source.getLineAndCharacterOfPosition(at).line;
  const visit = (node: ts.Node) => {
    if (
      ts.isFunctionDeclaration(node) ||
      ts.isFunctionExpression(node) ||
      ts.isArrowFunction(node)
    ) {
      const name = nameOf(node);
      if (name && /^[A-Z]/.test(name))
        found.push([name, lineOf(node.getEnd()) - lineOf(node.getStart(source)) + 1]);
    }
    ts.forEachChild(node, visit);
  };
  visit(source);
  return found;
}

describe("component size", () => {
  it(`keeps every component within ${MAX_LINES} lines`, () => {
    const long = sourceFiles(SRC)
      .filter((file) => file.endsWith(".tsx"))
      .flatMap((file) =>
        componentLengths(file, readFileSync(file, "utf8"))
          .filter(([, lines]) => lines > MAX_LINES)
          .map(([name, lines]) => `${relative(SRC, file)}: ${name} has ${lines} lines`),
      );
    expect(long).toEqual([]);
  });

  it("measures declared, arrow, nested and wrapped components, and only those", () => {
    const body = (n: number) => Array.from({ length: n }, (_, i) => `  const a${i} = ${i};`);
    const text = [
      "export function Declared() {",
      "  return null;",
      "}",
      "const Arrow = () => {",
      ...body(3),
      "  const Inner = function () {",
      "    return null;",
      "  };",
      "  return null;",
      "};",
      "function helper() {",
      "  return 1;",
      "}",
      "export const Row = memo(function Row() {",
      ...body(2),
      "});",
      "const Field = React.forwardRef<HTMLInputElement>((props, ref) => {",
      "  return null;",
      "});",
      "const Cell = memo(",
      "  () => null,",
      ");",
      "const Wrapped = memo(forwardRef(function () {",
      "  return null;",
      "}));",
      "const handlers = [1].map(() => 2);",
    ].join("\n");
    expect(componentLengths("x.tsx", text)).toEqual([
      ["Declared", 3],
      ["Arrow", 9],
      ["Inner", 3],
      ["Row", 4],
      ["Field", 3],
      ["Cell", 1],
      ["Wrapped", 3],
    ]);
  });
});
