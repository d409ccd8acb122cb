import { beforeEach, describe, expect, it, vi } from "vitest";
import type { Setlist } from "@/shared/ipc/records";
import { previewEntry, previewSetlist } from "./preview";
import { SONG_LAST_KEYS } from "./songKeys";
import { useSetlistStore } from "./store";

type Handler = (cmd: string, args: Record<string, unknown>) => unknown;

function shell(handler: Handler) {
  const invoke = vi.fn(async (cmd: string, args: Record<string, unknown> = {}) =>
    handler(cmd, args),
  );
  window.__vantor = { invoke, shell: vi.fn(), listen: vi.fn(), label: "main" };
  return invoke;
}

const withTitles = (...titles: string[]): Setlist => {
  const list = previewSetlist();
  return {
    ...list,
    entries: titles.map((title, i) => previewEntry(`e${i}`, { title, artist: "ミナト" })),
  };
};

describe("useSetlistStore", () => {
  beforeEach(() =>
    useSetlistStore.setState({
      activeSetlist: withTitles("A", "B", "C"),
      error: null,
      changeError: null,
    }),
  );

  it("reads a loaded list field by field and refuses an answer that is none", async () => {
    const stored = withTitles("A", "B");
    shell((cmd) =>
      cmd === "setlist_load"
        ? {
            ...stored,
            current_index: "1",
            entries: [
              { ...stored.entries[0], title: 5, key_offset: "+2" },
              "junk",
              stored.entries[1],
            ],
          }
        : "not a list",
    );
    await useSetlistStore.getState().loadSetlist("x");
    const list = useSetlistStore.getState().activeSetlist;
    expect(list?.entries.map((e) => [e.title, e.key_offset])).toEqual([
      ["", 0],
      ["B", 0],
    ]);
    expect(list?.current_index).toBeNull();
    await useSetlistStore.getState().createSetlist("new");
    expect(useSetlistStore.getState().activeSetlist).toBe(list);
    expect(useSetlistStore.getState().error).toContain("no set list");
  });

  it("takes the core's list again after a failed change, and says why", async () => {
    // The core keeps a change whose save failed: its list already lacks "A".
    const invoke = shell((cmd) => {
      if (cmd === "setlist_remove_entry") throw "rename failed: No space left on device";
      if (cmd === "setlist_get_active") return withTitles("B", "C");
      return null;
    });
    await useSetlistStore.getState().removeEntry(0);
    const state = useSetlistStore.getState();
    expect(state.activeSetlist?.entries.map((e) => e.title)).toEqual(["B", "C"]);
    expect(state.changeError).toBe("rename failed: No space left on device");
    expect(invoke).toHaveBeenLastCalledWith("setlist_get_active", {});
  });

  it("at the last song shows what the core made of the next step, and edits nothing without it", async () => {
    // The core marks the last song sung and stays on it: the page takes that, and has no rule
    // of its own that could differ.
    const last = { ...withTitles("A", "B", "C"), current_index: 2 };
    const answered = {
      ...last,
      entries: last.entries.map((e, i) =>
        i === 2 ? { ...e, is_played: true, played_at: "t" } : e,
      ),
    };
    const invoke = shell((cmd) => (cmd === "setlist_next_song" ? answered : null));
    useSetlistStore.setState({ activeSetlist: last });
    await useSetlistStore.getState().nextSong();
    expect(invoke).toHaveBeenCalledWith("setlist_next_song", {});
    const shown = useSetlistStore.getState().activeSetlist;
    expect([shown?.current_index, shown?.entries[2]?.is_played]).toEqual([2, true]);

    window.__vantor = undefined;
    vi.spyOn(console, "info").mockImplementation(() => {});
    const preview = useSetlistStore.getState().activeSetlist;
    for (const step of [
      () => useSetlistStore.getState().nextSong(),
      () => useSetlistStore.getState().moveEntry(2, 0),
      () => useSetlistStore.getState().removeEntry(1),
    ])
      await step();
    expect(useSetlistStore.getState().activeSetlist).toBe(preview);
  });

  it("rounds and clamps a key, and remembers it before the call", async () => {
    const invoke = shell(() => useSetlistStore.getState().activeSetlist);
    await useSetlistStore.getState().setEntryKeyOffset(0, 2.5);
    expect(invoke).toHaveBeenCalledWith("setlist_set_entry_key_offset", { index: 0, keyOffset: 3 });
    expect(JSON.parse(localStorage.getItem(SONG_LAST_KEYS) ?? "{}")).toEqual({ "a|ミナト": 3 });
    useSetlistStore.setState({ activeSetlist: withTitles("A") });
    await useSetlistStore.getState().setEntryKeyOffset(0, -20);
    expect(invoke).toHaveBeenLastCalledWith("setlist_set_entry_key_offset", {
      index: 0,
      keyOffset: -12,
    });
    await useSetlistStore.getState().setEntryKeyOffset(0, 0);
    expect(JSON.parse(localStorage.getItem(SONG_LAST_KEYS) ?? "{}")).toEqual({});
  });

  it("applies a remembered key only when the payload has none", async () => {
    localStorage.setItem(SONG_LAST_KEYS, JSON.stringify({ "song|singer": -2 }));
    const invoke = shell(() => withTitles("x"));
    await useSetlistStore.getState().addEntry({ title: " Song ", artist: "SINGER" });
    expect(invoke).toHaveBeenLastCalledWith("setlist_add_entry", {
      payload: { title: " Song ", artist: "SINGER", key_offset: -2 },
    });
    await useSetlistStore.getState().addEntry({ title: "Song", artist: "Singer", key_offset: 0 });
    expect(invoke).toHaveBeenLastCalledWith("setlist_add_entry", {
      payload: { title: "Song", artist: "Singer", key_offset: 0 },
    });
  });

  it("keeps the placeholder when instant cannot be loaded", async () => {
    useSetlistStore.setState({ activeSetlist: withTitles() });
    shell(() => {
      throw "no such file";
    });
    await useSetlistStore.getState().loadSetlist("instant");
    expect(useSetlistStore.getState().activeSetlist?.entries).toEqual([]);
    expect(useSetlistStore.getState().error).toBe("no such file");
    expect(useSetlistStore.getState().changeError).toBeNull();
  });

  it("starts a user without an account trace on an empty list, keeping one that is empty", () => {
    useSetlistStore.getState().startEmpty("Setlist");
    expect(useSetlistStore.getState().activeSetlist).toMatchObject({
      id: "instant",
      name: "Setlist",
      entries: [],
    });
    const empty = useSetlistStore.getState().activeSetlist;
    useSetlistStore.getState().startEmpty("other");
    expect(useSetlistStore.getState().activeSetlist).toBe(empty);
  });
});
