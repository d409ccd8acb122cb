import { beforeEach, describe, expect, it } from "vitest";
import type { GoogleAccount } from "@/shared/ipc/records";
import { useAuthStore } from "./store";
import { detectActiveBroadcast, getMyChannel, hasYouTubeScope } from "./youtubeLookup";

const grant = (extra: Partial<GoogleAccount> = {}) =>
  ({
    access_token: "ya29",
    granted_scopes: ["openid", "https://www.googleapis.com/auth/youtube.readonly"],
    ...extra,
  }) as GoogleAccount;

const answering = (status: number, body: unknown) => {
  const sent: string[] = [];
  const f = (async (url: string) => {
    sent.push(url);
    return new Response(typeof body === "string" ? body : JSON.stringify(body), { status });
  }) as typeof fetch;
  return { f, sent };
};

beforeEach(() => useAuthStore.setState({ youtubeProfile: null, googleProfile: null }));

describe("the YouTube lookup", () => {
  it("answers a running broadcast, and none for one that has not started", async () => {
    useAuthStore.setState({ googleProfile: grant() });
    expect(hasYouTubeScope()).toBe(true);
    const live = answering(200, {
      items: [{ id: "v1", snippet: { actualStartTime: "2026-01-01T20:00:00Z" } }],
    });
    expect(await detectActiveBroadcast(live.f)).toEqual({
      videoId: "v1",
      title: "(無題の配信)",
      actualStartTime: "2026-01-01T20:00:00Z",
    });
    expect(live.sent[0]).toContain("liveBroadcasts?part=snippet%2Cstatus&broadcastStatus=active");
    const planned = answering(200, { items: [{ id: "v2", snippet: { title: "soon" } }] });
    expect(await detectActiveBroadcast(planned.f)).toBeNull();
  });

  it.each([
    [403, "quotaExceeded", "rate-limit"],
    [403, "insufficientPermissions", "scope-missing"],
    [404, "", "not-found"],
    [500, "x".repeat(500), "other"],
  ])("turns %i %s into %s", async (status, body, code) => {
    useAuthStore.setState({ youtubeProfile: grant() });
    const error = await getMyChannel(answering(status, body).f).catch((e: unknown) => e);
    expect(error).toMatchObject({ name: "YouTubeApiError", code });
    if (status === 500) expect((error as Error).message.length).toBeLessThan(230);
  });

  it("sends nothing with an expired token or none", async () => {
    const call = answering(200, {});
    await expect(getMyChannel(call.f)).rejects.toMatchObject({ code: "no-token" });
    useAuthStore.setState({ googleProfile: grant({ access_token_expires_at: 1 }) });
    await expect(getMyChannel(call.f)).rejects.toMatchObject({ code: "scope-missing" });
    expect(call.sent).toHaveLength(0);
  });
});
