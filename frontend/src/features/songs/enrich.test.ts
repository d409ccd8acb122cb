import { afterEach, describe, expect, it, vi } from "vitest";
import { readYomi } from "./caches";
import { enrichYomi } from "./enrich";
import { connectSongService, type SongCatalog } from "./seams";
import { song } from "./testing";

function catalogOf(entries: Record<string, { title_yomi: string; artist_yomi: string }>) {
  const searched: string[] = [];
  const service = {
    search: async (text: string) => {
      searched.push(text);
      const hit = entries[text];
      return hit ? [{ id: text, title: text, artist: "Artist", ...hit }] : [];
    },
  } as unknown as SongCatalog;
  connectSongService({ catalog: service });
  return searched;
}

afterEach(() => {
  connectSongService({ catalog: null });
  vi.restoreAllMocks();
  localStorage.clear();
});

describe("filling the readings from the catalog", () => {
  it("stores what the catalog knows and reads the caches once for the whole list", async () => {
    const searched = catalogOf({ 夜に駆ける: { title_yomi: "よるにかける", artist_yomi: "" } });
    const list = [song("1", { title: "夜に駆ける" })];
    for (let n = 2; n <= 300; n++) list.push(song(String(n)));
    const reads = vi.spyOn(Storage.prototype, "getItem");
    const rerender = vi.fn();
    await enrichYomi(list, rerender);
    expect(searched).toHaveLength(300);
    expect(readYomi("夜に駆ける", "Artist")?.titleYomi).toBe("よるにかける");
    expect(rerender).toHaveBeenCalledTimes(1);
    // Three caches for the list, and the store of the one reading found (plus its check).
    expect(reads.mock.calls.length).toBeLessThan(10);
  });

  it("starts no second pass while one runs", async () => {
    const searched = catalogOf({});
    const list = [song("a"), song("b")];
    await Promise.all([enrichYomi(list, () => {}), enrichYomi(list, () => {})]);
    expect(searched.sort()).toEqual(["Song a", "Song b"]);
    await enrichYomi(list, () => {});
    expect(searched).toHaveLength(4);
  });
});
