import { useEffect } from "react";
import { runAudioStartup } from "@/features/audio/startup";
import type { AppUser } from "@/features/auth/store";

/** Boot step eleven: the engine's start-up, each time a user appears; a newer user's run wins. */
export function useAudioStartup(user: AppUser | null, guestReset: Promise<void>) {
  useEffect(() => {
    if (!user) return;
    let live = true;
    void runAudioStartup({ live: () => live, setlistReady: guestReset });
    return () => {
      live = false;
    };
  }, [user, guestReset]);
}
