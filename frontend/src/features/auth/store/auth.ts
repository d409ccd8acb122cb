import { create } from "zustand";
import { translate } from "@/shared/i18n";
import { messageOf } from "@/shared/ipc/bridge";
import { authRefreshTokenClear, authRefreshTokenLoad, isInShell } from "@/shared/ipc/commands";
import { removeKey } from "@/shared/storage/local";
import { type SavedAccount, storedAccounts, storedActiveAccount } from "./accounts";
import {
  ACTIVE_ACCOUNT_KEY,
  type AppUser,
  forgetUser,
  ME_PROFILE_KEY,
  storedUser,
  storeUser,
} from "./user";

export type AccountMode = "loggedOut" | "guest" | "remote";

export interface RemoteProfile {
  public_id: string;
  display_name: string;
  profile_image_url: string | null;
  user_handle?: string;
}

/** A Google sign-in's account as the session holds it (the fields the page reads). */
export interface GoogleAccount {
  access_token: string | null;
  /** Milliseconds since 1970; absent when unknown. */
  access_token_expires_at?: number | null;
  granted_scopes?: string[] | null;
  email?: string;
}

type Provider = "google" | "discord";

interface AuthState {
  mode: AccountMode;
  sessionRestored: boolean;
  remoteProfile: RemoteProfile | null;
  guestProfile: AppUser | null;
  /** The Google sign-in's account, and the YouTube link's when one was made. */
  googleProfile: GoogleAccount | null;
  youtubeProfile: GoogleAccount | null;
  accounts: SavedAccount[];
  activeAccountId: string | null;
  isAuthenticating: boolean;
  error: string | null;
  restoreSession: () => Promise<void>;
  loginAsGuest: (user: AppUser) => void;
  loginWithGoogle: () => Promise<void>;
  loginWithDiscord: () => Promise<void>;
  signupWithGoogle: () => Promise<void>;
  signupWithDiscord: () => Promise<void>;
  addAnotherAccount: () => Promise<void>;
  switchAccount: (publicId: string) => Promise<void>;
  logout: () => Promise<void>;
  /** The screen gave up waiting; the browser sign-in itself runs on. */
  abandonAuth: (message: string) => void;
}

/**
 * Signing in to a web-service account needs the service's address and client ids, which are
 * settings of the build; until they are set every sign-in says so and sends nothing.
 */
function refuseSignIn(set: (s: Partial<AuthState>) => void, provider: Provider, signup: boolean) {
  const key = isInShell()
    ? "auth:signInNotSetUp"
    : `auth:desktopOnly.${signup ? "signup" : "login"}.${provider}`;
  set({ isAuthenticating: false, error: translate(key) });
}

function forgetActiveAccount() {
  removeKey(ACTIVE_ACCOUNT_KEY);
  removeKey(ME_PROFILE_KEY);
}

export const useAuthStore = create<AuthState>()((set, get) => ({
  mode: "loggedOut",
  sessionRestored: false,
  remoteProfile: null,
  guestProfile: null,
  googleProfile: null,
  youtubeProfile: null,
  accounts: storedAccounts(),
  activeAccountId: storedActiveAccount(),
  isAuthenticating: false,
  error: null,

  restoreSession: async () => {
    try {
      let token: string | null = null;
      if (isInShell()) {
        token = await authRefreshTokenLoad().catch((error: unknown) => {
          console.warn("[auth] stored session could not be read:", messageOf(error));
          return null;
        });
      }
      const accounts = storedAccounts();
      const active = storedActiveAccount();
      const user = storedUser();
      if (token) {
        // A stored session is kept for the build that can renew it; this one signs nobody in.
        console.warn(
          "[auth] a stored web-service session needs sign-in settings that are not set up",
        );
      }
      if (!token && user && active === null) {
        set({ mode: "guest", guestProfile: user, error: null, accounts });
      } else {
        set({
          mode: "loggedOut",
          remoteProfile: null,
          guestProfile: null,
          activeAccountId: null,
          accounts,
        });
      }
    } finally {
      set({ sessionRestored: true });
    }
  },

  loginAsGuest: (user) => {
    storeUser(user);
    forgetActiveAccount();
    if (isInShell()) authRefreshTokenClear().catch(() => {});
    set({
      mode: "guest",
      guestProfile: user,
      remoteProfile: null,
      activeAccountId: null,
      error: null,
    });
  },

  loginWithGoogle: async () => refuseSignIn(set, "google", false),
  loginWithDiscord: async () => refuseSignIn(set, "discord", false),
  signupWithGoogle: async () => refuseSignIn(set, "google", true),
  signupWithDiscord: async () => refuseSignIn(set, "discord", true),
  addAnotherAccount: async () => refuseSignIn(set, "google", false),

  switchAccount: async (publicId) => {
    if (!get().accounts.some((a) => a.public_id === publicId)) {
      set({ error: translate("auth:accountNotFound") });
      return;
    }
    refuseSignIn(set, "google", false);
  },

  logout: async () => {
    forgetUser();
    forgetActiveAccount();
    set({
      mode: "loggedOut",
      remoteProfile: null,
      guestProfile: null,
      googleProfile: null,
      youtubeProfile: null,
      activeAccountId: null,
      error: null,
    });
  },

  abandonAuth: (message) => set({ isAuthenticating: false, error: message }),
}));
