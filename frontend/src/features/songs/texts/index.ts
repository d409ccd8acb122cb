import type { TextSet, TextTree } from "@/shared/i18n";
import { de } from "./de";
import { en } from "./en";
import { es } from "./es";
import { fr } from "./fr";
import { id } from "./id";
import { ja } from "./ja";
import { ko } from "./ko";
import { zhTW } from "./zhTW";

/** "a.b" → { a: { b } }: the tables are written flat, one key a line, to be compared at a glance. */
function nest(flat: Record<string, string>): TextTree {
  const tree: TextTree = {};
  for (const [path, text] of Object.entries(flat)) {
    const parts = path.split(".");
    let node = tree;
    for (const part of parts.slice(0, -1)) {
      node[part] ??= {};
      node = node[part] as TextTree;
    }
    node[parts.at(-1) ?? path] = text;
  }
  return tree;
}

/** The song screens' texts (namespace "melodex"). */
export const songTexts: TextSet = {
  ja: { melodex: nest(ja) },
  en: { melodex: nest(en) },
  "zh-TW": { melodex: nest(zhTW) },
  ko: { melodex: nest(ko) },
  id: { melodex: nest(id) },
  es: { melodex: nest(es) },
  de: { melodex: nest(de) },
  fr: { melodex: nest(fr) },
};
