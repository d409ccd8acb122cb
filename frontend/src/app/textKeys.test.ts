import { readdirSync, readFileSync } from "node:fs";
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

/** The string literals that a conditional key chooses between: `t(on ? "a.on" : "a.off")`. */
function chosenLiterals(
  text: string,
  names: Set<string>,
): { name: string; at: number; literal: string }[] {
  const source = ts.createSourceFile("keys.tsx", text, ts.ScriptTarget.Latest, true);
  const found: { name: string; at: number; literal: string }[] = [];
  const branches = (node: ts.Expression): ts.Expression[] => {
    if (ts.isParenthesizedExpression(node)) return branches(node.expression);
    if (ts.isConditionalExpression(node))
      return [...branches(node.whenTrue), ...branches(node.whenFalse)];
    return [node];
  };
  const visit = (node: ts.Node) => {
    const [first] = ts.isCallExpression(node) ? node.arguments : [];
    if (
      first &&
      ts.isCallExpression(node) &&
      ts.isIdentifier(node.expression) &&
      names.has(node.expression.text) &&
      ts.isConditionalExpression(first)
    ) {
      for (const branch of branches(first))
        if (ts.isStringLiteral(branch) || ts.isNoSubstitutionTemplateLiteral(branch))
          found.push({
            name: node.expression.text,
            at: node.getStart(source),
            literal: branch.text,
          });
    }
    ts.forEachChild(node, visit);
  };
  visit(source);
  return found;
}

/**
 * The keys used in one file's text: calls of the names bound by `useTranslation(ns)` (`t`, or an
 * alias as in `{ t: common }`), of a `t` passed in, and of `translate("ns:key")`; a key written
 * out, the fixed part of a template, or each key that a condition chooses between.
 */
function keysUsed(text: string): KeyUse[] {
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
  for (const { name, at, literal } of chosenLiterals(text, new Set([...names, "translate"])))
    use(name, at, literal, false);
  return uses;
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

describe("text keys", () => {
  it("every key the code names is in every language's table", () => {
    const missing: string[] = [];
    let checked = 0;
    for (const file of sourceFiles(SRC)) {
      const where = relative(SRC, file);
      for (const use of keysUsed(readFileSync(file, "utf8"))) {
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
