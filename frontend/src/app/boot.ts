import { initTheme } from "@/features/appearance/store";
import { initTranslation } from "@/shared/i18n";
import { TEXT_TABLES } from "./textTables";

/** What must hold before the first screen renders: the theme attribute and the translation layer. */
export function boot(): void {
  initTheme();
  initTranslation(TEXT_TABLES);
}
