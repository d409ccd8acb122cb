/** The page's languages, in the order the settings list them; each label is in its own language. */
export const SUPPORTED_LANGUAGES = [
  { id: "ja", label: "日本語" },
  { id: "en", label: "English" },
  { id: "zh-TW", label: "繁體中文" },
  { id: "ko", label: "한국어" },
  { id: "id", label: "Bahasa Indonesia" },
  { id: "es", label: "Español" },
  { id: "de", label: "Deutsch" },
  { id: "fr", label: "Français" },
] as const;

export type LanguageId = (typeof SUPPORTED_LANGUAGES)[number]["id"];

/** Japanese is the reference: the fallback for missing texts and for unknown languages. */
export const REFERENCE_LANGUAGE = "ja" satisfies LanguageId;

const TWO_LETTER_IDS = new Set<string>(["ja", "en", "ko", "id", "es", "de", "fr"]);

/**
 * Maps a language tag to one of the eight ids. Any Chinese becomes Traditional Chinese; otherwise
 * only the first two letters count, so "en-US" gives "en" and "pt-BR" gives Japanese.
 */
export function resolveLanguage(tag: string | null | undefined): LanguageId {
  if (!tag) return REFERENCE_LANGUAGE;
  const lower = tag.toLowerCase();
  if (lower.startsWith("zh")) return "zh-TW";
  const prefix = lower.slice(0, 2);
  return TWO_LETTER_IDS.has(prefix) ? (prefix as LanguageId) : REFERENCE_LANGUAGE;
}

/**
 * The language at page start: the stored choice if any, else the first of the system's preferred
 * languages. Because every candidate resolves to some id, the first candidate always wins.
 */
export function chooseLanguage(stored: string | null, preferred: readonly string[]): LanguageId {
  const candidates = [...(stored ? [stored] : []), ...preferred];
  return resolveLanguage(candidates[0]);
}
