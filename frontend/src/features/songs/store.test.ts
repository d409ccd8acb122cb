import { beforeAll, beforeEach, describe, expect, it } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { initTranslation } from "@/shared/i18n";
import type { SongEntry } from "@/shared/ipc/records";
import { INITIAL_SONG_STATE, useMelodexStore } from "./store";
import { fakeShell, song } from "./testing";

const store = () => useMelodexStore.getState();
const titles = (songs: SongEntry[]) => songs.map((s) => s.title);

/** A library the fake core filters by keyword and genre, as the real one does. */
function coreWith(
  library: SongEntry[],
  extra: Record<string, (args: Record<string, unknown>) => unknown> = {},
) {
  return fakeShell({
    melodex_list: ({ filter }) => {
      const f = (filter ?? {}) as { keyword?: string; genre?: string };
      return library.filter(
        (s) => (!f.keyword || s.title.includes(f.keyword)) && (!f.genre || s.genre === f.genre),
      );
    },
    melodex_get_stats: () => ({ total_songs: library.length, genre_counts: [] }),
    ...extra,
  });
}

beforeAll(() => initTranslation(TEXT_TABLES, ["ja"]));
beforeEach(() => useMelodexStore.setState(INITIAL_SONG_STATE));

describe("the song list", () => {
  it("shows only the newest request's result, however the replies arrive", async () => {
    const release: ((songs: SongEntry[]) => void)[] = [];
    fakeShell({ melodex_list: () => new Promise((resolve) => release.push(resolve)) });
    const older = store().setSearchQuery("a");
    const newer = store().setSearchQuery("ab");
    release[1]?.([song("2", { title: "ab" })]);
    await newer;
    release[0]?.([song("1", { title: "a" }), song("2", { title: "ab" })]);
    await older;
    expect(titles(store().songs)).toEqual(["ab"]);
    expect(store().isLoading).toBe(false);
  });

  it("filters by visibility in the page and never sends it to the core", async () => {
    const calls = coreWith([song("1", { visibility: "private" }), song("2")]);
    await store().setFilter({ visibility: "private", sort_by: "title" });
    expect(store().songs.map((s) => s.id)).toEqual(["1"]);
    expect(calls.at(-1)?.args).toEqual({ filter: { sort_by: "title" } });
  });

  it("keeps the list and says the songs are safe when a refresh fails", async () => {
    coreWith([song("1")]);
    await store().refreshSongs();
    fakeShell({ melodex_list: () => Promise.reject("keyring get failed: locked") });
    await store().refreshSongs();
    expect(store().songs).toHaveLength(1);
    expect(store().error).toMatch(/曲は消えていません.*: keyring get failed: locked$/);
  });

  it("finds a song hidden by the search, so marking it sung still works", async () => {
    const hidden = song("1", { title: "hidden" });
    const calls = coreWith([hidden, song("2", { title: "shown" })], {
      melodex_mark_sung: () => ({ ...hidden, sing_count: 1, last_sung_at: "2026-12-28T20:00:00Z" }),
    });
    await store().refreshSongs();
    await store().setSearchQuery("shown");
    expect(titles(store().songs)).toEqual(["shown"]);
    await store().markSung("1");
    expect(calls.some((c) => c.cmd === "melodex_mark_sung" && c.args.id === "1")).toBe(true);
    expect(store().findSong("1")?.sing_count).toBe(1);
  });

  it("loads the whole library beside a narrowed list", async () => {
    coreWith([song("1", { title: "x", genre: "game" }), song("2", { title: "y" })]);
    useMelodexStore.setState({ filter: { genre: "game" } });
    await store().refreshSongs();
    expect(titles(store().songs)).toEqual(["x"]);
    expect(titles(store().library)).toEqual(["x", "y"]);
  });
});

describe("changes", () => {
  it("answers null and keeps the form's state when an add fails", async () => {
    coreWith([], { melodex_add: () => Promise.reject("memo too long") });
    useMelodexStore.setState({ activeTab: "add", showAddForm: true });
    expect(await store().addSong({ title: "t", artist: "a" })).toBeNull();
    expect(store()).toMatchObject({ error: "memo too long", isLoading: false, showAddForm: true });
  });

  it("shows an update at once and takes it back when the core refuses it", async () => {
    const original = song("1", { release_year: 2001, era: "2000s" });
    const release: ((value: unknown) => void)[] = [];
    coreWith([original], {
      melodex_update: () => new Promise((_, reject) => release.push(reject)),
    });
    await store().refreshSongs();
    const pending = store().updateSong("1", { release_year: 2021, youtube_url: "" });
    expect(store().songs[0]).toMatchObject({ release_year: 2021, era: "2020s", youtube_url: null });
    release[0]?.("release year out of range");
    await pending;
    expect(store().songs[0]).toEqual(original);
    expect(store().error).toBe("release year out of range");
  });

  it("undoes a favourite toggle that failed", async () => {
    coreWith([song("1")], { melodex_update: () => Promise.reject("disk full") });
    await store().refreshSongs();
    await store().toggleFavorite("1");
    expect(store().songs[0]?.is_favorite).toBe(false);
    expect(store().error).toBe("disk full");
  });
});
