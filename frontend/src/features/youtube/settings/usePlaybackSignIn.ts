import { useCallback, useEffect, useState } from "react";
import { storedUser } from "@/features/auth/store";
import { shellApi } from "@/shared/ipc/bridge";
import { ytBridgeState } from "@/shared/ipc/commands";
import { readText, removeKey, writeText } from "@/shared/storage/local";
import {
  closeSignInWindow,
  openSignInWindow,
  signInWindowOpen,
  signOutInBackground,
} from "../accountWindows";

export const YT_LOGGED_IN_KEY = "yt_logged_in";
const CHECK_EVERY_MS = 1500;

/** The signed-in user's name for the section, when that user came from a Google account. */
function accountName(): string {
  const user = storedUser();
  if (!user?.email || !user.picture) return "—";
  return user.name || user.email;
}

/**
 * The playback sign-in: marked by the user, since the web view's session cannot be read from
 * here, and unmarked again when the player reports that it plays without a sign-in.
 */
export function usePlaybackSignIn() {
  const [signedIn, setSignedIn] = useState(() => readText(YT_LOGGED_IN_KEY) === "true");
  const [windowOpen, setWindowOpen] = useState(false);

  useEffect(() => {
    if (!shellApi()) return;
    const check = () => {
      signInWindowOpen().then(setWindowOpen, () => undefined);
      ytBridgeState().then(
        (player) => {
          if (player.state !== "playing" || player.logged_in !== false) return;
          if (readText(YT_LOGGED_IN_KEY) !== "true") return;
          removeKey(YT_LOGGED_IN_KEY);
          setSignedIn(false);
        },
        () => undefined,
      );
    };
    check();
    const timer = setInterval(check, CHECK_EVERY_MS);
    return () => clearInterval(timer);
  }, []);

  const closeWindow = useCallback(() => {
    setWindowOpen(false);
    void closeSignInWindow();
  }, []);
  return {
    signedIn,
    windowOpen,
    account: accountName(),
    signIn: () => {
      void openSignInWindow();
      if (shellApi()) setWindowOpen(true);
    },
    complete: () => {
      writeText(YT_LOGGED_IN_KEY, "true");
      setSignedIn(true);
      closeWindow();
    },
    closeWindow,
    signOut: () => {
      removeKey(YT_LOGGED_IN_KEY);
      setSignedIn(false);
      void signOutInBackground();
    },
  };
}
