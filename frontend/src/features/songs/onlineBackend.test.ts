import { beforeEach, describe, expect, it } from "vitest";
import { installService, sealedFiles } from "@/test/serviceStandIn";
import { installShell } from "@/test/standIn";
import { backend } from "./backend";
import { readYomi, storeYomi } from "./caches";
import type { SongFilter } from "./localBackend";
import { createOnlineBackend, filterAndSortSongs } from "./onlineBackend";
import { connectSongService } from "./seams";
import { song } from "./testing";
import { isValidYomi } from "./text";

/** An account of the service with one song, its detail on this computer. */
async function account() {
  const service = installService();
  const sealed = sealedFiles();
  installShell({ ...sealed.handlers, local_detail_delete: () => null });
  const token = service.account("google:alice");
  const { vantorStudioApi } = await import("@/shared/service");
  vantorStudioApi().setRefreshToken(token);
  service.songs.set("google:alice", [
    {
      client_id: "s1",
      title: "Song",
      artist: "A",
      genre: "jpop",
      era: "2010s",
      visibility: "public",
      is_favorite: false,
      shared_with_handles: [],
      created_at: "2026-01-01T00:00:00Z",
      updated_at: "2026-01-01T00:00:00Z",
    },
  ]);
  sealed.details.set("s1", {
    song_client_id: "s1",
    memo: "capo 2",
    tags: ["live"],
    sing_count: 4,
    last_sung_at: "2026-01-02T00:00:00Z",
    release_year: 2012,
    oke_key_offset: -2,
  });
  const added: unknown[] = [];
  const backend = createOnlineBackend({ addEntry: async (p) => void added.push(p) });
  return { service, sealed, backend, added };
}

beforeEach(() => localStorage.clear());

describe("the songs of an account", () => {
  it("joins the service's songs with their private details", async () => {
    const { backend } = await account();
    const { shown } = await backend.list({}, true);
    expect(shown[0]).toMatchObject({ id: "s1", memo: "capo 2", sing_count: 4, oke_key_offset: -2 });
  });

  it("keeps every other private field when a patch or a performance touches one", async () => {
    const { backend, sealed, service } = await account();
    await backend.update(undefined, "s1", { memo: "capo 3" });
    expect(sealed.details.get("s1")).toMatchObject({
      memo: "capo 3",
      tags: ["live"],
      sing_count: 4,
      release_year: 2012,
      oke_key_offset: -2,
    });
    expect(service.sent("PATCH", "me/songs/s1")).toHaveLength(0);
    const { shown } = await backend.list({}, false);
    const sung = await backend.markSung(shown[0] ?? song("s1"));
    expect(sung.sing_count).toBe(5);
    expect(sealed.details.get("s1")).toMatchObject({
      memo: "capo 3",
      sing_count: 5,
      tags: ["live"],
    });
  });

  it("adds to the set list without a stored key, and filters by reading", async () => {
    const { backend, added } = await account();
    await backend.addToSetlist(song("s1", { title: "Song", memo: "m", local_file_path: "/x.mp3" }));
    expect(added).toEqual([
      { title: "Song", artist: "Artist", key_offset: 0, bgm_path: "/x.mp3", notes: "m" },
    ]);
    const list = [song("a", { title: "カラオケ" }), song("b", { title: "Other" })];
    expect(filterAndSortSongs(list, { keyword: "からおけ" }).map((s) => s.id)).toEqual(["a"]);
  });

  it("searches and sorts by the cached readings, not the written titles", () => {
    // 夜 sorts after 青 by code point, but よる comes after あお only by reading: put the
    // readings the other way round so that only a reading-based sort passes.
    storeYomi("夜に駆ける", "Artist", { titleYomi: "あ", artistYomi: "" });
    storeYomi("青と夏", "Artist", { titleYomi: "ん", artistYomi: "" });
    const list = [
      song("blue", { title: "青と夏" }),
      song("night", { title: "夜に駆ける" }),
      song("plain", { title: "アイ" }),
    ];
    const ids = (f: SongFilter) => filterAndSortSongs(list, f).map((s) => s.id);
    expect(ids({ keyword: "ア" })).toEqual(["night", "plain"]);
    expect(ids({ sort_by: "title", sort_asc: true })).toEqual(["night", "plain", "blue"]);
  });

  it("holds titles, artists and readings composed, however they were typed or stored", async () => {
    const composed = "ガラス の 靴 café";
    const typed = composed.normalize("NFD");
    const reading = "がらす の くつ";
    expect(typed).not.toBe(composed);
    const { backend: online, service } = await account();
    connectSongService({ accountMode: () => "remote", online });
    try {
      const theirs = service.songs.get("google:alice") ?? [];
      theirs[0] = { ...theirs[0], title: typed, artist: typed } as (typeof theirs)[0];
      expect((await backend().list({}, true)).shown[0]).toMatchObject({
        title: composed,
        artist: composed,
      });
      await backend().add({ title: typed, artist: typed });
      expect(service.songs.get("google:alice")?.[1]).toMatchObject({
        title: composed,
        artist: composed,
      });
    } finally {
      connectSongService({ accountMode: () => "loggedOut", online: null });
    }
    // A reading typed decomposed is one, and is found by the composed title; so is a memory
    // that an earlier version keyed by the decomposed title.
    expect(isValidYomi(reading.normalize("NFD"))).toBe(true);
    storeYomi(typed, "Artist", { titleYomi: reading.normalize("NFD"), artistYomi: "" });
    expect(readYomi(composed, "Artist")?.titleYomi).toBe(reading);
    localStorage.setItem(
      "vantor.yomi_cache_v1",
      JSON.stringify({ [`${typed.toLowerCase()}\u0000artist`]: { titleYomi: reading } }),
    );
    expect(readYomi(composed, "Artist")?.titleYomi).toBe(reading);
    const list = [song("g", { title: composed }), song("o", { title: "Other" })];
    for (const keyword of [typed, "café".normalize("NFD"), reading.normalize("NFD")])
      expect(filterAndSortSongs(list, { keyword }).map((s) => s.id)).toEqual(["g"]);
  });
});
