import { useEffect } from "react";
import { type AppUser, auth, storeUser } from "@/features/auth/store";

/**
 * While an account of the web service is active, the header shows it and "user_profile" holds
 * it; leaving the account (sign-out, a refused session) shows the sign-in gate.
 */
export function useRemoteUser(setUser: (user: AppUser | null) => void) {
  useEffect(
    () =>
      auth.onUserChange((user) => {
        if (user) storeUser(user);
        setUser(user);
      }),
    [setUser],
  );
}
