import type { LanguageId } from "./languages";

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

/** One screen's texts: for each language, a tree per namespace it contributes to. */
export type TextSet = Record<LanguageId, Partial<Record<Namespace, TextTree>>>;

/** Every namespace of every language, as the translation layer loads them. */
export type TextTables = Record<LanguageId, Record<Namespace, TextTree>>;
