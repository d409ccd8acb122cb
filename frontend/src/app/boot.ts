import { initTheme } from "@/features/appearance/store";
import { initTranslation } from "@/shared/i18n";
import { installSessionKeeper } from "./boot/sessionPorts";
import { connectSetlistPanel } from "./boot/setlistLinks";
import { TEXT_TABLES } from "./textTables";

/**
 * What must hold before the first screen renders: the theme attribute, the translation layer,
 * the session keeper that the audio store saves and restores through, and the set-list panel's
 * links to the players, the overlay server and the song library.
 */
export function boot(): void {
  initTheme();
  initTranslation(TEXT_TABLES);
  installSessionKeeper();
  connectSetlistPanel();
}
