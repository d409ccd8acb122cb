import { create } from "zustand";
import { applyTheme, saveTheme, storedTheme, type Theme } from "@/shared/theme/theme";

interface ThemeState {
  theme: Theme;
  /** Repaints the page at once and keeps the choice for the next start. */
  setTheme: (theme: Theme) => void;
}

/** The page's theme; the settings dialog and the welcome screen change it through here. */
export const useThemeStore = create<ThemeState>()((set) => ({
  theme: storedTheme(),
  setTheme: (theme) => {
    applyTheme(theme);
    saveTheme(theme);
    set({ theme });
  },
}));

/** Brings the root attribute in line with the stored choice; index.html did so before paint. */
export function initTheme(): void {
  applyTheme(useThemeStore.getState().theme);
}
