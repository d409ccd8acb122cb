import { useEffect, useState } from "react";
import type { AppUser } from "@/features/auth/store";
import { community } from "@/features/community/store";

/**
 * The profile setup is offered once per shown user when the restore has finished and the
 * community profile loaded without error and found none. Skipping waits for the next user.
 */
export function useOnboarding(user: AppUser | null, authRestored: boolean) {
  const [open, setOpen] = useState(false);
  const who = user && authRestored ? `${user.googleId ?? ""}|${user.name}` : null;
  useEffect(() => {
    setOpen(false);
    if (who === null) return;
    let live = true;
    void community.loadProfile().then(() => {
      if (live && community.needsProfile()) setOpen(true);
    });
    return () => {
      live = false;
    };
  }, [who]);
  return {
    onboardingOpen: open,
    closeOnboarding: () => setOpen(false),
    /** The new profile's friends list is loaded as the card closes. */
    completeOnboarding: () => {
      setOpen(false);
      void community.loadFriends();
    },
  };
}
