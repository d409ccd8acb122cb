import { shellApi } from "@/shared/ipc/bridge";
import { pageSettings } from "@/shared/shell/app";
import { setAccountsBase } from "./accountWindows";
import { setWatchBase } from "./player";

/** Points the player and the account windows at the addresses the program is configured with. */
export function installYouTubeAddresses(): void {
  if (!shellApi()) return;
  pageSettings().then(
    (settings) => {
      if (!settings) return;
      setWatchBase(settings.youtube_url);
      setAccountsBase(settings.google_accounts_url);
    },
    (error) => console.warn("[YT] the program's addresses are unknown:", error),
  );
}
