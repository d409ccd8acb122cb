import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, relative } from "node:path";
import ts from "typescript";
import { describe, expect, it } from "vitest";
import { NAMESPACES, type Namespace, type TextTree } from "@/shared/i18n/texts";
import { TEXT_TABLES } from "./textTables";

// Every text key that the page's code names must exist in every language's table: a missing one
// shows its key path on screen, in one language or in all of them.

const SRC = join(dirname(new URL(import.meta.url).pathname), "..");

function sourceFiles(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return sourceFiles(path);
    return /\.tsx?$/.test(entry.name) && !/\.test\.tsx?$/.test(entry.name) ? [path] : [];
  });
}

/** One key as the code names it: whole, or only the fixed part before a `${…}`. */
interface KeyUse {
  key: string;
  namespace: Namespace | null; // null: the function's namespace is not known in this file
  partial: boolean;
}

const QUOTED = String.raw`(?:"([^"\n]*)"|'([^'\n]*)'|\x60([^\x60\n]*)\x60)`;

/** A key that a call computes, as `use` takes it: whole, or a template's text up to its first `${`. */
interface Computed {
  name: string;
  at: number;
  literal: string;
  templated: boolean;
}

/**
 * The keys that calls of `names` compute in `source`. Without a type checker, the string literals
 * a condition chooses between (`t(on ? "a.on" : "a.off")`); with one, every key that the
 * argument's type allows: its string literals, and the fixed start of a template type such as
 * `effects.knob.${string}`. A computed key whose type allows any text is `open`: it names no
 * declared set of keys, so no check can find it in the tables.
 */
function computedKeys(
  source: ts.SourceFile,
  names: Set<string>,
  checker?: ts.TypeChecker,
): { computed: Computed[]; open: string[] } {
  const computed: Computed[] = [];
  const open: string[] = [];
  const branches = (node: ts.Expression): ts.Expression[] => {
    if (ts.isParenthesizedExpression(node)) return branches(node.expression);
    if (ts.isConditionalExpression(node))
      return [...branches(node.whenTrue), ...branches(node.whenFalse)];
    return [node];
  };
  const fromType = (name: string, at: number, argument: ts.Expression, c: ts.TypeChecker) => {
    const type = c.getTypeAtLocation(argument);
    for (const part of type.isUnion() ? type.types : [type]) {
      if (part.isStringLiteral())
        computed.push({ name, at, literal: part.value, templated: false });
      else if (part.flags & ts.TypeFlags.TemplateLiteral) {
        const head = (part as ts.TemplateLiteralType).texts[0] ?? "";
        computed.push({ name, at, literal: `${head}\${`, templated: true });
      } else {
        open.push(`${name}(${argument.getText(source)})`);
        return;
      }
    }
  };
  const visit = (node: ts.Node) => {
    if (
      ts.isCallExpression(node) &&
      ts.isIdentifier(node.expression) &&
      names.has(node.expression.text) &&
      node.arguments[0] !== undefined
    ) {
      const [argument] = node.arguments;
      const name = node.expression.text;
      const at = node.getStart(source);
      const literal = ts.isStringLiteral(argument) || ts.isTemplateLiteral(argument);
      if (!literal && checker) fromType(name, at, argument, checker);
      else if (ts.isConditionalExpression(argument)) {
        for (const branch of branches(argument))
          if (ts.isStringLiteral(branch) || ts.isNoSubstitutionTemplateLiteral(branch))
            computed.push({ name, at, literal: branch.text, templated: false });
      }
    }
    ts.forEachChild(node, visit);
  };
  visit(source);
  return { computed, open };
}

/**
 * The keys used in one file's text: calls of the names bound by `useTranslation(ns)` (`t`, or an
 * alias as in `{ t: common }`), of a `t` passed in, and of `translate("ns:key")`; a key written
 * out, the fixed part of a template, or each key that a condition chooses between.
 */
function keysUsed(text: string, source?: ts.SourceFile, checker?: ts.TypeChecker): KeyUse[] {
  const bindings = [
    ...text.matchAll(/\{([^{}]*)\}\s*=\s*useTranslation\(\s*["'](\w+)["']\s*\)/g),
  ].flatMap((m) => {
    const t = /(?:^|,)\s*t\s*(?::\s*(\w+))?\s*(?:,|$)/.exec(m[1] ?? "");
    return t ? [{ at: m.index ?? 0, name: t[1] ?? "t", namespace: m[2] as Namespace }] : [];
  });
  const names = new Set(["t", ...bindings.map((b) => b.name)]);
  const uses: KeyUse[] = [];
  const use = (name: string, at: number, literal: string, templated: boolean) => {
    let key = templated ? literal.slice(0, literal.indexOf("${")) : literal;
    if (templated) key = key.slice(0, key.lastIndexOf(".") + 1).replace(/\.$/, "");
    let namespace: Namespace | null = name === "translate" ? "common" : null;
    if (name !== "translate") {
      // The nearest binding above the call of the same name; else the file's only namespace.
      const above = bindings.filter((b) => b.name === name && b.at < at).pop();
      const spaces = new Set(bindings.filter((b) => b.name === name).map((b) => b.namespace));
      namespace = above?.namespace ?? (spaces.size === 1 ? [...spaces][0] : null) ?? null;
    }
    const colon = key.indexOf(":");
    if (colon > 0 && (NAMESPACES as readonly string[]).includes(key.slice(0, colon))) {
      namespace = key.slice(0, colon) as Namespace;
      key = key.slice(colon + 1);
    }
    if (templated && key === "") return;
    uses.push({ key, namespace, partial: templated });
  };
  for (const name of [...names, "translate"]) {
    const call = new RegExp(String.raw`(?<![\w.])${name}\(\s*${QUOTED}`, "g");
    for (const m of text.matchAll(call)) {
      const literal = m[1] ?? m[2] ?? m[3] ?? "";
      use(name, m.index ?? 0, literal, m[3] !== undefined && literal.includes("${"));
    }
  }
  const parsed = source ?? ts.createSourceFile("keys.tsx", text, ts.ScriptTarget.Latest, true);
  const { computed } = computedKeys(parsed, new Set([...names, "translate"]), checker);
  for (const { name, at, literal, templated } of computed) use(name, at, literal, templated);
  return uses;
}

/** The names a file calls to translate: `t`, its aliases, and `translate`. */
function translateNames(text: string): Set<string> {
  const aliases = [...text.matchAll(/\{[^{}]*\bt\s*:\s*(\w+)[^{}]*\}\s*=\s*useTranslation\(/g)];
  return new Set(["t", "translate", ...aliases.map((m) => m[1] ?? "t")]);
}

function lookup(tree: TextTree, path: string): TextTree[string] | undefined {
  let node: TextTree[string] | undefined = tree;
  for (const part of path.split(".")) {
    if (typeof node !== "object" || node === null || Array.isArray(node)) return undefined;
    node = (node as TextTree)[part];
  }
  return node;
}

/** Whether `use` names a text of `tree`: a leaf, its plural forms, or (for a fixed part) a group. */
function exists(tree: TextTree, use: KeyUse): boolean {
  const found = lookup(tree, use.key);
  if (use.partial) return typeof found === "object" && found !== null;
  if (found !== undefined) return true;
  const parent = use.key.includes(".") ? use.key.slice(0, use.key.lastIndexOf(".")) : "";
  const leaf = use.key.slice(use.key.lastIndexOf(".") + 1);
  const siblings = parent ? lookup(tree, parent) : tree;
  if (typeof siblings !== "object" || siblings === null || Array.isArray(siblings)) return false;
  return Object.keys(siblings).some((k) => k.startsWith(`${leaf}_`));
}

/** The page's sources under the type checker, as the compiler reads them. */
function pageProgram(files: string[]): ts.Program {
  const config = ts.readConfigFile(join(SRC, "../tsconfig.json"), ts.sys.readFile);
  const options = ts.parseJsonConfigFileContent(config.config, ts.sys, join(SRC, "..")).options;
  return ts.createProgram(files, { ...options, noEmit: true });
}

describe("text keys", () => {
  const files = sourceFiles(SRC);
  const program = pageProgram(files);
  const checker = program.getTypeChecker();

  it("every key the code names is in every language's table", { timeout: 120_000 }, () => {
    const missing: string[] = [];
    const open: string[] = [];
    let checked = 0;
    for (const file of files) {
      const where = relative(SRC, file);
      const text = readFileSync(file, "utf8");
      const source = program.getSourceFile(file);
      if (source) {
        const found = computedKeys(source, translateNames(text), checker).open;
        open.push(...found.map((call) => `${where}: ${call}`));
      }
      for (const use of keysUsed(text, source, checker)) {
        checked += 1;
        for (const [language, tables] of Object.entries(TEXT_TABLES)) {
          const spaces = use.namespace ? [use.namespace] : NAMESPACES;
          if (!spaces.some((ns) => exists(tables[ns], use))) {
            missing.push(
              `${where}: ${language}:${use.namespace ?? "?"}:${use.key}${use.partial ? ".…" : ""}`,
            );
          }
        }
      }
    }
    expect(missing).toEqual([]);
    expect(checked).toBeGreaterThan(500); // the reader still finds the calls
    // A computed key whose type allows any text names no declared set of keys: no check could
    // find it in the tables, so it is given one (a union of keys, a map typed by the values it
    // comes from).
    expect(open).toEqual([]);
  });

  it("reads the ways the code names a key", () => {
    const text = [
      'const { t } = useTranslation("mixer");',
      `t("channel.vocal"); t(\`effects.$\{id}.name\`); t(name);`,
      'const { t: common, i18n } = useTranslation("common");',
      'common("cancel"); translate("app:errorBoundary.title"); t("stream:title");',
      'format.t("not.a.key");',
      't(live ? "header.modeLive" : (s.muted ? "strip.unmute" : "strip.mute"));',
      'common(kind === "a" ? "ok" : label);',
    ].join("\n");
    expect(keysUsed(text)).toEqual([
      { key: "channel.vocal", namespace: "mixer", partial: false },
      { key: "effects", namespace: "mixer", partial: true },
      { key: "title", namespace: "stream", partial: false },
      { key: "cancel", namespace: "common", partial: false },
      { key: "errorBoundary.title", namespace: "app", partial: false },
      { key: "header.modeLive", namespace: "mixer", partial: false },
      { key: "strip.unmute", namespace: "mixer", partial: false },
      { key: "strip.mute", namespace: "mixer", partial: false },
      { key: "ok", namespace: "common", partial: false },
    ]);
  });

  it("reads the keys a type allows, and names a key that may be any text", () => {
    const folder = mkdtempSync(join(tmpdir(), "keys-"));
    const file = join(folder, "keys.ts");
    writeFileSync(
      file,
      [
        'const KIND = { a: "x.one", b: "x.two" } as const;',
        "declare const kind: keyof typeof KIND;",
        "declare const label: string;",
        "declare const n: number;",
        "declare function t(key: string): string;",
        "t(KIND[kind]);",
        "const step = `x.step\u0024{n}` as const;",
        "t(step);",
        "t(label);",
      ].join("\n"),
    );
    const fixture = pageProgram([file]);
    const source = fixture.getSourceFile(file);
    if (!source) throw new Error("the fixture was not read");
    const { computed, open } = computedKeys(source, new Set(["t"]), fixture.getTypeChecker());
    rmSync(folder, { recursive: true });
    expect(computed.map(({ literal, templated }) => [literal, templated])).toEqual([
      ["x.one", false],
      ["x.two", false],
      ["x.step${", true],
    ]);
    expect(open).toEqual(["t(label)"]);
  });

  it("finds plural forms and groups, and misses what is not there", () => {
    const tree: TextTree = {
      songs: { count_one: "1 song", count_other: "{{count}} songs" },
      ok: "OK",
    };
    expect(exists(tree, { key: "songs.count", namespace: null, partial: false })).toBe(true);
    expect(exists(tree, { key: "songs", namespace: null, partial: true })).toBe(true);
    expect(exists(tree, { key: "ok", namespace: null, partial: true })).toBe(false);
    expect(exists(tree, { key: "songs.title", namespace: null, partial: false })).toBe(false);
    expect(exists(tree, { key: "okay", namespace: null, partial: false })).toBe(false);
  });
});
