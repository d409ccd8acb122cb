import { create } from "zustand";
import { translate } from "@/shared/i18n";
import { translateBackendError } from "@/shared/i18n/backendError";
import {
  authRefreshTokenLoad,
  discordAuthStart,
  googleAuthStart,
  isInShell,
  signInCancel,
  youtubeLinkClear,
  youtubeLinkSave,
} from "@/shared/ipc/commands";
import type { GoogleAccount } from "@/shared/ipc/records";
import {
  isApiHttpError,
  isRefusal,
  loadOnlineSettings,
  type MeProfile,
  vantorStudioApi,
} from "@/shared/service";
import { readJson, removeKey, writeJson } from "@/shared/storage/local";
import {
  entryOf,
  forgetActiveAccount,
  mergeAccount,
  type SavedAccount,
  sealedTokens,
  sealStoredTokens,
  storeAccounts,
  storeActiveAccount,
  storedAccounts,
  storedActiveAccount,
} from "./accounts";
import { backfillGuestSongsIfNeeded, migrateGuest, takeGuestSnapshot } from "./migration";
import { type AppUser, forgetUser, ME_PROFILE_KEY, storedUser, storeUser } from "./user";
import { renewYouTubeLink, supersedeYouTubeRenewals } from "./youtube";

export type AccountMode = "loggedOut" | "guest" | "remote";
/** The signed-in web-service account. */
export type RemoteProfile = MeProfile;

type Provider = "google" | "discord";

export interface AuthState {
  mode: AccountMode;
  sessionRestored: boolean;
  remoteProfile: MeProfile | null;
  guestProfile: AppUser | null;
  googleProfile: GoogleAccount | null;
  youtubeProfile: GoogleAccount | null;
  youtubeLinkExpired: boolean;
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
  removeAccount: (publicId: string) => Promise<void>;
  logout: () => Promise<void>;
  deleteAccount: () => Promise<void>;
  linkGoogleForYouTube: () => Promise<void>;
  clearYouTubeLink: () => void;
  /** A profile the service answered elsewhere (the community screens) becomes the shown one. */
  publishProfile: (profile: MeProfile) => void;
  displayName: () => string;
  avatar: () => string;
  /** The screen gave up waiting; the core stops waiting for the browser too. */
  abandonAuth: (message: string) => void;
}

const EXPIRED = "auth:sessionExpired";
const RETRY_PAUSES_MS = [0, 500, 1_500, 3_000, 6_000];
const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));
const api = () => vantorStudioApi();

/** Asks the song library to reload; connected by the frame, which composes the features. */
let reloadSongs: () => void = () => {};
export function connectSongReload(reload: () => void): void {
  reloadSongs = reload;
}

const cachedProfile = (): MeProfile | null => {
  const v = readJson(ME_PROFILE_KEY) as MeProfile | undefined;
  return v && typeof v.public_id === "string" ? v : null;
};
const cacheProfile = (p: MeProfile) => writeJson(ME_PROFILE_KEY, p);
const forgetCache = () => removeKey(ME_PROFILE_KEY);

/** The text a failed sign-in shows. */
function signInMessage(error: unknown, signup: boolean): string {
  if (isApiHttpError(error)) {
    if (signup && error.status === 400) return translate("auth:alreadyRegistered");
    return translate("app:backendError.serverAuthError", { status: error.status });
  }
  return translateBackendError(error);
}

/** Why a sign-in cannot start here, or null when it can. */
async function signInBlocked(provider: Provider, signup: boolean): Promise<string | null> {
  if (!isInShell()) return translate(`auth:desktopOnly.${signup ? "signup" : "login"}.${provider}`);
  const settings = await loadOnlineSettings();
  const ready = provider === "google" ? settings.googleReady : settings.discordReady;
  return settings.webServiceUrl && ready ? null : translate("auth:signInNotSetUp");
}

const sameProfile = (a: MeProfile | null, b: MeProfile) =>
  a !== null &&
  (
    [
      "public_id",
      "user_handle",
      "display_name",
      "avatar",
      "bio",
      "profile_image_url",
      "x_username",
      "youtube_channel_id",
      "youtube_channel_name",
    ] as const
  ).every((k) => a[k] === b[k]);

export const useAuthStore = create<AuthState>()((set, get) => {
  /** Saves the account (with its token's sealed copy) and makes it the active one. */
  async function saveActive(profile: MeProfile, token: string | null): Promise<SavedAccount[]> {
    const accounts = mergeAccount(storedAccounts(), entryOf(profile));
    storeAccounts(accounts);
    storeActiveAccount(profile.public_id);
    await sealedTokens.save(profile.public_id, token);
    return accounts;
  }

  function enterRemote(profile: MeProfile, accounts: SavedAccount[]) {
    cacheProfile(profile);
    set({
      mode: "remote",
      remoteProfile: profile,
      accounts,
      activeAccountId: profile.public_id,
      error: null,
    });
  }

  /** A fetched profile after a restore: list, active id, cache, state, and the backfill. */
  async function restored(profile: MeProfile) {
    let accounts = storedAccounts();
    if (api().isLoggedIn()) {
      accounts = mergeAccount(accounts, entryOf(profile));
      storeAccounts(accounts);
      if (storedActiveAccount() !== profile.public_id) storeActiveAccount(profile.public_id);
      await sealedTokens.save(profile.public_id, api().getRefreshToken());
    }
    enterRemote(profile, accounts);
    backfillGuestSongsIfNeeded(profile.public_id, () => reloadSongs()).catch((e: unknown) =>
      console.warn("[auth] song backfill failed:", e),
    );
  }

  function signedOut(extra: Partial<AuthState> = {}) {
    set({
      mode: "loggedOut",
      remoteProfile: null,
      guestProfile: null,
      activeAccountId: null,
      ...extra,
    });
  }

  /** Forgets the account behind a refused session and ends signed out with the message. */
  async function dropRefused(publicId: string) {
    const accounts = storedAccounts().filter((a) => a.public_id !== publicId);
    storeAccounts(accounts);
    await sealedTokens.remove(publicId);
    forgetActiveAccount();
    api().setRefreshToken(null);
    forgetCache();
    signedOut({ accounts: [], error: translate(EXPIRED) });
  }

  /** Counts the sign-ins begun and given up; one that was given up leaves the screen alone. */
  let attempts = 0;

  async function signIn(provider: Provider, signup: boolean) {
    const blocked = await signInBlocked(provider, signup);
    if (blocked) {
      set({ isAuthenticating: false, error: blocked });
      return;
    }
    const attempt = ++attempts;
    set({ isAuthenticating: true, error: null });
    const snapshot = await takeGuestSnapshot(get().mode === "guest");
    try {
      let google: GoogleAccount | null = null;
      let session: Awaited<ReturnType<ReturnType<typeof api>["login"]>>;
      if (provider === "google") {
        google = await googleAuthStart();
        session = await (signup ? api().signup(google.id_token) : api().login(google.id_token));
      } else {
        const discord = await discordAuthStart();
        session = await (signup
          ? api().signupDiscord(discord.access_token)
          : api().loginDiscord(discord.access_token));
      }
      forgetUser();
      let accounts = await saveActive(session.user, session.refresh_token);
      const profile = await migrateGuest(snapshot, session.user);
      accounts = mergeAccount(accounts, {
        public_id: profile.public_id,
        display_name: profile.display_name,
        user_handle: profile.user_handle,
      });
      storeAccounts(accounts);
      enterRemote(profile, accounts);
      set({ guestProfile: null, isAuthenticating: false });
      if (google) set({ googleProfile: google, youtubeProfile: null });
    } catch (error) {
      console.warn(`[auth] ${provider} ${signup ? "sign-up" : "sign-in"} failed:`, error);
      if (attempt === attempts)
        set({ isAuthenticating: false, error: signInMessage(error, signup) });
    }
  }

  return {
    mode: "loggedOut",
    sessionRestored: false,
    remoteProfile: null,
    guestProfile: null,
    googleProfile: null,
    youtubeProfile: null,
    youtubeLinkExpired: false,
    accounts: storedAccounts(),
    activeAccountId: storedActiveAccount(),
    isAuthenticating: false,
    error: null,

    restoreSession: async () => {
      try {
        // The stored active id, not the state's: a switch stores it before its first request.
        api().onTokenRotated((token) => {
          const id = storedActiveAccount();
          if (id) void sealedTokens.save(id, token);
        });
        // A refused token is dead wherever it is kept; a newer one saved for the account stays.
        api().onTokenRefused(async (token) => {
          const id = storedActiveAccount();
          if (id && (await sealedTokens.load(id)) === token) await sealedTokens.remove(id);
        });
        await loadOnlineSettings();
        await sealStoredTokens();
        if (isInShell() && !api().isLoggedIn()) {
          const token = await authRefreshTokenLoad().catch((error: unknown) => {
            console.warn("[auth] the stored session could not be read:", error);
            return null;
          });
          if (token) api().setRefreshToken(token);
        }
        if (isInShell()) void renewYouTubeLink(set);
        const accounts = storedAccounts();
        const active = storedActiveAccount();
        if (api().isLoggedIn()) {
          let refused = false;
          for (const pause of RETRY_PAUSES_MS) {
            await sleep(pause);
            try {
              await restored(await api().getMe());
              return;
            } catch (error) {
              console.warn("[auth] profile fetch failed:", error);
              if (isRefusal(error)) {
                refused = true;
                break;
              }
            }
          }
          const cache = cachedProfile();
          if (!refused && cache && (active === null || cache.public_id === active)) {
            set({
              mode: "remote",
              remoteProfile: cache,
              accounts,
              activeAccountId: cache.public_id,
              error: null,
            });
            void api()
              .getMe()
              .then(restored, (error: unknown) => {
                if (!isRefusal(error)) return;
                forgetCache();
                signedOut();
              });
            return;
          }
          forgetCache();
          signedOut({ accounts });
          return;
        }
        const user = storedUser();
        if (user && active === null) {
          set({ mode: "guest", guestProfile: user, error: null, accounts });
          return;
        }
        signedOut({ accounts });
      } finally {
        set({ sessionRestored: true });
      }
    },

    loginAsGuest: (user) => {
      storeUser(user);
      api().setRefreshToken(null);
      forgetActiveAccount();
      forgetCache();
      set({
        mode: "guest",
        guestProfile: user,
        remoteProfile: null,
        activeAccountId: null,
        error: null,
      });
    },

    loginWithGoogle: () => signIn("google", false),
    loginWithDiscord: () => signIn("discord", false),
    signupWithGoogle: () => signIn("google", true),
    signupWithDiscord: () => signIn("discord", true),

    addAnotherAccount: async () => {
      const blocked = await signInBlocked("google", false);
      if (blocked) {
        set({ isAuthenticating: false, error: blocked });
        return;
      }
      const attempt = ++attempts;
      set({ isAuthenticating: true, error: null });
      try {
        const google = await googleAuthStart();
        const session = await api().login(google.id_token);
        const accounts = await saveActive(session.user, session.refresh_token);
        // Cached as a first sign-in is, so that a restart without network keeps this account.
        enterRemote(session.user, accounts);
        set({ googleProfile: google, youtubeProfile: null, isAuthenticating: false });
      } catch (error) {
        console.warn("[auth] adding an account failed:", error);
        if (attempt === attempts)
          set({ isAuthenticating: false, error: signInMessage(error, false) });
      }
    },

    switchAccount: async (publicId) => {
      const entry = storedAccounts().find((a) => a.public_id === publicId);
      if (!entry) {
        set({ error: translate("auth:accountNotFound") });
        return;
      }
      const previous = { id: get().activeAccountId, token: api().getRefreshToken() };
      const token = await sealedTokens.load(publicId);
      if (!token) {
        console.warn("[auth] the chosen account has no stored session");
        await dropRefused(publicId);
        return;
      }
      api().setRefreshToken(token);
      storeActiveAccount(publicId);
      try {
        const profile = await api().getMe();
        const accounts = mergeAccount(storedAccounts(), {
          public_id: publicId,
          display_name: profile.display_name,
          user_handle: profile.user_handle,
          profile_image_url: profile.profile_image_url ?? null,
        });
        storeAccounts(accounts);
        // The client sealed the token it holds now, rotated or not; its account's copy follows.
        await sealedTokens.save(publicId, api().getRefreshToken());
        enterRemote(profile, accounts);
      } catch (error) {
        console.warn("[auth] switching accounts failed:", error);
        if (isRefusal(error)) {
          await dropRefused(publicId);
          return;
        }
        // Offline, slow or a fault of the service: the entry stays, the previous account too.
        const message = signInMessage(error, false);
        if (!previous.token) {
          // Nothing to go back to (the active account was just removed): signed out, entry kept.
          api().setRefreshToken(null);
          forgetActiveAccount();
          forgetCache();
          signedOut({ accounts: storedAccounts(), error: message });
          return;
        }
        api().setRefreshToken(previous.token);
        if (previous.id) storeActiveAccount(previous.id);
        else forgetActiveAccount();
        set({ error: message });
      }
    },

    removeAccount: async (publicId) => {
      const accounts = storedAccounts().filter((a) => a.public_id !== publicId);
      storeAccounts(accounts);
      await sealedTokens.remove(publicId);
      if (get().activeAccountId !== publicId) {
        set({ accounts });
        return;
      }
      api().setRefreshToken(null);
      forgetActiveAccount();
      forgetCache();
      const next = accounts[0];
      if (next) {
        set({ accounts });
        await get().switchAccount(next.public_id);
      } else {
        signedOut({ accounts: [] });
      }
    },

    logout: async () => {
      const active = get().activeAccountId;
      if (get().mode === "remote") await api().logout();
      else api().setRefreshToken(null);
      forgetUser();
      let accounts = storedAccounts();
      if (active) {
        accounts = accounts.filter((a) => a.public_id !== active);
        storeAccounts(accounts);
        await sealedTokens.remove(active);
      }
      forgetActiveAccount();
      forgetCache();
      supersedeYouTubeRenewals();
      if (isInShell()) await youtubeLinkClear().catch(() => {});
      set({
        mode: "loggedOut",
        remoteProfile: null,
        guestProfile: null,
        googleProfile: null,
        youtubeProfile: null,
        youtubeLinkExpired: false,
        accounts,
        activeAccountId: null,
        error: null,
      });
    },

    deleteAccount: async () => {
      const id = get().activeAccountId;
      if (get().mode !== "remote" || !id) throw translate("auth:nothingToDelete");
      await api().deleteMe();
      await get().removeAccount(id);
    },

    linkGoogleForYouTube: async () => {
      if (!isInShell()) {
        set({ error: translate("auth:desktopOnly.login.google") });
        throw get().error;
      }
      try {
        const grant = await googleAuthStart("select_account consent", true);
        supersedeYouTubeRenewals();
        set({ youtubeProfile: grant, error: null, youtubeLinkExpired: false });
        if (grant.refresh_token)
          await youtubeLinkSave(grant.refresh_token).catch((e: unknown) =>
            console.warn("[auth] the YouTube link could not be sealed:", e),
          );
      } catch (error) {
        set({ error: translateBackendError(error) });
        throw error;
      }
    },

    clearYouTubeLink: () => {
      supersedeYouTubeRenewals();
      set({ youtubeProfile: null, youtubeLinkExpired: false });
      if (isInShell()) youtubeLinkClear().catch(() => {});
    },

    publishProfile: (profile) => {
      if (sameProfile(get().remoteProfile, profile)) return;
      const accounts = get().accounts.some((a) => a.public_id === profile.public_id)
        ? mergeAccount(get().accounts, {
            public_id: profile.public_id,
            user_handle: profile.user_handle,
            display_name: profile.display_name,
            profile_image_url: profile.profile_image_url ?? null,
          })
        : get().accounts;
      storeAccounts(accounts);
      if (get().activeAccountId === profile.public_id) cacheProfile(profile);
      set({ remoteProfile: profile, accounts });
    },

    displayName: () => {
      const s = get();
      if (s.mode === "remote") return s.remoteProfile?.display_name ?? "";
      if (s.mode === "guest") return s.guestProfile?.name ?? "";
      return "";
    },
    avatar: () => {
      const s = get();
      if (s.mode === "remote") return s.remoteProfile?.avatar ?? "";
      if (s.mode === "guest") return s.guestProfile?.avatar ?? "";
      return "";
    },

    abandonAuth: (message) => {
      attempts++;
      set({ isAuthenticating: false, error: message });
      // The core stops waiting for the browser, so the sign-in's port and thread are free again.
      if (isInShell())
        signInCancel().catch((error) => console.warn("[auth] cancel failed:", error));
    },
  };
});
