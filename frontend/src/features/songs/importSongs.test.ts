import { beforeEach, describe, expect, it } from "vitest";
import type { AddSongPayload, SongEntry, UpdateSongPayload } from "@/shared/ipc/records";
import { readBrevanoRows } from "./csv";
import { applyPatch } from "./patch";
import { INITIAL_SONG_STATE, useMelodexStore } from "./store";
import { fakeShell, song } from "./testing";

/** A fake core that keeps what is added and updated. */
function library(initial: SongEntry[]) {
  const songs = [...initial];
  const calls = fakeShell({
    melodex_list: ({ filter }) => {
      const keyword = (filter as { keyword?: string } | null)?.keyword;
      return songs.filter((s) => !keyword || s.title.includes(keyword));
    },
    melodex_get_stats: () => ({ total_songs: songs.length, genre_counts: [] }),
    melodex_add: ({ payload }) => {
      const p = payload as AddSongPayload;
      const added = song(`n${songs.length}`, { ...p, memo: p.memo ?? "", tags: p.tags ?? [] });
      songs.unshift(added);
      return added;
    },
    melodex_update: ({ id, payload }) => {
      const at = songs.findIndex((s) => s.id === id);
      songs[at] = applyPatch(songs[at] as SongEntry, payload as UpdateSongPayload);
      return songs[at];
    },
  });
  return { songs, calls };
}

const CSV = "曲名,アーティスト,タグ1,メモ,カラオケ音源のYoutubeURL";

beforeEach(() => useMelodexStore.setState(INITIAL_SONG_STATE));

describe("importing rows", () => {
  it("merges into a song that the search hides instead of adding a copy", async () => {
    const core = library([
      song("1", { title: "Hidden", artist: "X" }),
      song("2", { title: "Other" }),
    ]);
    await useMelodexStore.getState().refreshSongs();
    await useMelodexStore.getState().setSearchQuery("Other");
    const { rows } = readBrevanoRows(`${CSV}\nhidden , x,ballad,,`);
    const counts = await useMelodexStore.getState().importBrevanoSongs(rows);
    expect(counts).toMatchObject({ added: 0, merged: 1 });
    expect(core.songs.find((s) => s.id === "1")?.tags).toEqual(["ballad"]);
  });

  it("lets a later row of the file build on what an earlier row gave", async () => {
    const core = library([]);
    const { rows } = readBrevanoRows(`${CSV}\nA,X,a,first,\nA,X,b,,https://v\nA,X,b,,`);
    const counts = await useMelodexStore.getState().importBrevanoSongs(rows);
    expect(counts).toEqual({ added: 1, merged: 1, unchanged: 1, failed: 0, failedLines: [] });
    expect(core.songs).toHaveLength(1);
    expect(core.songs[0]).toMatchObject({
      tags: ["a", "b"],
      memo: "first",
      youtube_url: "https://v",
    });
  });

  it("counts a refused row by its line and goes on with the rest", async () => {
    const core = library([]);
    fakeShell({
      melodex_list: () => core.songs,
      melodex_get_stats: () => ({ total_songs: 0, genre_counts: [] }),
      melodex_add: ({ payload }) => {
        if ((payload as AddSongPayload).title === "bad") throw "title too long";
        return song("ok", payload as AddSongPayload);
      },
    });
    const { rows } = readBrevanoRows(`${CSV}\nbad,X,,,\ngood,Y,,,`);
    const counts = await useMelodexStore.getState().importBrevanoSongs(rows);
    expect(counts).toMatchObject({ added: 1, failed: 1, failedLines: [2] });
  });
});
