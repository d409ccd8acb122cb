import { beforeEach, describe, expect, it, vi } from "vitest";
import { installShell } from "@/test/standIn";
import { VantorStudioApi } from "./api";
import { FINGERPRINT_KEY } from "./device";
import { ApiHttpError } from "./errors";

const BASE = "https://svc.test";

interface Sent {
  method: string;
  url: string;
  headers: Record<string, string>;
  body: unknown;
}

/** A scripted service: each answer is chosen by a function of the request, in order of arrival. */
type Reply = { status: number; body?: unknown };

function service(answer: (sent: Sent) => Reply | Promise<Reply>) {
  const sent: Sent[] = [];
  const fetchImpl = (async (url: string, init: RequestInit = {}) => {
    const request: Sent = {
      method: init.method ?? "GET",
      url,
      headers: (init.headers ?? {}) as Record<string, string>,
      body: typeof init.body === "string" ? JSON.parse(init.body) : undefined,
    };
    sent.push(request);
    const reply = await answer(request);
    const text = reply.body === undefined ? "" : JSON.stringify(reply.body);
    return new Response(reply.status === 204 ? null : text, { status: reply.status });
  }) as typeof fetch;
  return { sent, api: new VantorStudioApi({ baseUrl: BASE, fetch: fetchImpl }) };
}

const path = (s: Sent) => s.url.slice(BASE.length);

beforeEach(() => {
  localStorage.clear();
  delete window.__vantor;
});

describe("the session", () => {
  it("keeps one fingerprint for good and sends it with every request", async () => {
    const { api, sent } = service(() => ({
      status: 200,
      body: { access_jwt: "a", refresh_token: "r", user: {} },
    }));
    await api.login("id-token");
    await api.logout();
    await api.login("id-token");
    const fp = localStorage.getItem(FINGERPRINT_KEY);
    expect(fp).toMatch(/^fp_[0-9a-f]{32}$/);
    const logins = sent.filter((s) => path(s) === "/api/v1/auth/login");
    expect(
      logins.map((s) => (s.body as { device_fingerprint: string }).device_fingerprint),
    ).toEqual([fp, fp]);
    expect(
      sent.find((s) => path(s) === "/api/v1/auth/logout")?.headers["X-Device-Fingerprint"],
    ).toBe(fp);
  });

  it("shares one refresh among the 401s that arrive while it runs, and retries each once", async () => {
    let release!: () => void;
    const gate = new Promise<void>((r) => {
      release = r;
    });
    const { api, sent } = service(async (s) => {
      if (path(s) === "/api/v1/auth/refresh") {
        await gate;
        return { status: 200, body: { access_jwt: "new", refresh_token: "r2" } };
      }
      return s.headers.Authorization === "Bearer new" ? { status: 200, body: {} } : { status: 401 };
    });
    api.setRefreshToken("r1");
    const calls = [api.getMe(), api.listFriends(), api.unreadCount().catch(() => 0)];
    await new Promise((r) => setTimeout(r, 0));
    release();
    await Promise.all(calls);
    expect(sent.filter((s) => path(s) === "/api/v1/auth/refresh")).toHaveLength(1);
    expect(api.getRefreshToken()).toBe("r2");
  });

  it.each([
    [500, "r1", 0],
    [401, null, 1],
    [403, null, 1],
  ])("a refresh answered %i leaves the token %s", async (status, kept, clears) => {
    const shell = installShell({
      auth_refresh_token_save: () => null,
      auth_refresh_token_clear: () => null,
    });
    const { api } = service((s) =>
      path(s) === "/api/v1/auth/refresh" ? { status, body: "no" } : { status: 200, body: {} },
    );
    api.setRefreshToken("r1");
    await expect(api.getMe()).rejects.toMatchObject({ status });
    expect(api.getRefreshToken()).toBe(kept);
    expect(shell.named("auth_refresh_token_clear")).toHaveLength(clears);
  });

  it("backs off, doubling, while renewals get no answer, and says so once", async () => {
    let down = true;
    const { api, sent } = service((s) => {
      if (path(s) !== "/api/v1/auth/refresh") return { status: down ? 401 : 200, body: {} };
      return down
        ? { status: 500, body: "down" }
        : { status: 200, body: { access_jwt: "a", refresh_token: "r2" } };
    });
    const silent = vi.fn();
    api.onServiceSilent(silent);
    api.setRefreshToken("r1");
    let now = 1_000_000;
    const clock = vi.spyOn(Date, "now").mockImplementation(() => now);
    const renewals = () => sent.filter((s) => path(s) === "/api/v1/auth/refresh").length;
    // A request a second for 15 s: renewals at 0, 2, 6 and 14 s.
    for (let second = 0; second < 15; second += 1, now += 1000)
      await expect(api.getMe()).rejects.toMatchObject({ status: 500 });
    expect(renewals()).toBe(4);
    expect(silent).toHaveBeenCalledTimes(1);
    // The ceiling holds however long it lasts.
    for (let i = 0; i < 10; i += 1) {
      now += 120_001;
      await api.getMe().catch(() => {});
    }
    expect(renewals()).toBe(14);
    down = false;
    now += 120_001;
    await api.getMe();
    expect(renewals()).toBe(15);
    // A success ends the outage: the next one is told again.
    down = true;
    await expect(api.getMe()).rejects.toMatchObject({ status: 500 });
    expect(renewals()).toBe(16);
    expect(silent).toHaveBeenCalledTimes(2);
    clock.mockRestore();
  });

  it("does not renew twice when the retry is refused again", async () => {
    const { api, sent } = service((s) =>
      path(s) === "/api/v1/auth/refresh"
        ? { status: 200, body: { access_jwt: "a", refresh_token: "r2" } }
        : { status: 401, body: "still no" },
    );
    api.setRefreshToken("r1");
    const error = await api.getMe().catch((e: unknown) => e);
    expect(error).toBeInstanceOf(ApiHttpError);
    expect((error as Error).message).toBe('401 "still no"');
    // The first renewal is for the missing access token, the second for the 401; no third.
    expect(sent.filter((s) => path(s) === "/api/v1/auth/refresh")).toHaveLength(2);
    expect(sent.filter((s) => path(s) === "/api/v1/me")).toHaveLength(2);
  });

  it("discards a refresh that ends after the session changed", async () => {
    let release!: () => void;
    const gate = new Promise<void>((r) => {
      release = r;
    });
    const { api } = service(async (s) => {
      if (path(s) === "/api/v1/auth/refresh") {
        await gate;
        return { status: 401, body: "old account refused" };
      }
      return { status: 200, body: {} };
    });
    api.setRefreshToken("old");
    const pending = api.getMe().catch(() => null);
    await new Promise((r) => setTimeout(r, 0));
    api.setRefreshToken("other-account");
    release();
    await pending;
    expect(api.getRefreshToken()).toBe("other-account");
  });

  it("does not make the new session wait for the old session's refresh", async () => {
    let release!: () => void;
    const gate = new Promise<void>((r) => {
      release = r;
    });
    const { api, sent } = service(async (s) => {
      if (path(s) === "/api/v1/auth/refresh") {
        const token = (s.body as { refresh_token: string }).refresh_token;
        if (token === "old") await gate;
        return { status: 200, body: { access_jwt: `jwt-${token}`, refresh_token: `${token}2` } };
      }
      return s.headers.Authorization === "Bearer jwt-new"
        ? { status: 200, body: {} }
        : { status: 401 };
    });
    api.setRefreshToken("old");
    const stale = api.getMe().catch(() => null);
    await new Promise((r) => setTimeout(r, 0));
    api.setRefreshToken("new");
    await expect(api.getMe()).resolves.toEqual({});
    release();
    await stale;
    expect(api.getRefreshToken()).toBe("new2");
    const refreshed = sent.filter((s) => path(s) === "/api/v1/auth/refresh");
    expect(refreshed.map((s) => (s.body as { refresh_token: string }).refresh_token)).toEqual([
      "old",
      "new",
    ]);
  });
});

describe("requests", () => {
  it("builds queries: blank keys left out, every value encoded", async () => {
    const { api, sent } = service(() => ({ status: 200, body: { items: [] } }));
    await api.searchCatalog("   ");
    await api.listSongs({ after_revision: null, limit: 50 });
    await api.getUserSongs("p/1", "w&x=1");
    await api.checkHandle("a b");
    expect(sent.map(path)).toEqual([
      "/api/v1/catalog/search?limit=20",
      "/api/v1/me/songs?limit=50",
      "/api/v1/users/p%2F1/songs?after=w%26x%3D1",
      "/api/v1/me/handle/check?h=a%20b",
    ]);
  });

  it("pages the song list until the cursor ends or is not a number", async () => {
    const pages: Record<string, unknown> = {
      "": { items: [{ client_id: "a" }], next_cursor: "7" },
      "7": { items: [{ client_id: "b" }], next_cursor: "soon" },
    };
    const { api } = service((s) => ({
      status: 200,
      body: pages[new URL(s.url).searchParams.get("after_revision") ?? ""],
    }));
    expect((await api.listAllSongs()).map((s) => s.client_id)).toEqual(["a", "b"]);
  });

  it("sends once more through the shell when the web view cannot reach the network", async () => {
    const shell = installShell({
      "http.fetch": () => ({ status: 200, body: '{"unread_count":3}', headers: {} }),
    });
    const api = new VantorStudioApi({
      baseUrl: BASE,
      fetch: (() => Promise.reject(new TypeError("Load failed"))) as typeof fetch,
    });
    expect(await api.unreadCount()).toBe(3);
    expect(shell.named("http.fetch")[0]?.args.url).toBe(
      `${BASE}/api/v1/me/notifications/unread-count`,
    );
    delete window.__vantor;
    await expect(api.unreadCount()).rejects.toBeInstanceOf(TypeError);
  });

  it("sends nothing while the service's address is not set", async () => {
    const { api, sent } = service(() => ({ status: 200 }));
    const bare = new VantorStudioApi({ baseUrl: "", fetch: globalThis.fetch });
    await expect(bare.searchCatalog("x")).rejects.toThrow(/not set up/);
    expect(sent).toHaveLength(0);
    expect(api.isLoggedIn()).toBe(false);
  });
});
