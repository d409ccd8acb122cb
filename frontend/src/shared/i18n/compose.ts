import { type LanguageId, SUPPORTED_LANGUAGES } from "./languages";
import { NAMESPACES, type Namespace, type TextSet, type TextTables, type TextTree } from "./texts";

function isTree(value: unknown): value is TextTree {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

function mergeTree(into: TextTree, from: TextTree, path: string): void {
  for (const [key, value] of Object.entries(from)) {
    const existing = into[key];
    const here = `${path}.${key}`;
    if (existing === undefined) into[key] = isTree(value) ? structuredClone(value) : value;
    else if (isTree(existing) && isTree(value)) mergeTree(existing, value, here);
    else throw new Error(`translation key defined twice: ${here}`);
  }
}

/**
 * Joins the text sets of all screens into one table per language and namespace. Several screens
 * may add to one namespace; a key that two of them define is a build fault and throws.
 */
export function composeTexts(sets: readonly TextSet[]): TextTables {
  const tables = {} as TextTables;
  for (const { id } of SUPPORTED_LANGUAGES) {
    const byNamespace = Object.fromEntries(NAMESPACES.map((ns) => [ns, {}])) as Record<
      Namespace,
      TextTree
    >;
    for (const set of sets) {
      for (const [ns, tree] of Object.entries(set[id as LanguageId])) {
        mergeTree(byNamespace[ns as Namespace], tree as TextTree, `${id}:${ns}`);
      }
    }
    tables[id] = byNamespace;
  }
  return tables;
}

/** Every leaf's key path of a tree, sorted; for comparing languages. */
export function keyPaths(tree: TextTree, prefix = ""): string[] {
  return Object.entries(tree)
    .flatMap(([key, value]) =>
      isTree(value) ? keyPaths(value, `${prefix}${key}.`) : [`${prefix}${key}`],
    )
    .sort();
}
