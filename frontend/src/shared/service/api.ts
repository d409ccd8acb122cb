import { shellApi } from "@/shared/ipc/bridge";
import { logFrontend } from "@/shared/ipc/commands";
import { shellCall } from "@/shared/shell/call";
import { authTokenStore, deviceFingerprint } from "./device";
import { ApiHttpError, isRefusal, SERVICE_NOT_SET_UP } from "./errors";
import type {
  AuthSession,
  CatalogSong,
  FriendEntry,
  FriendRequestEntry,
  MeProfile,
  PublicProfile,
  ServiceSong,
  UserSearchItem,
} from "./records";
import { onlineSettingsNow } from "./settings";

// The one client of the maker's web service. It owns the session (a short-lived access token in
// memory, the refresh token persisted sealed by the core), renews the access token once on a 401,
// and retries through the shell's HTTP facility when the web view cannot reach the network.

const TIMEOUT_MS = 10_000;
/** After a renewal the service did not answer, the next waits this long, doubling up to the
 *  ceiling, so that a service that is down is not asked again with every request. */
const REFRESH_BACKOFF_FIRST_MS = 2_000;
const REFRESH_BACKOFF_CEILING_MS = 120_000;
const PRODUCT = "Vantor Studio";

type Kind = "anonymous" | "bearer" | "auth";

interface Call {
  method: string;
  path: string;
  kind: Kind;
  body?: unknown;
  query?: Record<string, string | number | boolean | null | undefined>;
  /** The answer's body is not read. */
  noAnswer?: boolean;
}

export interface ApiOptions {
  baseUrl?: string;
  deviceLabel?: string;
  fetch?: typeof fetch;
}

const encode = encodeURIComponent;

function queryText(query: Call["query"]): string {
  const parts: string[] = [];
  for (const [key, value] of Object.entries(query ?? {})) {
    if (value === null || value === undefined || value === "") continue;
    parts.push(`${encode(key)}=${encode(String(value))}`);
  }
  return parts.length > 0 ? `?${parts.join("&")}` : "";
}

function defaultLabel(): string {
  const agent = typeof navigator === "undefined" ? "" : navigator.userAgent;
  return `${PRODUCT} (${agent ? agent.slice(0, 40) : "Unknown"})`;
}

/** A timer-driven abort that works in every web view, whatever `AbortSignal.timeout` offers. */
function timeoutSignal(ms: number): AbortSignal {
  const controller = new AbortController();
  setTimeout(() => controller.abort(new DOMException("The request timed out", "TimeoutError")), ms);
  return controller.signal;
}

const NULL_BODY = new Set([101, 204, 205, 304]);

interface ShellAnswer {
  status: number;
  headers?: Record<string, string>;
  body?: string;
}

export class VantorStudioApi {
  readonly deviceLabel: string;
  private readonly fixedBase: string | undefined;
  private readonly fetchImpl: typeof fetch;
  private accessJwt: string | null = null;
  private refreshToken: string | null = null;
  private refreshInFlight: { token: string; done: Promise<void> } | null = null;
  private rotated: ((token: string) => void) | null = null;
  private refused: ((token: string) => Promise<void>) | null = null;
  private silent: (() => void) | null = null;
  /** The renewal that failed last without a refusal, and until when none is sent again. */
  private backoff: { token: string; error: unknown; delayMs: number; until: number } | null = null;

  constructor(options: ApiOptions = {}) {
    this.fixedBase = options.baseUrl;
    this.deviceLabel = options.deviceLabel ?? defaultLabel();
    this.fetchImpl = options.fetch ?? ((input, init) => fetch(input, init));
  }

  get baseUrl(): string {
    return this.fixedBase ?? onlineSettingsNow().webServiceUrl;
  }

  // --- session -------------------------------------------------------------------------------

  isLoggedIn = () => typeof this.refreshToken === "string" && this.refreshToken !== "";
  getRefreshToken = () => this.refreshToken;

  /** Drops the access token and takes `token`; persisting it is not waited for. */
  setRefreshToken(token: string | null): void {
    this.accessJwt = null;
    this.refreshToken = token || null;
    void authTokenStore.persist(this.refreshToken);
  }

  /** Told of every token the service rotated in, after it was persisted. */
  onTokenRotated(listener: ((token: string) => void) | null): void {
    this.rotated = listener;
  }

  /** Told of a token the service refused at a refresh, after its sealed file was removed. */
  onTokenRefused(listener: ((token: string) => Promise<void>) | null): void {
    this.refused = listener;
  }

  /** Told once when renewals stop getting an answer, and again only after one has succeeded. */
  onServiceSilent(listener: (() => void) | null): void {
    this.silent = listener;
  }

  login = (idToken: string) => this.signIn("auth/login", { id_token: idToken });
  signup = (idToken: string) => this.signIn("auth/signup", { id_token: idToken });
  loginDiscord = (accessToken: string) =>
    this.signIn("auth/login-discord", { access_token: accessToken });
  signupDiscord = (accessToken: string) =>
    this.signIn("auth/signup-discord", { access_token: accessToken });

  private async signIn(path: string, proof: Record<string, string>): Promise<AuthSession> {
    const session = (await this.call({
      method: "POST",
      path,
      kind: "anonymous",
      body: { ...proof, device_fingerprint: deviceFingerprint(), device_label: this.deviceLabel },
    })) as AuthSession;
    this.accessJwt = session.access_jwt;
    this.refreshToken = session.refresh_token;
    await authTokenStore.persist(session.refresh_token);
    return session;
  }

  /** Tells the service (any failure ignored), then forgets both tokens and the sealed file. */
  async logout(): Promise<void> {
    try {
      if (this.isLoggedIn())
        await this.call({ method: "POST", path: "auth/logout", kind: "auth", noAnswer: true });
    } catch (error) {
      console.warn("[api] logout request failed:", error);
    }
    this.accessJwt = null;
    this.refreshToken = null;
    await authTokenStore.persist(null);
  }

  /**
   * One renewal at a time; every caller that needs one while it runs shares its outcome. A renewal
   * still running for a token that has since been replaced is not shared: its outcome is thrown
   * away, so the new session's callers start their own.
   */
  ensureRefreshed(): Promise<void> {
    const token = this.refreshToken;
    if (!token) return Promise.reject(new ApiHttpError(401, "no refresh token"));
    const backoff = this.backoff?.token === token ? this.backoff : null;
    if (backoff && Date.now() < backoff.until) return Promise.reject(backoff.error);
    if (this.refreshInFlight?.token !== token) {
      const running = {
        token,
        done: this.refreshOnce(token).finally(() => {
          if (this.refreshInFlight === running) this.refreshInFlight = null;
        }),
      };
      this.refreshInFlight = running;
    }
    return this.refreshInFlight.done;
  }

  private async refreshOnce(token: string): Promise<void> {
    try {
      const answer = (await this.call({
        method: "POST",
        path: "auth/refresh",
        kind: "anonymous",
        body: { refresh_token: token, device_fingerprint: deviceFingerprint() },
      })) as { access_jwt: string; refresh_token: string };
      // A sign-out or another account's token arrived meanwhile: this outcome belongs to a
      // session that is gone, and must not overwrite the new one.
      if (this.refreshToken !== token) return;
      this.backoff = null;
      this.accessJwt = answer.access_jwt;
      this.refreshToken = answer.refresh_token;
      await authTokenStore.persist(answer.refresh_token);
      this.rotated?.(answer.refresh_token);
    } catch (error) {
      if (this.refreshToken === token) {
        this.accessJwt = null;
        if (isRefusal(error)) {
          this.backoff = null;
          this.refreshToken = null;
          await authTokenStore.persist(null);
          await this.refused?.(token);
        } else {
          this.holdOff(token, error);
        }
      }
      throw error;
    }
  }

  private holdOff(token: string, error: unknown): void {
    const last = this.backoff;
    const delayMs = last
      ? Math.min(last.delayMs * 2, REFRESH_BACKOFF_CEILING_MS)
      : REFRESH_BACKOFF_FIRST_MS;
    this.backoff = { token, error, delayMs, until: Date.now() + delayMs };
    if (!last) this.silent?.();
  }

  // --- requests ------------------------------------------------------------------------------

  private url(path: string, query?: Call["query"]): string {
    const base = this.baseUrl;
    if (!base) throw new Error(SERVICE_NOT_SET_UP);
    return `${base}/api/v1/${path}${queryText(query)}`;
  }

  private headers(kind: Kind, hasBody: boolean): Record<string, string> {
    const headers: Record<string, string> = {};
    if (hasBody) headers["Content-Type"] = "application/json";
    if (kind !== "anonymous") {
      headers["X-Device-Fingerprint"] = deviceFingerprint();
      if (this.accessJwt) headers.Authorization = `Bearer ${this.accessJwt}`;
    }
    return headers;
  }

  private async call(call: Call): Promise<unknown> {
    const url = this.url(call.path, call.query);
    if (call.kind === "auth" && !this.accessJwt && this.refreshToken) await this.ensureRefreshed();
    let answer = await this.once(call, url);
    if (call.kind === "auth" && answer.status === 401 && this.refreshToken) {
      await this.ensureRefreshed();
      answer = await this.once(call, url);
    }
    const text = await answer.text();
    if (answer.status < 200 || answer.status > 299) throw new ApiHttpError(answer.status, text);
    if (call.noAnswer || text === "") return undefined;
    return JSON.parse(text) as unknown;
  }

  private once(call: Call, url: string): Promise<Response> {
    const hasBody = call.body !== undefined;
    return this.fetchWithFallback(url, {
      method: call.method,
      headers: this.headers(call.kind, hasBody),
      body: hasBody ? JSON.stringify(call.body) : undefined,
      signal: timeoutSignal(TIMEOUT_MS),
    });
  }

  /** The web view's fetch; on a network-level failure inside the shell, the shell's facility. */
  async fetchWithFallback(url: string, init: RequestInit): Promise<Response> {
    try {
      return await this.fetchImpl(url, init);
    } catch (error) {
      if (!(error instanceof TypeError) || !shellApi()) throw error;
      console.warn(`[api] web view fetch failed, retrying through the shell: ${url}`);
      try {
        const answer = await shellCall<ShellAnswer>("http", "fetch", {
          url,
          method: init.method ?? "GET",
          headers: init.headers ?? {},
          body: typeof init.body === "string" ? init.body : undefined,
        });
        return new Response(NULL_BODY.has(answer.status) ? null : (answer.body ?? ""), {
          status: answer.status,
          headers: answer.headers,
        });
      } catch (shellError) {
        console.error("[api] shell fetch failed too:", shellError);
        throw error;
      }
    }
  }

  /** The avatar goes as a multipart form, through the web view alone and without a time-out. */
  async uploadAvatar(file: Blob): Promise<MeProfile> {
    const url = this.url("me/avatar");
    if (!this.accessJwt && this.refreshToken) await this.ensureRefreshed();
    const send = () => {
      const form = new FormData();
      form.append("file", file);
      return this.fetchImpl(url, {
        method: "POST",
        headers: this.headers("bearer", false),
        body: form,
      });
    };
    let answer = await send();
    if (answer.status === 401 && this.refreshToken) {
      await this.ensureRefreshed();
      answer = await send();
    }
    const text = await answer.text();
    if (answer.status < 200 || answer.status > 299) throw new ApiHttpError(answer.status, text);
    return JSON.parse(text) as MeProfile;
  }

  private get = (path: string, query?: Call["query"]) =>
    this.call({ method: "GET", path, kind: "auth", query });
  private send = (method: string, path: string, body?: unknown) =>
    this.call({ method, path, kind: "auth", body });
  private drop = (path: string) =>
    this.call({ method: "DELETE", path, kind: "auth", noAnswer: true }).then(() => undefined);

  // --- account -------------------------------------------------------------------------------

  listDevices = () => this.get("auth/devices");
  removeDevice = (id: string) => this.drop(`auth/devices/${encode(id)}`);
  getMe = () => this.get("me") as Promise<MeProfile>;
  updateMe = (fields: Partial<Record<string, unknown>>) =>
    this.send("PATCH", "me", fields) as Promise<MeProfile>;
  deleteMe = () => this.drop("me");
  async checkHandle(handle: string): Promise<boolean> {
    const answer = (await this.get("me/handle/check", { h: handle })) as { available: boolean };
    return answer.available === true;
  }
  renameHandle = (handle: string) =>
    this.send("PATCH", "me/handle", { new_handle: handle }) as Promise<MeProfile>;
  removeAvatar = () => this.send("DELETE", "me/avatar") as Promise<MeProfile>;
  linkX = (xUserId: string, xUsername: string) =>
    this.send("PATCH", "me/x", { x_user_id: xUserId, x_username: xUsername }) as Promise<MeProfile>;
  unlinkX = () => this.send("DELETE", "me/x") as Promise<MeProfile>;
  linkYouTube = (channel_id: string, channel_name: string, channel_url: string) =>
    this.send("PATCH", "me/youtube", {
      channel_id,
      channel_name,
      channel_url,
    }) as Promise<MeProfile>;
  unlinkYouTube = () => this.send("DELETE", "me/youtube") as Promise<MeProfile>;

  // --- songs ---------------------------------------------------------------------------------

  listSongs = (query: { after_revision?: number | null; limit?: number | null }) =>
    this.get("me/songs", query) as Promise<{ items: ServiceSong[]; next_cursor?: unknown }>;
  createSong = (song: Record<string, unknown>) =>
    this.send("POST", "me/songs", song) as Promise<ServiceSong>;
  updateSong = (clientId: string, fields: Record<string, unknown>) =>
    this.send("PATCH", `me/songs/${encode(clientId)}`, fields) as Promise<ServiceSong>;
  deleteSong = (clientId: string) => this.drop(`me/songs/${encode(clientId)}`);
  syncSongs = (body: unknown) => this.send("POST", "me/songs/sync", body);

  /** Every song of the account, 50 pages at most; a cursor that is not a number ends the list. */
  async listAllSongs(limit = 100): Promise<ServiceSong[]> {
    const songs: ServiceSong[] = [];
    let after: number | null = null;
    for (let page = 0; page < 50; page++) {
      const answer = await this.listSongs({ after_revision: after, limit });
      songs.push(...(answer.items ?? []));
      const cursor = answer.next_cursor;
      if (cursor === undefined || cursor === null || cursor === "") break;
      const next = Number(cursor);
      if (!Number.isFinite(next)) break;
      after = next;
    }
    return songs;
  }

  // --- friends and users ---------------------------------------------------------------------

  listFriends = () => this.get("me/friends") as Promise<FriendEntry[]>;
  listFriendRequests = () => this.get("me/friend-requests") as Promise<FriendRequestEntry[]>;
  sendFriendRequest = (toPublicId: string) =>
    this.send("POST", "me/friend-requests", { to_public_id: toPublicId });
  acceptFriendRequest = (id: string) =>
    this.call({
      method: "POST",
      path: `me/friend-requests/${encode(id)}/accept`,
      kind: "auth",
      noAnswer: true,
    }).then(() => undefined);
  declineFriendRequest = (id: string) => this.drop(`me/friend-requests/${encode(id)}`);
  removeFriend = (publicId: string) => this.drop(`me/friends/${encode(publicId)}`);
  catchSong = (publicId: string, title: string, artist: string) =>
    this.call({
      method: "POST",
      path: `me/friends/${encode(publicId)}/catch`,
      kind: "auth",
      body: { song_title: title, song_artist: artist },
      noAnswer: true,
    }).then(() => undefined);
  searchUsers = (q: string, exact = false) =>
    this.get("users/search", { q, exact: exact ? "true" : null }) as Promise<{
      items: UserSearchItem[];
    }>;
  getUser = (publicId: string) => this.get(`users/${encode(publicId)}`) as Promise<PublicProfile>;
  getUserSongs = (publicId: string, after?: string | null) =>
    this.get(`users/${encode(publicId)}/songs`, { after }) as Promise<{ items: ServiceSong[] }>;

  // --- catalog -------------------------------------------------------------------------------

  searchCatalog = (text: string, limit = 20) =>
    this.call({
      method: "GET",
      path: "catalog/search",
      kind: "anonymous",
      query: { q: text.trim(), limit },
    }) as Promise<CatalogSong[]>;
  suggestYomi = (fields: Record<string, string | undefined>) => {
    const body: Record<string, string> = { title: fields.title ?? "", artist: fields.artist ?? "" };
    for (const key of ["title_yomi", "artist_yomi"])
      if (fields[key]?.trim()) body[key] = fields[key] as string;
    return this.call({ method: "POST", path: "catalog/yomi-suggest", kind: "bearer", body });
  };
  requestCatalogEdit = (catalogSongId: string, changes: Record<string, unknown>) =>
    this.send("POST", "catalog/edit-requests", {
      catalog_song_id: catalogSongId,
      proposed_changes: changes,
    }) as Promise<{ public_id: string; message: string }>;
  myCatalogEditRequests = () => this.get("catalog/edit-requests/me");

  // --- notifications and reports -------------------------------------------------------------

  listNotifications = () => this.get("me/notifications");
  async unreadCount(): Promise<number> {
    const answer = (await this.get("me/notifications/unread-count")) as { unread_count: number };
    return answer.unread_count;
  }
  async markRead(ids: string[] = [], all = false): Promise<number> {
    const answer = (await this.send("POST", "me/notifications/read", { ids, all })) as {
      unread_count: number;
    };
    return answer.unread_count;
  }
  submitReport = (report: unknown) =>
    this.call({ method: "POST", path: "reports", kind: "bearer", body: report });
  listReportThreads = () => this.get("me/report-threads");
  listReportMessages = (id: string) => this.get(`me/reports/${encode(id)}/messages`);
  postReportMessage = (id: string, body: string, attachments: unknown[] = []) =>
    this.send("POST", `me/reports/${encode(id)}/messages`, { body, attachments });

  // --- stream sessions -----------------------------------------------------------------------

  postSession = (record: unknown) => this.send("POST", "me/sessions", record);
  postSetlistHistory = (record: unknown) => this.send("POST", "me/setlist-histories", record);
  async postTelemetry(record: unknown): Promise<void> {
    try {
      await this.call({
        method: "POST",
        path: "me/telemetry",
        kind: "auth",
        body: record,
        noAnswer: true,
      });
    } catch (error) {
      console.info("[telemetry] report failed (ignored):", error);
    }
  }
}

let instance: VantorStudioApi | null = null;

/** The page's one client, made on first use. */
export function vantorStudioApi(): VantorStudioApi {
  instance ??= new VantorStudioApi();
  return instance;
}

/** For tests: a fresh client (or the given one) in place of the page's. */
export function replaceVantorStudioApi(next: VantorStudioApi | null): void {
  instance = next;
}

/** Sends a line to the program's log; a failure there is not the caller's concern. */
export function logToProgram(level: string, message: string): void {
  if (shellApi()) logFrontend(level, message).catch(() => {});
}
