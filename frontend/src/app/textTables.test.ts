import { describe, expect, it } from "vitest";
import { keyPaths, NAMESPACES, SUPPORTED_LANGUAGES, type TextTree } from "@/shared/i18n";
import { TEXT_TABLES } from "./textTables";

const reference = TEXT_TABLES.ja;

function leaves(tree: TextTree, prefix = ""): [string, unknown][] {
  return Object.entries(tree).flatMap(([key, value]) =>
    typeof value === "object" && !Array.isArray(value)
      ? leaves(value as TextTree, `${prefix}${key}.`)
      : [[`${prefix}${key}`, value] as [string, unknown]],
  );
}

describe("the page's texts", () => {
  it.each(SUPPORTED_LANGUAGES.map(({ id }) => id))(
    "%s has every key that Japanese has, no more",
    (id) => {
      for (const ns of NAMESPACES) {
        expect({ ns, keys: keyPaths(TEXT_TABLES[id][ns]) }).toEqual({
          ns,
          keys: keyPaths(reference[ns]),
        });
      }
    },
  );

  it.each(SUPPORTED_LANGUAGES.map(({ id }) => id))(
    "%s has no empty text and keeps placeholders",
    (id) => {
      for (const ns of NAMESPACES) {
        const japanese = new Map(leaves(reference[ns]));
        for (const [path, text] of leaves(TEXT_TABLES[id][ns])) {
          expect(text, `${id}:${ns}:${path}`).not.toBe("");
          const holes = (value: unknown) =>
            String(value)
              .match(/\{\{\w+\}\}/g)
              ?.sort() ?? [];
          expect(holes(text), `${id}:${ns}:${path}`).toEqual(holes(japanese.get(path)));
        }
      }
    },
  );
});
