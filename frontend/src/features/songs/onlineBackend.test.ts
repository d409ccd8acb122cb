import { beforeEach, describe, expect, it } from "vitest";
import { installService, sealedFiles } from "@/test/serviceStandIn";
import { installShell } from "@/test/standIn";
import { createOnlineBackend, filterAndSortSongs } from "./onlineBackend";
import { song } from "./testing";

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
});
