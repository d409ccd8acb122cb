import { act, renderHook, waitFor } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { useAuthStore } from "@/features/auth/store";
import { useSongStore } from "@/features/songs";
import { installShell } from "@/test/standIn";
import { useSongRestore } from "./useSongRestore";

const song = (id: string) => ({ id, title: id, artist: "" }) as never;
const fromService = [song("a"), song("b"), song("c")];
let refreshSongs = vi.fn();

beforeEach(() => {
  refreshSongs = vi.fn(async () => useSongStore.setState({ library: fromService }));
  useSongStore.setState({ library: [], refreshSongs, refreshStats: vi.fn(async () => {}) });
  useAuthStore.setState({ mode: "remote", activeAccountId: "acct-a" });
});

describe("the song-list restore", () => {
  it("counts what the service brought back when this computer's list was empty", async () => {
    installShell({ melodex_list: () => [] });
    const { result } = renderHook(() => useSongRestore());
    await waitFor(() => expect(result.current.restoredCount).toBe(3));
    act(() => result.current.dismissRestored());
    // A later account reloads the list without a banner.
    act(() => useAuthStore.setState({ activeAccountId: "acct-b" }));
    await waitFor(() => expect(refreshSongs).toHaveBeenCalledTimes(2));
    expect(result.current.restoredCount).toBe(0);
  });

  it("shows nothing when the list was there, or without an account", async () => {
    installShell({ melodex_list: () => [song("local")] });
    const kept = renderHook(() => useSongRestore());
    await waitFor(() => expect(refreshSongs).toHaveBeenCalledTimes(1));
    expect(kept.result.current.restoredCount).toBe(0);
    kept.unmount();
    useAuthStore.setState({ mode: "loggedOut", activeAccountId: null });
    renderHook(() => useSongRestore());
    expect(refreshSongs).toHaveBeenCalledTimes(1);
  });

  it("reloads when the session restore ends and when the mode changes after it", async () => {
    useAuthStore.setState({ mode: "loggedOut", activeAccountId: null, sessionRestored: false });
    renderHook(() => useSongRestore());
    act(() => useAuthStore.setState({ mode: "guest" }));
    expect(refreshSongs).toHaveBeenCalledTimes(0);
    act(() => useAuthStore.setState({ sessionRestored: true }));
    expect(refreshSongs).toHaveBeenCalledTimes(1);
    // Signing out of an account: no account id to follow, but the library is another one.
    act(() => useAuthStore.setState({ mode: "remote" }));
    act(() => useAuthStore.setState({ mode: "loggedOut" }));
    expect(refreshSongs).toHaveBeenCalledTimes(3);
  });
});
