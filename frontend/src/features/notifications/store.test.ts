import { afterEach, describe, expect, it, vi } from "vitest";
import { useAuthStore } from "@/features/auth/store";
import { followRemoteRefresh, useNotificationStore } from "./store";

afterEach(() => vi.useRealTimers());

describe("the background refresh", () => {
  it("runs at once and every two minutes while signed in, and stops and empties on leaving", () => {
    vi.useFakeTimers();
    const refreshUnreadCount = vi.fn(async () => {});
    useNotificationStore.setState({ refreshUnreadCount, unreadCount: 4 });
    useAuthStore.setState({ mode: "remote" });
    const friends = vi.fn();
    const stop = followRemoteRefresh(friends);
    expect(friends).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(119_999);
    expect(friends).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(1);
    expect(friends).toHaveBeenCalledTimes(2);
    expect(refreshUnreadCount).toHaveBeenCalledTimes(2);

    useAuthStore.setState({ mode: "guest" });
    expect(useNotificationStore.getState().unreadCount).toBe(0);
    vi.advanceTimersByTime(600_000);
    expect(friends).toHaveBeenCalledTimes(2);

    useAuthStore.setState({ mode: "remote" });
    expect(friends).toHaveBeenCalledTimes(3);
    stop();
    vi.advanceTimersByTime(600_000);
    expect(friends).toHaveBeenCalledTimes(3);
  });
});
