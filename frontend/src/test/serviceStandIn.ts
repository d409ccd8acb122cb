import { replaceVantorStudioApi, setOnlineSettings, VantorStudioApi } from "@/shared/service";
import type { MeProfile, ServiceSong } from "@/shared/service/records";

// A web service in memory, for the page's unit tests: accounts keyed by their provider proof
// ("google:alice" stands for a Google id token of alice), rotating refresh tokens, songs, friends
// and notifications. `down` makes every request fail as a lost network does; `fail` answers one
// path with a status.

const BASE = "https://svc.test";

interface Request {
  method: string;
  path: string;
  query: URLSearchParams;
  body: Record<string, unknown>;
  caller: string | null;
}

export function installService() {
  let serial = 0;
  const profiles = new Map<string, MeProfile>();
  const refresh = new Map<string, string>();
  const access = new Map<string, string>();
  const songs = new Map<string, ServiceSong[]>();
  const requests: Request[] = [];
  const control = {
    down: false,
    fail: new Map<string, number>(),
    requests,
    profiles,
    songs,
    friends: new Map<string, unknown[]>(),
    friendRequests: new Map<
      string,
      { public_id: string; from_handle: string; [k: string]: unknown }[]
    >(),
    /** The support desk's reply threads, the same for every account. */
    threads: [] as unknown[],
    /** Makes an account and returns a refresh token for it, as an earlier sign-in would have. */
    account(proof: string, fields: Partial<MeProfile> = {}): string {
      const id = `p_${proof.replace(/\W/g, "_")}`;
      profiles.set(proof, {
        public_id: id,
        user_handle: `user${profiles.size + 1}`,
        display_name: proof.split(":")[1] ?? proof,
        avatar: "",
        bio: "",
        profile_image_url: null,
        x_username: null,
        youtube_channel_id: null,
        youtube_channel_name: null,
        youtube_channel_url: null,
        created_at: "2026-01-01T00:00:00Z",
        updated_at: "2026-01-01T00:00:00Z",
        ...fields,
      });
      const token = `r${++serial}`;
      refresh.set(token, proof);
      return token;
    },
    refreshValid: (token: string) => refresh.has(token),
    sent: (method: string, path: string) =>
      requests.filter((r) => r.method === method && r.path === path),
  };

  const session = (proof: string) => {
    const jwt = `a${++serial}`;
    const token = `r${++serial}`;
    access.set(jwt, proof);
    refresh.set(token, proof);
    return { access_jwt: jwt, refresh_token: token };
  };

  function route(r: Request): [number, unknown] {
    const signIn = /^auth\/(login|signup)(-discord)?$/.exec(r.path);
    if (signIn) {
      const proof = String(r.body.id_token ?? r.body.access_token ?? "");
      const known = profiles.has(proof);
      if (signIn[1] === "signup") {
        if (known) return [400, { error: "already registered" }];
        control.account(proof);
      } else if (!known) return [404, { error: "not registered" }];
      return [200, { ...session(proof), user: profiles.get(proof) }];
    }
    if (r.path === "auth/refresh") {
      const proof = refresh.get(String(r.body.refresh_token));
      if (!proof) return [401, { error: "refused" }];
      refresh.delete(String(r.body.refresh_token));
      return [200, session(proof)];
    }
    const proof = r.caller ? access.get(r.caller) : undefined;
    if (!proof) return [401, { error: "unauthorized" }];
    const me = profiles.get(proof) as MeProfile;
    const own = songs.get(proof) ?? [];
    if (r.path === "auth/logout") return [204, undefined];
    if (r.path === "me" && r.method === "GET") return [200, me];
    if (r.path === "me" && r.method === "PATCH") {
      Object.assign(me, r.body);
      return [200, me];
    }
    if (r.path === "me" && r.method === "DELETE") {
      profiles.delete(proof);
      return [204, undefined];
    }
    if (r.path === "me/report-threads") return [200, control.threads];
    const thread = /^me\/reports\/([^/]+)\/messages$/.exec(r.path);
    if (thread && r.method === "GET") return [200, []];
    if (thread)
      return [200, { public_id: `m${++serial}`, sender: "user", created_at: "", ...r.body }];
    if (r.path === "me/handle/check") return [200, { available: r.query.get("h") !== "taken" }];
    if (r.path === "me/handle") {
      me.user_handle = String(r.body.new_handle);
      return [200, me];
    }
    if (r.path === "me/friends") return [200, control.friends.get(proof) ?? []];
    if (r.path === "me/friend-requests" && r.method === "GET")
      return [200, control.friendRequests.get(proof) ?? []];
    const accept = /^me\/friend-requests\/([^/]+)\/accept$/.exec(r.path);
    if (accept) {
      const pending = control.friendRequests.get(proof) ?? [];
      const found = pending.find((q) => q.public_id === decodeURIComponent(accept[1] ?? ""));
      if (!found) return [404, { error: "no such request" }];
      control.friendRequests.set(
        proof,
        pending.filter((q) => q !== found),
      );
      return [204, undefined];
    }
    if (r.path === "users/search") {
      const q = r.query.get("q") ?? "";
      return [
        200,
        { items: [...profiles.values()].filter((p) => p !== me && p.user_handle.includes(q)) },
      ];
    }
    if (r.path === "me/friend-requests" && r.method === "POST") return [200, { ok: true }];
    if (r.path === "me/songs" && r.method === "GET")
      return [200, { items: own, next_cursor: null }];
    if (r.path === "me/songs" && r.method === "POST") {
      songs.set(proof, [...own, r.body as unknown as ServiceSong]);
      return [200, r.body];
    }
    return [404, { error: "no such resource" }];
  }

  const fetchImpl = (async (url: string, init: RequestInit = {}) => {
    if (control.down) throw new TypeError("Load failed");
    const parsed = new URL(url);
    const headers = (init.headers ?? {}) as Record<string, string>;
    const request: Request = {
      method: init.method ?? "GET",
      path: parsed.pathname.replace("/api/v1/", ""),
      query: parsed.searchParams,
      body: typeof init.body === "string" ? JSON.parse(init.body) : {},
      caller: headers.Authorization?.replace("Bearer ", "") ?? null,
    };
    requests.push(request);
    const failing = control.fail.get(request.path);
    const [status, body] = failing ? [failing, { error: "told to fail" }] : route(request);
    return new Response(status === 204 ? null : JSON.stringify(body), { status });
  }) as typeof fetch;

  setOnlineSettings({ webServiceUrl: BASE, googleReady: true, discordReady: true });
  replaceVantorStudioApi(new VantorStudioApi({ baseUrl: BASE, fetch: fetchImpl }));
  return control;
}

/** The core's sealed files and local details in memory, for `installShell`. */
export function sealedFiles() {
  const files = { auth: null as string | null, youtube: null as string | null };
  const accounts = new Map<string, string>();
  const details = new Map<string, Record<string, unknown>>();
  const handlers = {
    auth_refresh_token_save: (a: Record<string, unknown>) => {
      files.auth = String(a.refreshToken);
    },
    auth_refresh_token_load: () => files.auth,
    auth_refresh_token_clear: () => {
      files.auth = null;
    },
    youtube_link_load: () => files.youtube,
    youtube_link_save: (a: Record<string, unknown>) => {
      files.youtube = String(a.refreshToken);
    },
    youtube_link_clear: () => {
      files.youtube = null;
    },
    account_token_save: (a: Record<string, unknown>) =>
      void accounts.set(String(a.accountId), String(a.refreshToken)),
    account_token_load: (a: Record<string, unknown>) => accounts.get(String(a.accountId)) ?? null,
    account_token_remove: (a: Record<string, unknown>) => void accounts.delete(String(a.accountId)),
    local_detail_load_all: () => [...details.values()],
    local_detail_upsert: (a: Record<string, unknown>) => {
      const d = a.detail as Record<string, unknown>;
      details.set(String(d.song_client_id), d);
    },
  };
  return { files, accounts, details, handlers };
}
