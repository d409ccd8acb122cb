import type { LanguageId, REFERENCE_LANGUAGE } from "./languages";

/** The page's namespaces, one per screen group; "common" is the default. */
export const NAMESPACES = [
  "common",
  "app",
  "mixer",
  "settings",
  "melodex",
  "overlay",
  "community",
  "onboarding",
  "stream",
  "notifications",
  "setlist",
  "auth",
  "report",
] as const;

export type Namespace = (typeof NAMESPACES)[number];

/** A tree of keys whose leaves are texts; a leaf may also be a list of records, read whole. */
export interface TextTree {
  [key: string]: string | TextTree | readonly Record<string, string>[];
}

/** One screen's texts in one language: a tree per namespace it contributes to. */
type Trees = Partial<Record<Namespace, TextTree>>;

/** One screen's texts, in every language. */
export type TextSet = Record<LanguageId, Trees>;

/** A translation of `T`: the same keys at every depth, any wording. */
type Translation<T> = {
  [K in keyof T]: T[K] extends string
    ? string
    : T[K] extends readonly (infer R)[]
      ? readonly Translation<R>[]
      : Translation<T[K]>;
};

type Reference = typeof REFERENCE_LANGUAGE;

/**
 * One screen's texts, written as a tree per language, Japanese first. Every other language must
 * have exactly the Japanese keys: a missing or a stray one fails to compile.
 */
export function defineTexts<T extends Trees>(
  set: { [L in Reference]: T } & { [L in Exclude<LanguageId, Reference>]: NoInfer<Translation<T>> },
): TextSet {
  // Each tree is a TextTree; the checker cannot see that through the mapped type.
  return set as TextSet;
}

/** Every namespace of every language, as the translation layer loads them. */
export type TextTables = Record<LanguageId, Record<Namespace, TextTree>>;
