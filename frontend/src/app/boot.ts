import { initTheme } from "@/features/appearance/store";
import { initTranslation } from "@/shared/i18n";
import { installAnalysisPorts } from "./boot/analysisPorts";
import { installSessionKeeper } from "./boot/sessionPorts";
import { installYouTubeAddresses } from "./boot/youtubeAddresses";
import { TEXT_TABLES } from "./textTables";

/**
 * What must hold before the first screen renders: the theme attribute, the translation layer,
 * the session keeper that the audio store saves and restores through, and the key analysis's
 * links to the player window, the live phase and the pitch correction; the player's addresses
 * follow once the shell answers.
 */
export function boot(): void {
  initTheme();
  initTranslation(TEXT_TABLES);
  installSessionKeeper();
  installAnalysisPorts();
  installYouTubeAddresses();
}
