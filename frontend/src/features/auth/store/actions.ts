import { publicActions } from "@/shared/store/actions";
import { type AccountMode, useAuthStore } from "./auth";
import { renewYouTubeLink } from "./youtube";

const state = () => useAuthStore.getState();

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
  /** Calls `listener` with the mode after each change of mode or of the active account. */
  onAccountChange: (listener: (mode: AccountMode) => void): (() => void) =>
    useAuthStore.subscribe((now, before) => {
      if (now.mode !== before.mode || now.activeAccountId !== before.activeAccountId)
        listener(now.mode);
    }),
};
