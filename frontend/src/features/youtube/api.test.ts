import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { useAuthStore } from "@/features/auth/store";
import { initTranslation } from "@/shared/i18n";
import { googleAccount } from "@/test/standIn";
import {
  detectActiveBroadcast,
  getMyChannel,
  hasYouTubeScope,
  resetYouTubeApiBase,
  YouTubeApiError,
} from "./api";

// The stand-in names of a nameless broadcast or channel are the Japanese ones here.
beforeAll(() => initTranslation(TEXT_TABLES, ["ja"]));

beforeEach(() => {
  resetYouTubeApiBase();
  useAuthStore.setState({
    youtubeProfile: null,
    googleProfile: googleAccount({ access_token: "t" }),
  });
});
afterEach(() => vi.unstubAllGlobals());

async function failureOf(answer: () => Promise<Response>) {
  vi.stubGlobal("fetch", vi.fn(answer));
  const error = await detectActiveBroadcast().catch((e: unknown) => e);
  expect(error).toBeInstanceOf(YouTubeApiError);
  return error as YouTubeApiError;
}

describe("the YouTube lookup", () => {
  it.each([
    [401, "", "scope-missing"],
    [403, "insufficientPermissions", "scope-missing"],
    [403, "quotaExceeded: quota", "rate-limit"],
    [404, "", "not-found"],
  ])("turns %i %s into %s", async (status, body, code) => {
    expect((await failureOf(async () => new Response(body, { status }))).code).toBe(code);
  });

  it("quotes the status and the first 200 characters of any other failure, and names a network fault", async () => {
    const other = await failureOf(async () => new Response("x".repeat(300), { status: 500 }));
    expect([other.code, other.message]).toEqual([
      "other",
      `YouTube API エラー: 500 ${"x".repeat(200)}`,
    ]);
    const network = await failureOf(async () => {
      throw new TypeError("Load failed");
    });
    expect([network.code, network.message]).toEqual([
      "network",
      "ネットワークエラー: TypeError: Load failed",
    ]);
  });

  it.each([
    ["no broadcast", [], null],
    ["one set up but not yet live", [{ id: "v1", snippet: { title: "Soon" } }], null],
    [
      "a live one without a title",
      [{ id: "v2", snippet: { actualStartTime: "2026-12-29T07:00:00Z" } }],
      { videoId: "v2", title: "(無題の配信)", actualStartTime: "2026-12-29T07:00:00Z" },
    ],
  ])("reports %s", async (_, items, expected) => {
    const fetch = vi.fn(async () => new Response(JSON.stringify({ items })));
    vi.stubGlobal("fetch", fetch);
    expect(await detectActiveBroadcast()).toEqual(expected);
    expect(String(fetch.mock.calls[0]?.[0 as never])).toContain(
      "/liveBroadcasts?part=snippet%2Cstatus&broadcastStatus=active&broadcastType=all&maxResults=1",
    );
  });

  it.each([
    ["no Google account", null, "no-token", "Google アカウントにログインしてください"],
    [
      "no access token",
      googleAccount({ access_token: "" }),
      "scope-missing",
      "Google アカウントの再ログインが必要です (YouTube 連携の同意が未完了)",
    ],
    [
      "an expired token",
      googleAccount({ access_token: "t", access_token_expires_at: Date.now() - 1 }),
      "scope-missing",
      "Google アクセストークンの期限が切れました。再ログインしてください",
    ],
  ])("sends nothing with %s", async (_, google, code, message) => {
    useAuthStore.setState({ googleProfile: google });
    const fetch = vi.fn();
    vi.stubGlobal("fetch", fetch);
    const error = await getMyChannel().catch((e: unknown) => e);
    expect(error).toMatchObject({ name: "YouTubeApiError", code, message });
    expect(fetch).not.toHaveBeenCalled();
  });

  it("names the signed-in channel, with stand-ins for what it lacks", async () => {
    const fetch = vi.fn(
      async () => new Response(JSON.stringify({ items: [{ id: "UC1", snippet: {} }] })),
    );
    vi.stubGlobal("fetch", fetch);
    expect(await getMyChannel()).toEqual({
      id: "UC1",
      title: "(チャンネル名不明)",
      thumbnail: null,
    });
    expect(String(fetch.mock.calls[0]?.[0 as never])).toContain("/channels?part=snippet&mine=true");
  });

  it("sees the read-only YouTube consent only when it was granted", () => {
    expect(hasYouTubeScope()).toBe(false);
    useAuthStore.setState({
      youtubeProfile: googleAccount({
        access_token: "y",
        granted_scopes: ["https://www.googleapis.com/auth/youtube.readonly"],
      }),
    });
    expect(hasYouTubeScope()).toBe(true);
  });
});
