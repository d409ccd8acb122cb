import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { song as base } from "@/features/songs/testing";
import { initTranslation } from "@/shared/i18n";
import type { SongEntry } from "@/shared/ipc/records";
import { setOnlineSettings } from "@/shared/service";
import { installService, sealedFiles } from "@/test/serviceStandIn";
import { installShell } from "@/test/standIn";
import { guestChainsDropped, isDestructiveGuestOpAllowed, useAuthStore } from ".";
import { BACKFILL_PREFIX } from "./migration";
import { ACCOUNTS_KEY, ACTIVE_ACCOUNT_KEY, ME_PROFILE_KEY, USER_PROFILE_KEY } from "./user";

const initial = useAuthStore.getState();
const guest = JSON.stringify({ name: "Guest_abc", avatar: "", loggedIn: true });
const store = () => useAuthStore.getState();

function song(id: string, extra: Partial<SongEntry> = {}): SongEntry {
  return base(id, { memo: "", tags: [], sing_count: 0, ...extra });
}

/** A shell with sealed files, a Google and a Discord sign-in for `who`, and a guest library. */
function desk(who = "alice", library: SongEntry[] = [], profile: Record<string, unknown> = {}) {
  const sealed = sealedFiles();
  const shell = installShell({
    ...sealed.handlers,
    google_auth_start: () => ({ id_token: `google:${who}`, access_token: "g", email: "" }),
    discord_auth_start: () => ({ access_token: `discord:${who}` }),
    melodex_list: () => library,
    community_get_profile: () => profile,
  });
  return { sealed, shell };
}

/** Runs a restore to its end, pauses between its retries included. */
async function restore() {
  vi.useFakeTimers();
  const done = store().restoreSession();
  await vi.runAllTimersAsync();
  await done;
  vi.useRealTimers();
}

beforeAll(() => initTranslation(TEXT_TABLES, ["ja"]));
beforeEach(() => {
  localStorage.clear();
  useAuthStore.setState(initial, true);
});
afterEach(() => vi.useRealTimers());

describe("the start-up restore", () => {
  it.each([
    ["a stored guest", { [USER_PROFILE_KEY]: guest }, "guest"],
    [
      "a guest beside an active account id",
      { [USER_PROFILE_KEY]: guest, [ACTIVE_ACCOUNT_KEY]: "p1" },
      "loggedOut",
    ],
    ["nothing", {}, "loggedOut"],
  ])("%s", async (_, stored: Record<string, string>, mode) => {
    for (const [key, value] of Object.entries(stored)) localStorage.setItem(key, value);
    installService();
    desk();
    await restore();
    expect(store()).toMatchObject({ mode, sessionRestored: true });
  });

  it("signs in with a sealed token the service accepts, and saves the account", async () => {
    const service = installService();
    const { sealed } = desk();
    sealed.files.auth = service.account("google:alice");
    await restore();
    expect(store()).toMatchObject({ mode: "remote", activeAccountId: "p_google_alice" });
    expect(JSON.parse(localStorage.getItem(ME_PROFILE_KEY) ?? "{}").public_id).toBe(
      "p_google_alice",
    );
    // The refresh rotated the token: both sealed copies hold the new one, none the spent one.
    expect(sealed.files.auth).not.toBeNull();
    expect(service.refreshValid(sealed.files.auth as string)).toBe(true);
    expect(sealed.accounts.get("p_google_alice")).toBe(sealed.files.auth);
  });

  it.each([
    ["a cache of the active account", "p_google_alice", "remote"],
    ["a cache of another account", "p_other", "loggedOut"],
  ])("without network, with %s", async (_, cached, mode) => {
    const service = installService();
    const { sealed } = desk();
    sealed.files.auth = service.account("google:alice");
    localStorage.setItem(ACTIVE_ACCOUNT_KEY, "p_google_alice");
    localStorage.setItem(ME_PROFILE_KEY, JSON.stringify({ public_id: cached, display_name: "A" }));
    service.down = true;
    await restore();
    expect(store().mode).toBe(mode);
    expect(sealed.files.auth).not.toBeNull();
  });

  it("drops a YouTube renewal that ends after the sign-out", async () => {
    installService();
    const sealed = sealedFiles();
    sealed.files.youtube = "yt-old";
    let answer: () => void = () => {};
    installShell({
      ...sealed.handlers,
      google_token_refresh: () =>
        new Promise((resolve) => {
          answer = () => resolve({ access_token: "fresh", refresh_token: "yt-new" });
        }),
    });
    localStorage.setItem(USER_PROFILE_KEY, guest);
    await restore();
    await store().logout();
    answer();
    await new Promise((r) => setTimeout(r, 0));
    expect(store()).toMatchObject({ youtubeProfile: null, youtubeLinkExpired: false });
    expect(sealed.files.youtube).toBeNull();
  });

  it("ends signed out when the service refuses the token, and forgets both its copies", async () => {
    const service = installService();
    const { sealed } = desk();
    sealed.files.auth = "spent";
    sealed.accounts.set("p1", "spent");
    sealed.accounts.set("p2", "other");
    localStorage.setItem(USER_PROFILE_KEY, guest);
    localStorage.setItem(ACTIVE_ACCOUNT_KEY, "p1");
    localStorage.setItem(ME_PROFILE_KEY, JSON.stringify({ public_id: "p1" }));
    await restore();
    expect(store().mode).toBe("loggedOut");
    expect(sealed.files.auth).toBeNull();
    expect(sealed.accounts.has("p1")).toBe(false);
    expect(sealed.accounts.get("p2")).toBe("other");
    expect(localStorage.getItem(ME_PROFILE_KEY)).toBeNull();
    expect(service.sent("POST", "auth/refresh")).toHaveLength(1);
  });
});

describe("signing in", () => {
  it("carries a guest's songs over with every private field, once", async () => {
    const service = installService();
    const full = song("s1", {
      memo: "m",
      release_year: 1999,
      tags: ["x"],
      sing_count: 3,
      last_sung_at: "2026-01-01T00:00:00Z",
      lowest_note: "C3",
      chest_max_note: "G4",
      falsetto_max_note: "C5",
      oke_key_offset: -2,
    });
    const onlyTags = song("s2", { tags: ["live"] });
    const { sealed } = desk("alice", [full, onlyTags, song("s3")], {
      user_id: "Singer_1",
      display_name: " Alice ",
      bio: "hi",
    });
    sealed.details.set("s2", { song_client_id: "s2", memo: "newer" });
    service.account("google:alice");
    useAuthStore.setState({ mode: "guest" });
    await store().loginWithGoogle();
    expect(store()).toMatchObject({ mode: "remote", error: null, isAuthenticating: false });
    expect(store().remoteProfile).toMatchObject({ display_name: "Alice", user_handle: "singer_1" });
    const posted = service.sent("POST", "me/songs").map((r) => r.body);
    expect(posted.map((b) => b.client_id)).toEqual(["s1", "s2", "s3"]);
    expect(
      posted.every(
        (b) => Array.isArray(b.shared_with_handles) && b.shared_with_handles.length === 0,
      ),
    ).toBe(true);
    expect(sealed.details.get("s1")).toMatchObject({
      release_year: 1999,
      tags: ["x"],
      sing_count: 3,
      last_sung_at: "2026-01-01T00:00:00Z",
      lowest_note: "C3",
      chest_max_note: "G4",
      falsetto_max_note: "C5",
      oke_key_offset: -2,
    });
    expect(sealed.details.get("s2")).toEqual({ song_client_id: "s2", memo: "newer" });
    expect(sealed.details.has("s3")).toBe(false);
    expect(localStorage.getItem(USER_PROFILE_KEY)).toBeNull();
    // Nothing failed: the backfill of the next start has nothing left to do.
    expect(localStorage.getItem(`${BACKFILL_PREFIX}p_google_alice`)).not.toBeNull();
    expect(localStorage.getItem(ACCOUNTS_KEY)).not.toContain(sealed.files.auth as string);
  });

  it.each([
    ["a guest id that starts with a digit", "1abc"],
    ["a guest id that is too short", "ab"],
  ])("sends no handle for %s", async (_, userId) => {
    const service = installService();
    desk("bob", [], { user_id: userId, display_name: "Bob" });
    service.account("google:bob");
    useAuthStore.setState({ mode: "guest" });
    await store().loginWithGoogle();
    expect(service.sent("GET", "me/handle/check")).toHaveLength(0);
  });

  it("says so when the account exists at sign-up, and stays in its mode", async () => {
    const service = installService();
    desk("carol");
    service.account("discord:carol");
    useAuthStore.setState({ mode: "guest" });
    await store().signupWithDiscord();
    expect(store().mode).toBe("guest");
    expect(store().error).toMatch(/既に登録済み/);
  });

  it("says that sign-in is not set up while the service's address is missing", async () => {
    installService();
    const { setOnlineSettings } = await import("@/shared/service");
    setOnlineSettings({ webServiceUrl: "", googleReady: true });
    const { shell } = desk();
    await store().loginWithGoogle();
    expect(store().error).toMatch(/設定されていません/);
    expect(shell.named("google_auth_start")).toHaveLength(0);
  });

  it("stops the core's wait when the screen gives up, and keeps the screen's message", async () => {
    installService();
    let endWait: (message: string) => void = () => {};
    const shell = installShell({
      google_auth_start: () =>
        new Promise((_, reject) => {
          endWait = reject;
        }),
      sign_in_cancel: () => {
        endWait("Auth error: 認証がキャンセルされました");
        return null;
      },
    });
    const running = store().loginWithGoogle();
    await vi.waitFor(() => expect(shell.named("google_auth_start")).toHaveLength(1));
    store().abandonAuth("認証をキャンセルしました");
    await running;
    expect(shell.named("sign_in_cancel")).toHaveLength(1);
    expect(store()).toMatchObject({
      mode: "loggedOut",
      isAuthenticating: false,
      error: "認証をキャンセルしました",
    });
  });
});

describe("saved accounts", () => {
  async function twoAccounts() {
    const service = installService();
    const { sealed } = desk("alice");
    service.account("google:alice");
    service.account("google:bob");
    await store().loginWithGoogle();
    installShell({
      ...sealed.handlers,
      google_auth_start: () => ({ id_token: "google:bob", access_token: "g" }),
    });
    await store().addAnotherAccount();
    return { service, sealed };
  }

  it("adds an account that a restart without network still knows", async () => {
    const { service } = await twoAccounts();
    expect(store()).toMatchObject({ mode: "remote", activeAccountId: "p_google_bob" });
    expect(JSON.parse(localStorage.getItem(ME_PROFILE_KEY) ?? "{}").public_id).toBe("p_google_bob");
    useAuthStore.setState(initial, true);
    service.down = true;
    await restore();
    expect(store()).toMatchObject({ mode: "remote", activeAccountId: "p_google_bob" });
  });

  it("switches with the account's own sealed token", async () => {
    const { service, sealed } = await twoAccounts();
    await store().switchAccount("p_google_alice");
    expect(store()).toMatchObject({
      mode: "remote",
      activeAccountId: "p_google_alice",
      error: null,
    });
    expect(service.refreshValid(sealed.accounts.get("p_google_alice") as string)).toBe(true);
    expect(sealed.files.auth).toBe(sealed.accounts.get("p_google_alice"));
  });

  it("keeps the entry and the current account when the switch fails for want of network", async () => {
    const { service, sealed } = await twoAccounts();
    service.down = true;
    await store().switchAccount("p_google_alice");
    expect(store()).toMatchObject({ mode: "remote", activeAccountId: "p_google_bob" });
    expect(store().error).toMatch(/^オンラインサービスに接続できませんでした。/);
    expect(store().accounts.map((a) => a.public_id)).toEqual(["p_google_alice", "p_google_bob"]);
    expect(sealed.accounts.has("p_google_alice")).toBe(true);
    expect(localStorage.getItem(ACTIVE_ACCOUNT_KEY)).toBe("p_google_bob");
  });

  it("forgets an account whose session the service refuses", async () => {
    const { sealed } = await twoAccounts();
    sealed.accounts.set("p_google_alice", "spent");
    await store().switchAccount("p_google_alice");
    expect(store().mode).toBe("loggedOut");
    expect(store().error).toMatch(/有効期限/);
    expect(sealed.accounts.has("p_google_alice")).toBe(false);
    expect(localStorage.getItem(ACCOUNTS_KEY)).not.toContain("p_google_alice");
  });

  it("signs out of the active account only, and clears both sealed files", async () => {
    const { sealed } = await twoAccounts();
    sealed.files.youtube = "yt";
    await store().logout();
    expect(store().mode).toBe("loggedOut");
    expect(JSON.parse(localStorage.getItem(ACCOUNTS_KEY) ?? "[]")).toHaveLength(1);
    expect(sealed.files).toEqual({ auth: null, youtube: null });
    expect(await isDestructiveGuestOpAllowed()).toBe(false);
  });

  it("moves on to the first remaining account when the active one is removed", async () => {
    await twoAccounts();
    await store().removeAccount("p_google_bob");
    expect(store()).toMatchObject({ mode: "remote", activeAccountId: "p_google_alice" });
  });

  it("ends signed out, keeping the other account, when removing the active one finds no network", async () => {
    const { service, sealed } = await twoAccounts();
    service.down = true;
    await store().removeAccount("p_google_bob");
    expect(store()).toMatchObject({
      mode: "loggedOut",
      activeAccountId: null,
      remoteProfile: null,
    });
    expect(store().error).toMatch(/^オンラインサービスに接続できませんでした。/);
    expect(store().accounts.map((a) => a.public_id)).toEqual(["p_google_alice"]);
    expect(sealed.accounts.has("p_google_alice")).toBe(true);
    expect(sealed.files.auth).toBeNull();
    expect(localStorage.getItem(ACTIVE_ACCOUNT_KEY)).toBeNull();
    expect(localStorage.getItem(ME_PROFILE_KEY)).toBeNull();
  });
});

describe("a guest's effect chains", () => {
  afterEach(() => setOnlineSettings(null));

  it.each([
    ["a guest without a trace where a sign-in is offered", null, true, true],
    ["a guest without a trace where nobody can sign in", null, false, false],
    ["a guest whose sealed token is a trace", "token", true, false],
    ["a guest whose token cannot be read", "fail", true, false],
  ])("%s: dropped %s", async (_, token, offered, dropped) => {
    localStorage.setItem(USER_PROFILE_KEY, guest);
    useAuthStore.setState({ mode: "guest" });
    setOnlineSettings(
      offered ? { webServiceUrl: "https://service.test", discordReady: true } : null,
    );
    installShell({
      auth_refresh_token_load: () => {
        if (token === "fail") throw "locked";
        return token;
      },
    });
    vi.spyOn(console, "warn").mockImplementation(() => {});
    expect(await guestChainsDropped()).toBe(dropped);
    vi.restoreAllMocks();
  });
});

describe("the backfill after a restore", () => {
  it("stops without a marker when the service's list cannot be read", async () => {
    const service = installService();
    const { sealed } = desk("alice", [song("s1", { memo: "m" })]);
    sealed.files.auth = service.account("google:alice");
    service.fail.set("me/songs", 500);
    await restore();
    await vi.waitFor(() => expect(service.sent("GET", "me/songs").length).toBeGreaterThan(0));
    await new Promise((r) => setTimeout(r, 0));
    expect(service.sent("POST", "me/songs")).toHaveLength(0);
    expect(sealed.details.size).toBe(0);
    expect(localStorage.getItem(`${BACKFILL_PREFIX}p_google_alice`)).toBeNull();
  });

  it("pushes what the service lacks and marks the account", async () => {
    const service = installService();
    const { sealed } = desk("alice", [song("s1"), song("s2", { memo: "m" })]);
    sealed.files.auth = service.account("google:alice");
    service.songs.set("google:alice", [{ client_id: "s1" } as never]);
    await restore();
    await vi.waitFor(() =>
      expect(localStorage.getItem(`${BACKFILL_PREFIX}p_google_alice`)).not.toBeNull(),
    );
    expect(service.sent("POST", "me/songs").map((r) => r.body.client_id)).toEqual(["s2"]);
    expect(sealed.details.get("s2")).toMatchObject({ memo: "m" });
  });
});
