import { initTheme } from "@/features/appearance/store";
import { initTranslation } from "@/shared/i18n";
import { installOnlinePorts } from "./boot/onlinePorts";
import { installSessionKeeper } from "./boot/sessionPorts";
import { TEXT_TABLES } from "./textTables";

/**
 * What must hold before the first screen renders: the theme attribute, the translation layer,
 * the session keeper that the audio store saves and restores through, and the ports between the
 * account session and the features that follow it.
 */
export function boot(): void {
  initTheme();
  initTranslation(TEXT_TABLES);
  installSessionKeeper();
  installOnlinePorts();
}
