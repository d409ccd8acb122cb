import { useEffect } from "react";
import { type AppUser, storeUser, useAuthStore } from "@/features/auth/store";

/**
 * While an account of the web service is active, the header shows it and "user_profile" holds
 * it; leaving the account (sign-out, a refused session) shows the sign-in gate.
 */
export function useRemoteUser(setUser: (user: AppUser | null) => void) {
  useEffect(
    () =>
      useAuthStore.subscribe((now, before) => {
        const profile = now.remoteProfile;
        if (now.mode === "remote" && profile && profile !== before.remoteProfile) {
          const user: AppUser = {
            name: profile.display_name,
            avatar: "",
            googleId: profile.public_id,
            loggedIn: true,
          };
          if (profile.profile_image_url) user.picture = profile.profile_image_url;
          storeUser(user);
          setUser(user);
        } else if (now.mode === "loggedOut" && before.mode !== "loggedOut" && now.sessionRestored) {
          setUser(null);
        }
      }),
    [setUser],
  );
}
