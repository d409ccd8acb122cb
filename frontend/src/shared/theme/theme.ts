import { readText, writeText } from "@/shared/storage/local";

export type Theme = "light" | "dark";

/** Local-storage key of the theme choice; index.html reads it too, before the first paint. */
export const THEME_KEY = "vantor.theme";

/** Only the exact text "dark" selects the dark theme; anything else, or nothing, is light. */
export function storedTheme(): Theme {
  return readText(THEME_KEY) === "dark" ? "dark" : "light";
}

/** Repaints the whole page at once: the style sheet keys every dark override on this attribute. */
export function applyTheme(theme: Theme): void {
  document.documentElement.setAttribute("data-theme", theme);
}

export function saveTheme(theme: Theme): void {
  writeText(THEME_KEY, theme);
}
