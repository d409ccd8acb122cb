import { useEffect, useState } from "react";
import type { AppUser } from "@/features/auth/store";
import { community } from "@/features/community/store";
import { readText, writeText } from "@/shared/storage/local";

/** The user who chose to set the profile up later; they are not asked again at each start. */
export const PROFILE_LATER_KEY = "vantor.profile_later";

/**
 * The profile setup is offered once per shown user when the restore has finished and the
 * community profile loaded without error and found none. "Later" is remembered for that user,
 * who is not asked again.
 */
export function useOnboarding(user: AppUser | null, authRestored: boolean) {
  const [open, setOpen] = useState(false);
  const who = user && authRestored ? `${user.googleId ?? ""}|${user.name}` : null;
  useEffect(() => {
    setOpen(false);
    if (who === null || readText(PROFILE_LATER_KEY) === who) return;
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
    closeOnboarding: () => {
      setOpen(false);
      if (who !== null) writeText(PROFILE_LATER_KEY, who);
    },
    /** The new profile's friends list is loaded as the card closes. */
    completeOnboarding: () => {
      setOpen(false);
      void community.loadFriends();
    },
  };
}
