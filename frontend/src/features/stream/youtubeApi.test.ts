import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { useAuthStore } from "@/features/auth/store";
import { googleAccount } from "@/test/standIn";
import {
  detectActiveBroadcast,
  getMyChannel,
  hasYouTubeScope,
  resetYouTubeApiBase,
  YouTubeApiError,
} from "./youtubeApi";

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
