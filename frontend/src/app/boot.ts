import { initTheme } from "@/features/appearance/store";
import { installPluginScan } from "@/features/plugins/store";
import { initTranslation } from "@/shared/i18n";
import { installSessionKeeper } from "./boot/sessionPorts";
import { TEXT_TABLES } from "./textTables";

/**
 * What must hold before the first screen renders: the theme attribute, the translation layer,
 * the session keeper that the audio store saves and restores through, and the plug-in scan.
 */
export function boot(): void {
  initTheme();
  initTranslation(TEXT_TABLES);
  installSessionKeeper();
  installPluginScan();
}
