import { act, renderHook } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { useAuthStore } from "@/features/auth/store";
import { googleAccount } from "@/test/standIn";
import { useLiveAccountTasks } from "./useLiveAccountTasks";

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe("the start-up broadcast check", () => {
  it("uses the YouTube link's token, once for the last token given within 1.5 s", async () => {
    vi.useFakeTimers({ now: Date.parse("2026-01-31T20:42:54Z") });
    useAuthStore.setState({ mode: "loggedOut", googleProfile: null, youtubeProfile: null });
    const fetch = vi.fn(
      async () =>
        new Response(
          JSON.stringify({
            items: [
              { id: "v", snippet: { title: "歌枠", actualStartTime: "2026-01-31T20:00:00Z" } },
            ],
          }),
        ),
    );
    vi.stubGlobal("fetch", fetch);
    const { result } = renderHook(() => useLiveAccountTasks());
    act(() =>
      useAuthStore.setState({ googleProfile: googleAccount({ access_token: "google-only" }) }),
    );
    await act(async () => vi.advanceTimersByTime(1000));
    act(() => useAuthStore.setState({ youtubeProfile: googleAccount({ access_token: "yt" }) }));
    await act(async () => vi.advanceTimersByTime(1600));
    expect(fetch).toHaveBeenCalledTimes(1);
    const init = fetch.mock.calls[0] as unknown as [string, RequestInit];
    expect(init[1].headers).toEqual({ Authorization: "Bearer yt" });
    expect(result.current.broadcastOffer?.title).toBe("歌枠");
  });
});
