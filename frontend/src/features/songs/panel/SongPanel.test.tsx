import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { useCommunityStore } from "@/features/community/store";
import { initTranslation } from "@/shared/i18n";
import type { SongBackend } from "../seams";
import { connectSongService, INITIAL_SONG_STATE, useMelodexStore } from "../store";
import { fakeShell, song } from "../testing";
import { relativeSungDate } from "./relativeDate";
import { SongPanel } from "./SongPanel";

beforeAll(() => initTranslation(TEXT_TABLES));
beforeEach(() => useMelodexStore.setState(INITIAL_SONG_STATE));

const stats = () => ({ total_songs: 0, genre_counts: [] });

describe("the song panel", () => {
  it("shows a title as text, never as markup", async () => {
    fakeShell({
      melodex_list: () => [song("1", { title: "<img src=x onerror=alert(1)>" })],
      melodex_get_stats: stats,
    });
    const { container } = render(<SongPanel />);
    await act(async () => {});
    expect(screen.getByText("<img src=x onerror=alert(1)>")).toBeTruthy();
    expect(container.querySelector("img")).toBeNull();
  });

  it("shows every song it can read, whatever shape the stored records have", async () => {
    fakeShell({
      melodex_list: () => [
        song("1", { title: "Odd key", tonalis: { music_key: 5, bpm: "fast" } as never }),
        { ...song("2", { title: "Odd fields" }), tonalis: "C major", tags: "x", sing_count: "3" },
        { title: "No id" },
        null,
        song("3", { title: "Fine", tonalis: { music_key: "A minor", bpm: 120 } }),
      ],
      melodex_get_stats: stats,
    });
    render(<SongPanel />);
    await act(async () => {});
    for (const title of ["Odd key", "Odd fields", "Fine"])
      expect(screen.getByText(title)).toBeTruthy();
    expect(screen.queryByText("No id")).toBeNull();
    expect(screen.getByText("Am")).toBeTruthy();
  });

  it("keeps the add form and what was typed when the add fails, and shows why", async () => {
    fakeShell({
      melodex_list: () => [],
      melodex_get_stats: stats,
      melodex_add: () => Promise.reject("disk full"),
    });
    render(<SongPanel />);
    await act(async () => {});
    fireEvent.click(screen.getByTestId("song-add"));
    fireEvent.change(screen.getByTestId("title-input"), { target: { value: "Song" } });
    fireEvent.click(screen.getByTestId("register-new"));
    await act(async () => fireEvent.click(screen.getByTestId("submit-song")));
    expect(screen.getByTestId("song-error").textContent).toContain("disk full");
    expect((screen.getByTestId("title-input") as HTMLInputElement).value).toBe("Song");
  });
});

const friend = (user: string, name: string, status: string, publicId?: string) =>
  ({
    friend_user_id: user,
    friend_display_name: name,
    friend_avatar: "",
    status,
    created_at: "",
    updated_at: "",
    ...(publicId ? { friend_public_id: publicId } : {}),
  }) as never;

describe("the friend picker", () => {
  beforeEach(() => {
    fakeShell({ melodex_list: () => [], melodex_get_stats: stats });
    useCommunityStore.setState({
      friends: [
        friend("aki", "Aki", "accepted", "pub-aki"),
        friend("bo", "Bo", "accepted"),
        friend("cy", "Cy", "pending_received", "pub-cy"),
      ],
      loadFriends: async () => {},
    });
  });
  afterEach(() => connectSongService({ accountMode: () => "loggedOut", online: null }));

  it("lists the accepted friends and shows a friend's songs by public id, else user id", async () => {
    render(<SongPanel />);
    await act(async () => {});
    fireEvent.click(screen.getByTestId("friend-button"));
    const picks = screen.getAllByTestId("friend-pick");
    expect(picks.map((p) => p.textContent)).toEqual(["Aki@aki", "Bo@bo"]);
    await act(async () => fireEvent.click(picks[1] as HTMLElement));
    expect(useMelodexStore.getState().viewingFriendId).toBe("bo");
    expect(screen.queryByTestId("friend-picker")).toBeNull();
    // The friend view has no picker; back in the own view, Escape closes it.
    await act(async () => useMelodexStore.getState().viewFriendSongs(null));
    fireEvent.click(screen.getByTestId("friend-button"));
    fireEvent.keyDown(window, { key: "Escape" });
    expect(screen.queryByTestId("friend-picker")).toBeNull();
  });

  it("tells a friend with a public id that a song was caught", async () => {
    const told: string[][] = [];
    const online = {
      list: async () => ({ shown: [], library: [] }),
      friendSongs: async () => ({ songs: [song("f1", { title: "Theirs" })], watermark: null }),
      add: async () => song("mine", { title: "Theirs" }),
      stats: async () => stats(),
      notifyCatch: async (...args: string[]) => {
        told.push(args);
      },
    } as unknown as SongBackend;
    connectSongService({ accountMode: () => "remote", online });
    render(<SongPanel />);
    await act(async () => {});
    fireEvent.click(screen.getByTestId("friend-button"));
    await act(async () => fireEvent.click(screen.getAllByTestId("friend-pick")[0] as HTMLElement));
    await act(async () => fireEvent.click(screen.getByTestId("friend-cell")));
    expect(told).toEqual([["pub-aki", "Theirs", "Artist"]]);
  });
});

describe("a friend's song the user already owns", () => {
  afterEach(() => connectSongService({ accountMode: () => "loggedOut", online: null }));

  it("removes the user's own song only once the user confirms", async () => {
    const removed: string[] = [];
    const mine = song("mine", { title: "Shared" });
    const online = {
      list: async () => ({ shown: [mine], library: [mine] }),
      friendSongs: async () => ({ songs: [song("f1", { title: "Shared" })], watermark: null }),
      remove: async (id: string) => {
        removed.push(id);
      },
      stats: async () => stats(),
    } as unknown as SongBackend;
    connectSongService({ accountMode: () => "remote", online });
    fakeShell({ local_detail_delete: () => null, local_detail_load_all: () => [] });
    useCommunityStore.setState({
      friends: [friend("aki", "Aki", "accepted", "pub-aki")],
      loadFriends: async () => {},
    });
    render(<SongPanel />);
    await act(async () => {});
    fireEvent.click(screen.getByTestId("friend-button"));
    await act(async () => fireEvent.click(screen.getAllByTestId("friend-pick")[0] as HTMLElement));

    await act(async () => fireEvent.click(screen.getByTestId("friend-cell")));
    expect(screen.getByTestId("delete-confirm").textContent).toContain("Shared");
    fireEvent.keyDown(window, { key: "Escape" });
    expect(screen.queryByTestId("delete-confirm")).toBeNull();
    await act(async () => fireEvent.click(screen.getByTestId("friend-cell")));
    await act(async () => fireEvent.click(screen.getByTestId("delete-confirm-no")));
    expect(removed).toEqual([]);

    await act(async () => fireEvent.click(screen.getByTestId("friend-cell")));
    await act(async () => fireEvent.click(screen.getByTestId("delete-confirm-yes")));
    expect(removed).toEqual(["mine"]);
  });
});

describe("last sung dates", () => {
  it.each([
    ["2026-12-27T23:59:00", "2026-12-28T00:01:00", { key: "relative.yesterday" }],
    ["2026-12-25T12:00:00", "2026-12-28T12:00:00", { key: "relative.daysAgo", n: 3 }],
    ["2026-12-01T12:00:00", "2026-12-28T12:00:00", { key: "relative.weeksAgo", n: 3 }],
    ["2026-03-07T12:00:00", "2026-12-28T12:00:00", { text: "3/7" }],
    ["2023-11-02T12:00:00", "2026-12-28T12:00:00", { text: "2023/11" }],
  ])("%s seen at %s", (value, now, expected) => {
    expect(relativeSungDate(value, new Date(now))).toEqual(expected);
  });
});
