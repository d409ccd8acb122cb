import { useEffect } from "react";
import { runAudioStartup } from "@/features/audio/startup";
import type { AppUser } from "@/features/auth/store";

/**
 * Boot step eleven: the engine's start-up, each time another user appears; a newer user's run
 * wins. The restore hands back the same user as a new record, which starts nothing again.
 */
export function useAudioStartup(user: AppUser | null, guestReset: Promise<void>) {
  const who = user ? `${user.googleId ?? ""}|${user.name}` : null;
  useEffect(() => {
    if (who === null) return;
    let live = true;
    void runAudioStartup({ live: () => live, setlistReady: guestReset });
    return () => {
      live = false;
    };
  }, [who, guestReset]);
}
