import { publicActions } from "@/shared/store/actions";
import { type AccountMode, type RemoteProfile, useAuthStore } from "./auth";
import type { AppUser } from "./user";
import { renewYouTubeLink } from "./youtube";

const state = () => useAuthStore.getState();

/** The header's user for a web-service profile. */
function userOf(profile: RemoteProfile): AppUser {
  const user: AppUser = {
    name: profile.display_name,
    avatar: "",
    googleId: profile.public_id,
    loggedIn: true,
  };
  if (profile.profile_image_url) user.picture = profile.profile_image_url;
  return user;
}

/** What other features read of the account and ask of it outside a component. */
export const auth = {
  ...publicActions(useAuthStore, [
    "clearYouTubeLink",
    "deleteAccount",
    "linkGoogleForYouTube",
    "loginWithDiscord",
    "loginWithGoogle",
    "publishProfile",
  ]),
  mode: (): AccountMode => state().mode,
  activeAccountId: () => state().activeAccountId,
  guestProfile: () => state().guestProfile,
  /** The web-service account in use, or null unless the mode is "remote". */
  remoteAccountId: (): string | null => {
    const s = state();
    if (s.mode !== "remote") return null;
    return s.activeAccountId ?? s.remoteProfile?.public_id ?? null;
  },
  /** The name the user goes by: the account's display name, else the guest's; "" when none. */
  userName: (): string => {
    const s = state();
    return s.mode === "remote"
      ? (s.remoteProfile?.display_name ?? "")
      : (s.guestProfile?.name ?? "");
  },
  /** The account whose token reads the singer's YouTube data: the link's, else the Google sign-in's. */
  youtubeAccount: () => state().youtubeProfile ?? state().googleProfile ?? null,
  /** Renews the stored YouTube link; true when that brought the link a new access token. */
  renewYouTubeLink: async (): Promise<boolean> => {
    const before = state().youtubeProfile?.access_token;
    await renewYouTubeLink((s) => useAuthStore.setState(s));
    return state().youtubeProfile?.access_token !== before;
  },
  /** Calls `listener` after every change of the account's state. */
  onChange: (listener: () => void): (() => void) => useAuthStore.subscribe(() => listener()),
  /**
   * Calls `listener` with the user of each web-service profile that arrives, and with null when
   * the account is left (a sign-out, a refused session) once the session restore has ended.
   */
  onUserChange: (listener: (user: AppUser | null) => void): (() => void) =>
    useAuthStore.subscribe((now, before) => {
      const profile = now.remoteProfile;
      if (now.mode === "remote" && profile && profile !== before.remoteProfile)
        listener(userOf(profile));
      else if (now.mode === "loggedOut" && before.mode !== "loggedOut" && now.sessionRestored)
        listener(null);
    }),
  /**
   * Calls `listener` when the song library to show may be another one: the mode picks it (the
   * account's or this computer's), so at the end of the session restore, at every later change of
   * mode, a sign-out included, and when another account becomes active.
   */
  onLibraryOwnerChange: (listener: () => void): (() => void) =>
    useAuthStore.subscribe((s, previous) => {
      const otherAccount =
        s.activeAccountId !== previous.activeAccountId && s.activeAccountId !== null;
      const restored = s.sessionRestored && !previous.sessionRestored;
      const otherMode = s.sessionRestored && s.mode !== previous.mode;
      if (otherAccount || restored || otherMode) listener();
    }),
  /** Calls `listener` with the mode after each change of mode or of the active account. */
  onAccountChange: (listener: (mode: AccountMode) => void): (() => void) =>
    useAuthStore.subscribe((now, before) => {
      if (now.mode !== before.mode || now.activeAccountId !== before.activeAccountId)
        listener(now.mode);
    }),
};
