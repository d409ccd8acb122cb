import { act, fireEvent, render, screen } from "@testing-library/react";
import { beforeAll, beforeEach, describe, expect, it } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { initTranslation } from "@/shared/i18n";
import { INITIAL_SONG_STATE, useMelodexStore } from "../store";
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
