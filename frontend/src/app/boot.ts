import { connectAnalysis } from "@/features/analysis";
import { initTheme } from "@/features/appearance/store";
import { resumeAutoKey, usePitchLink } from "@/features/effects/extras/autoKeyTimer";
import { initTranslation } from "@/shared/i18n";
import { installSessionKeeper } from "./boot/sessionPorts";
import { TEXT_TABLES } from "./textTables";

/**
 * What must hold before the first screen renders: the theme attribute, the translation layer,
 * the session keeper that the audio store saves and restores through, and the key analysis's
 * link to pitch correction, whose automatic scale resumes if it was on.
 */
export function boot(): void {
  initTheme();
  initTranslation(TEXT_TABLES);
  installSessionKeeper();
  connectAnalysis({ usePitchLink });
  resumeAutoKey();
}
