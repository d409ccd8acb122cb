import i18next from "i18next";
import { initReactI18next } from "react-i18next";
import { readText, writeText } from "@/shared/storage/local";
import { chooseLanguage, type LanguageId, REFERENCE_LANGUAGE, resolveLanguage } from "./languages";
import { NAMESPACES, type TextTables } from "./texts";

/** Local-storage key of the language choice, written at start and at every change. */
export const LANGUAGE_KEY = "vantorstudio.lang";

/**
 * Sets the translation layer up, synchronously, with the tables built into the page. Call once
 * before the first screen renders. A missing text falls back to Japanese, then to its key path;
 * other namespaces are never searched.
 */
export function initTranslation(
  tables: TextTables,
  preferred: readonly string[] = navigator.languages ?? [],
): LanguageId {
  const language = chooseLanguage(readText(LANGUAGE_KEY), preferred);
  void i18next.use(initReactI18next).init({
    resources: tables,
    lng: language,
    fallbackLng: REFERENCE_LANGUAGE,
    load: "currentOnly",
    ns: [...NAMESPACES],
    defaultNS: "common",
    fallbackNS: false,
    returnNull: false,
    returnEmptyString: true,
    returnObjects: true,
    interpolation: { escapeValue: false },
    initAsync: false,
    react: { useSuspense: false },
  });
  writeText(LANGUAGE_KEY, language);
  markDocumentLanguage(language);
  return language;
}

/** The document's language picks the glyph shapes of the CJK fonts: Japanese and Chinese differ. */
function markDocumentLanguage(id: LanguageId): void {
  document.documentElement.lang = id;
}

/** Switches every shown text at once and keeps the choice. */
export function changeLanguage(id: LanguageId): void {
  void i18next.changeLanguage(id);
  writeText(LANGUAGE_KEY, id);
  markDocumentLanguage(id);
}

/** The language the layer resolved, as one of the eight ids. */
export function currentLanguage(): LanguageId {
  return resolveLanguage(i18next.language);
}

/** Lookup outside components: the key carries its namespace, as in "app:splash.restoring". */
export function translate(key: string, values?: Record<string, unknown>): string {
  return i18next.t(key, values ?? {}) as string;
}
