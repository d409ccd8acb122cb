import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { useAuthStore } from "@/features/auth/store";
import { resetYouTubeApiBase } from "@/features/youtube/api";
import { initTranslation } from "@/shared/i18n";
import { googleAccount } from "@/test/standIn";
import { formatElapsed } from "./format";
import {
  SESSIONS_KEY,
  type SessionError,
  sessionError,
  useStreamSessionStore,
} from "./sessionStore";

const GO_LIVE = Date.parse("2026-01-31T20:00:00.000Z");
const broadcast = {
  items: [
    { id: "vid12345678", snippet: { title: "歌枠", actualStartTime: "2026-01-31T20:00:00Z" } },
  ],
};

function answer(status: number, body: unknown) {
  return vi.fn(
    async () => new Response(typeof body === "string" ? body : JSON.stringify(body), { status }),
  );
}

function signedIn(profile: "youtubeProfile" | "googleProfile" = "youtubeProfile") {
  useAuthStore.setState({ [profile]: { access_token: "yt-token" } });
}

beforeAll(() => initTranslation(TEXT_TABLES, ["ja"]));

beforeEach(() => {
  vi.useFakeTimers({ now: GO_LIVE + 30_000, toFake: ["Date", "setInterval", "clearInterval"] });
  resetYouTubeApiBase();
  useAuthStore.setState({ googleProfile: null, youtubeProfile: null });
  useStreamSessionStore.setState({
    current: null,
    history: [],
    transientError: null,
    pendingExportSessionId: null,
  });
});
afterEach(() => {
  useStreamSessionStore.getState().endSession();
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe("starting a stream session", () => {
  it("ties the session to the running broadcast, with the token of the YouTube link", async () => {
    signedIn();
    useAuthStore.setState({ googleProfile: googleAccount({ access_token: "google-token" }) });
    const fetch = answer(200, broadcast);
    vi.stubGlobal("fetch", fetch);
    await useStreamSessionStore.getState().startSession();
    const current = useStreamSessionStore.getState().current;
    expect(current?.ytVideoId).toBe("vid12345678");
    expect(current?.ytActualStartTime).toBe("2026-01-31T20:00:00Z");
    const [url, init] = fetch.mock.calls[0] as unknown as [string, RequestInit];
    expect(url).toBe(
      "https://www.googleapis.com/youtube/v3/liveBroadcasts?part=snippet%2Cstatus&broadcastStatus=active&broadcastType=all&maxResults=1",
    );
    expect(init.headers).toEqual({ Authorization: "Bearer yt-token" });
  });

  it.each([
    ["no token at all", null, "notLinked"],
    [
      "a broadcast set up but not live",
      answer(200, { items: [{ id: "v", snippet: {} }] }),
      "noBroadcast",
    ],
    ["no broadcast", answer(200, { items: [] }), "noBroadcast"],
    ["a missing consent", answer(403, "insufficientPermissions"), "scopeMissing"],
    ["a used-up quota", answer(403, "quotaExceeded"), "rateLimit"],
    ["a server error", answer(500, "x".repeat(300)), "network"],
  ])("starts nothing with %s and says why", async (_case, fetch, kind) => {
    if (fetch) {
      signedIn("googleProfile");
      vi.stubGlobal("fetch", fetch);
    }
    await useStreamSessionStore.getState().startSession();
    expect(useStreamSessionStore.getState().current).toBeNull();
    expect(useStreamSessionStore.getState().transientError).toBe(
      sessionError(kind as SessionError),
    );
  });

  it("tells a guest what LIVE needs and where rehearsal's sound goes, not to link a channel", async () => {
    useAuthStore.setState({ mode: "guest" });
    try {
      await useStreamSessionStore.getState().startSession();
    } finally {
      useAuthStore.setState({ mode: "loggedOut" });
    }
    const notice = useStreamSessionStore.getState().transientError;
    expect(notice).toBe(sessionError("guestNoLive"));
    expect(notice).toContain("リハーサル中もメイン出力に音を出す");
  });

  it("sends no request with an expired token", async () => {
    useAuthStore.setState({
      googleProfile: googleAccount({ access_token: "t", access_token_expires_at: GO_LIVE }),
    });
    const fetch = answer(200, broadcast);
    vi.stubGlobal("fetch", fetch);
    await useStreamSessionStore.getState().startSession();
    expect(fetch).not.toHaveBeenCalled();
    expect(useStreamSessionStore.getState().transientError).toBe(sessionError("scopeMissing"));
  });
});

describe("markers, ending and the chapter list", () => {
  async function live() {
    signedIn();
    vi.stubGlobal("fetch", answer(200, broadcast));
    await useStreamSessionStore.getState().startSession();
  }
  const at = (ms: number) => vi.setSystemTime(GO_LIVE + ms);

  it("moves the marker of a song restarted within a minute and adds one after that", async () => {
    await live();
    const store = useStreamSessionStore.getState;
    at(100_000);
    store().addMarker("A", "x");
    at(130_000);
    store().addMarker("A", "x");
    at(200_000);
    store().addMarker("A", "x");
    expect(store().current?.markers.map((m) => m.elapsedMs)).toEqual([130_000, 200_000]);
    store().removeMarker(130_000);
    expect(store().current?.markers.map((m) => m.elapsedMs)).toEqual([200_000]);
  });

  it("keeps chapters 10 s apart, with hours from an hour on, and artists only when asked", async () => {
    await live();
    const store = useStreamSessionStore.getState;
    at(3_000);
    store().addMarker("一曲目", "歌手");
    at(4_000);
    store().addMarker("二曲目", "");
    expect(store().exportYouTubeChapters()).toBe(
      "00:00 配信開始\n00:10 一曲目 / 歌手\n00:20 二曲目",
    );
    expect(store().exportYouTubeChapters(undefined, { includeArtist: false })).toBe(
      "00:00 配信開始\n00:10 一曲目\n00:20 二曲目",
    );
    at(3_600_000);
    expect(store().exportYouTubeChapters().split("\n")[0]).toBe("00:00:00 配信開始");
    const ended = store().endSession();
    expect(store().pendingExportSessionId).toBe(ended?.id);
    expect(store().exportYouTubeChapters(ended?.id).split("\n")[2]).toBe("00:00:20 二曲目");
    expect(JSON.parse(localStorage.getItem(SESSIONS_KEY) ?? "[]")).toHaveLength(1);
  });

  it("keeps the last 100 sessions and offers no export for a session without markers", async () => {
    const old = Array.from({ length: 100 }, (_, i) => ({ id: `s${i}`, markers: [] }));
    useStreamSessionStore.setState({ history: old as never });
    await live();
    useStreamSessionStore.getState().endSession();
    const history = useStreamSessionStore.getState().history;
    expect(history).toHaveLength(100);
    expect(history[0]?.id).toBe("s1");
    expect(useStreamSessionStore.getState().pendingExportSessionId).toBeNull();
  });

  it("formats elapsed time with at least two digits a part", () => {
    expect([
      formatElapsed(3599),
      formatElapsed(3600),
      formatElapsed(5, true),
      formatElapsed(-3),
    ]).toEqual(["59:59", "01:00:00", "00:00:05", "00:00"]);
  });
});
