import { initTheme } from "@/features/appearance/store";
import { installPluginScan } from "@/features/plugins/store";
import { installYouTubeAddresses } from "@/features/youtube";
import { initTranslation } from "@/shared/i18n";
import { installAnalysisPorts } from "./boot/analysisPorts";
import { installLivePorts } from "./boot/livePorts";
import { installOnlinePorts } from "./boot/onlinePorts";
import { installSessionKeeper } from "./boot/sessionPorts";
import { connectSetlistPanel } from "./boot/setlistLinks";
import { TEXT_TABLES } from "./textTables";

/**
 * What must hold before the first screen renders: the theme attribute, the translation layer,
 * the session keeper that the audio store saves and restores through, the set-list panel's
 * links to the players, the overlay server and the song library, the key analysis's links to the
 * player window, the live phase and the pitch correction, the player's addresses once the shell
 * answers, the stream session that going live starts, the plug-in scan, and the ports between the
 * account session and the features that follow it.
 */
export function boot(): void {
  initTheme();
  initTranslation(TEXT_TABLES);
  installSessionKeeper();
  installAnalysisPorts();
  installLivePorts();
  installPluginScan();
  installOnlinePorts();
  installYouTubeAddresses();
  connectSetlistPanel();
}
