import { useEffect, useState } from "react";
import { auth } from "@/features/auth/store";
import { songs } from "@/features/songs";
import { isInShell, melodexList } from "@/shared/ipc/commands";

/** Reloads the song list and its counts; the reload reports its own failure. */
async function reloadSongs(): Promise<void> {
  await songs.refreshSongs();
  void songs.refreshStats();
}

/**
 * With an active account at start, the song list is loaded once more and, when this computer's
 * own list was empty but the account holds songs, their number is offered for the banner. Each
 * later change of the active account (a sign-in, a switch) or of the mode reloads the list
 * without a banner.
 */
export function useSongRestore() {
  const [restoredCount, setRestoredCount] = useState(0);
  useEffect(() => {
    let live = true;
    if (auth.activeAccountId() !== null) {
      void (async () => {
        const before = isInShell() ? ((await melodexList().catch(() => [])) ?? []).length : 0;
        await reloadSongs();
        const now = songs.library().length;
        if (live && before === 0 && now > 0) setRestoredCount(now);
      })();
    }
    const unsubscribe = auth.onLibraryOwnerChange(() => void reloadSongs());
    return () => {
      live = false;
      unsubscribe();
    };
  }, []);
  return { restoredCount, dismissRestored: () => setRestoredCount(0) };
}
