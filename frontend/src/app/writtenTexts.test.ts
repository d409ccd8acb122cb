import { readdirSync, readFileSync } from "node:fs";
import { join, relative } from "node:path";
import ts from "typescript";
import { describe, expect, it } from "vitest";

// Japanese belongs in the text tables, which give every language its own wording. A screen or a
// store that writes it straight into its code shows it to everyone. Comments and log lines are
// free to use it; so are the few files below, each holding data rather than a screen's words.

const SOURCE = join(__dirname, "..");
const JAPANESE = /[\p{Script=Hiragana}\p{Script=Katakana}\p{Script=Han}]/u;

/** Files with Japanese on purpose: null allows the whole file, a list only those texts. */
const ALLOWED: Record<string, { why: string; texts: readonly string[] | null }> = {
  "features/analysis/coreWording.ts": {
    why: "the analysis warnings stored with a song, recognised to be reworded",
    texts: null,
  },
  "features/songs/csv.ts": {
    why: "the imported file's column names and genre words, and the memo and tag it writes into songs",
    texts: null,
  },
  "features/session/chains.ts": {
    why: "the core's answers to a plug-in that did not answer or that the program last ended inside, recognised to keep that plug-in saved",
    texts: [
      "プラグインが応答しないため読み込みを中止しました。",
      "前回このプラグインの実行中にプログラムが終了したため、復元しませんでした。もう一度追加すると読み込みます。",
    ],
  },
  "features/songs/text.ts": { why: "the pattern of a reading written in hiragana", texts: null },
  "features/setlist/preview.ts": {
    why: "the sample list of the plain-browser preview stands for the user's own data",
    texts: null,
  },
  "features/stream/format.ts": {
    why: "the chapter list's first line is fixed in every language",
    texts: ["配信開始"],
  },
  "features/youtube/api.ts": {
    why: "its error messages reach only the log; the screens word a failure by its code",
    texts: null,
  },
  "features/overlay/fontNames.ts": {
    why: "installed font families, by their own names",
    texts: null,
  },
  "shared/i18n/backendError.ts": {
    why: "the core's messages, recognised to be reworded",
    texts: null,
  },
  "shared/i18n/languages.ts": { why: "each language by its own name", texts: null },
};

const isTable = (path: string) => /(^|\/)texts(\/|\.ts$)|Texts\.ts$/.test(path);
const isTest = (path: string) => /\.test\.tsx?$/.test(path) || path.startsWith("test/");

function pageFiles(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return pageFiles(path);
    return /\.tsx?$/.test(entry.name) && !entry.name.endsWith(".d.ts") ? [path] : [];
  });
}

const isConsoleCall = (node: ts.Node) =>
  ts.isCallExpression(node) &&
  ts.isPropertyAccessExpression(node.expression) &&
  ts.isIdentifier(node.expression.expression) &&
  node.expression.expression.text === "console";

/** Every piece of code text with Japanese in it, outside comments and log calls. */
function writtenJapanese(name: string, code: string): string[] {
  const file = ts.createSourceFile(name, code, ts.ScriptTarget.Latest, true);
  const found: string[] = [];
  const visit = (node: ts.Node): void => {
    if (isConsoleCall(node)) return;
    if (
      ts.isStringLiteral(node) ||
      ts.isNoSubstitutionTemplateLiteral(node) ||
      ts.isTemplateLiteralToken(node) ||
      ts.isJsxText(node) ||
      ts.isRegularExpressionLiteral(node) ||
      ts.isIdentifier(node)
    ) {
      const text = ts.isIdentifier(node) ? node.text : node.text.trim();
      if (JAPANESE.test(text)) found.push(text);
    }
    ts.forEachChild(node, visit);
  };
  visit(file);
  return found;
}

describe("texts written into the page's code", () => {
  it("finds Japanese in markup, strings and templates, never in comments or log lines", () => {
    const code = `// 説明
/** 説明 */
const a = <p title="閉じる">読み込み中…</p>;
const b = \`\${n}曲\`;
console.warn("保存をスキップ", \`\${x} 件\`);
const c = "OK ・ ー";`;
    expect(writtenJapanese("x.tsx", code)).toEqual(["閉じる", "読み込み中…", "曲"]);
  });

  it("holds none in a screen or store outside the text tables and the listed data files", () => {
    const offences: string[] = [];
    for (const path of pageFiles(SOURCE)) {
      const name = relative(SOURCE, path).split("\\").join("/");
      if (isTable(name) || isTest(name)) continue;
      const allowed = ALLOWED[name];
      if (allowed && allowed.texts === null) continue;
      for (const text of writtenJapanese(name, readFileSync(path, "utf8"))) {
        if (!allowed?.texts?.includes(text)) offences.push(`${name}: ${text}`);
      }
    }
    expect(offences).toEqual([]);
  });

  it("lists only files that still exist", () => {
    const names = new Set(
      pageFiles(SOURCE).map((path) => relative(SOURCE, path).split("\\").join("/")),
    );
    expect(Object.keys(ALLOWED).filter((name) => !names.has(name))).toEqual([]);
  });
});
