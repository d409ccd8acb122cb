import { useEffect, useRef, useState } from "react";
import { useAudioStore } from "@/features/audio/store";
import {
  type AppUser,
  auth,
  isDestructiveGuestOpAllowed,
  useAuthStore,
} from "@/features/auth/store";
import { forgetUser, storedUser } from "@/features/auth/store/user";
import { messageOf } from "@/shared/ipc/bridge";
import { clearGuestData } from "./guestCleanup";

function deferred() {
  let resolve = () => {};
  const promise = new Promise<void>((r) => {
    resolve = r;
  });
  return { promise, resolve };
}

/**
 * Boot step one, once per page: the sign-in restore behind the splash, then the session snapshot
 * and the guest clean-up behind whatever screen follows. `guestReset` settles when the page's
 * own set list is final, so that the "instant" list is loaded over it and never under it.
 */
export function useSignInRestore(setUser: (user: AppUser | null) => void) {
  const [authRestored, setAuthRestored] = useState(false);
  const [reset] = useState(deferred);
  const started = useRef(false);
  useEffect(() => {
    if (started.current) return;
    started.current = true;
    void (async () => {
      try {
        await useAuthStore.getState().restoreSession();
      } catch (error) {
        console.warn("[App] auth restore failed:", messageOf(error));
      }
      const mode = auth.mode();
      const guestProfile = auth.guestProfile();
      if (mode === "loggedOut") {
        forgetUser();
        setUser(null);
      } else if (mode === "guest") {
        setUser(guestProfile ?? storedUser());
      }
      setAuthRestored(true);
      try {
        await useAudioStore.getState().restoreSession();
      } catch (error) {
        console.warn("[App] audio restore failed:", messageOf(error));
      }
      try {
        if (await isDestructiveGuestOpAllowed()) await clearGuestData();
      } finally {
        reset.resolve();
      }
    })();
  }, [setUser, reset]);
  return { authRestored, guestReset: reset.promise };
}
