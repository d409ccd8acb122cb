import { act, fireEvent, render, screen } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { changeLanguage, initTranslation } from "@/shared/i18n";
import type { Setlist } from "@/shared/ipc/records";
import { connectSetlistLinks } from "./links";
import { previewEntry, previewSetlist } from "./preview";
import { SetlistPanel } from "./SetlistPanel";
import { encodeSetlistFile } from "./setlistFile";
import { useSetlistStore } from "./store";

function listOf(...titles: string[]): Setlist {
  return {
    ...previewSetlist(),
    entries: titles.map((title) => ({
      ...previewEntry(`id-${title}`, { title, artist: "A" }),
      oke_path: `/${title}.flac`,
    })),
  };
}

/** A core that edits like the real one for the commands the panel sends. */
function shell() {
  const invoke = vi.fn(async (cmd: string, args: Record<string, unknown> = {}) => {
    const list = useSetlistStore.getState().activeSetlist as Setlist;
    if (cmd === "setlist_remove_entry")
      return { ...list, entries: list.entries.filter((_, i) => i !== args.index) };
    if (cmd === "setlist_set_entry_key_offset") {
      return {
        ...list,
        entries: list.entries.map((e, i) =>
          i === args.index ? { ...e, key_offset: args.keyOffset } : e,
        ),
      };
    }
    return list;
  });
  window.__vantor = { invoke, shell: vi.fn(), listen: vi.fn(), label: "main" };
}

describe("SetlistPanel", () => {
  beforeEach(() => {
    initTranslation(TEXT_TABLES);
    changeLanguage("ja");
    shell();
    useSetlistStore.setState({ activeSetlist: listOf("A", "B", "C") });
  });

  it("offers Play on every row, and a row started from there plays its own song", async () => {
    const startSinging = vi.fn(async () => connectSetlistLinks({ livePhase: "singing" }));
    connectSetlistLinks({ livePhase: "standby", startSinging });
    render(<SetlistPanel />);
    for (const row of screen.getAllByTestId("setlist-row"))
      expect(row.querySelector('[data-testid="setlist-play"]')).not.toBeNull();
    await act(async () => fireEvent.click(screen.getByTitle("「B」を再生")));
    expect(startSinging).toHaveBeenCalledWith("/B.flac", expect.any(Function));
  });

  it("keeps the key buttons on the playing song after a row before it is removed", async () => {
    const setOkePitch = vi.fn(async () => undefined);
    const startSinging = vi.fn(async () => connectSetlistLinks({ livePhase: "singing" }));
    connectSetlistLinks({ livePhase: "standby", setOkePitch, startSinging });
    render(<SetlistPanel />);
    const rows = () => screen.getAllByTestId("setlist-row");

    fireEvent.click(rows()[2] as HTMLElement);
    await act(async () => fireEvent.click(screen.getByTitle("再生")));
    expect(startSinging).toHaveBeenCalledWith("/C.flac", expect.any(Function));

    fireEvent.click(screen.getAllByTitle("削除")[0] as HTMLElement);
    await act(async () => fireEvent.click(screen.getByTestId("setlist-remove-confirm-yes")));
    expect(rows()).toHaveLength(2);
    setOkePitch.mockClear();
    await act(async () =>
      fireEvent.click(screen.getAllByTitle("キーを上げる (+1半音)")[0] as HTMLElement),
    );
    expect(setOkePitch).not.toHaveBeenCalled();
    await act(async () =>
      fireEvent.click(screen.getAllByTitle("キーを上げる (+1半音)")[1] as HTMLElement),
    );
    expect(setOkePitch).toHaveBeenCalledWith(1);
  });

  it.each([
    ["removing an entry", "setlist-remove", "setlist-remove-confirm", "setlist_remove_entry"],
    ["▶ while a song plays", "setlist-next", "setlist-leave-confirm", "setlist_next_song"],
    ["◀ while a song plays", "setlist-prev", "setlist-leave-confirm", "setlist_prev_song"],
  ])("asks before %s, and keeps all when answered no", async (_, button, question, command) => {
    connectSetlistLinks({ livePhase: "singing", stopSinging: vi.fn(async () => undefined) });
    useSetlistStore.setState({ activeSetlist: { ...listOf("A", "B", "C"), current_index: 1 } });
    render(<SetlistPanel />);
    const sent = () =>
      vi
        .mocked(window.__vantor?.invoke as (cmd: string) => unknown)
        .mock.calls.filter(([cmd]) => cmd === command).length;
    const press = () => fireEvent.click(screen.getAllByTestId(button)[0] as HTMLElement);
    press();
    fireEvent.keyDown(window, { key: "Escape" });
    expect(screen.queryByTestId(question)).toBeNull();
    press();
    fireEvent.click(screen.getByTestId(`${question}-cancel`));
    expect(sent()).toBe(0);
    press();
    await act(async () => fireEvent.click(screen.getByTestId(`${question}-yes`)));
    expect(sent()).toBe(1);
  });

  it("offers a row's lyrics in its context menu only when the library has them", async () => {
    const openUrl = vi.fn(async () => undefined);
    connectSetlistLinks({
      livePhase: "standby",
      openUrl,
      librarySongs: [{ id: "s", title: "B", artist: "A", lyrics_url: "https://lyrics.test/b" }],
    });
    render(<SetlistPanel />);
    const rows = () => screen.getAllByTestId("setlist-row");
    const items = () => screen.getAllByRole("menuitem").map((item) => item.textContent);

    fireEvent.contextMenu(rows()[0] as HTMLElement);
    expect(items()).not.toContain("歌詞を開く");
    fireEvent.keyDown(window, { key: "Escape" });

    fireEvent.contextMenu(rows()[1] as HTMLElement);
    expect(items()).toEqual(["上へ移動", "下へ移動", "歌詞を開く", "リストから削除"]);
    await act(async () => fireEvent.click(screen.getByRole("menuitem", { name: "歌詞を開く" })));
    expect(openUrl).toHaveBeenCalledWith("https://lyrics.test/b");
    expect(screen.queryByRole("menuitem")).toBeNull();
  });
});

describe("a huge list", () => {
  it("draws only the rows in view, wherever it is scrolled to", () => {
    initTranslation(TEXT_TABLES);
    shell();
    const titles = Array.from({ length: 110_000 }, (_, i) => `T${i}`);
    useSetlistStore.setState({ activeSetlist: listOf(...titles) });
    connectSetlistLinks({ livePhase: "standby" });
    render(<SetlistPanel />);
    const rows = () => screen.getAllByTestId("setlist-row");
    expect(rows().length).toBeLessThan(50);
    expect(rows()[0]?.textContent).toContain("T0");
    const box = rows()[0]?.parentElement?.parentElement as HTMLElement;
    act(() => {
      box.scrollTop = 46 * 80_000;
      fireEvent.scroll(box);
    });
    expect(rows().length).toBeLessThan(50);
    expect(rows().some((row) => row.textContent?.includes("T80000"))).toBe(true);
  });
});

describe("playing an entry", () => {
  beforeEach(() => {
    initTranslation(TEXT_TABLES);
    changeLanguage("ja");
    shell();
    useSetlistStore.setState({ activeSetlist: listOf("A", "B") });
  });

  it("makes the entry current and counts it sung only once it sounds, and shows a song that could not play", async () => {
    let sound: (() => void) | undefined;
    const markSung = vi.fn();
    const startSinging = vi.fn(async (_: string, onSound?: () => void) => {
      sound = onSound;
      connectSetlistLinks({ livePhase: "singing", songSoundHeard: false, songFailure: null });
    });
    connectSetlistLinks({
      livePhase: "standby",
      bgmState: "Playing",
      startSinging,
      markSung,
      librarySongs: [{ id: "song-b", title: "B", artist: "A" }],
    });
    const jumps = () =>
      vi
        .mocked(window.__vantor?.invoke as (cmd: string, args?: unknown) => unknown)
        .mock.calls.filter(([cmd]) => cmd === "setlist_jump_to")
        .map(([, args]) => args);
    render(<SetlistPanel />);
    fireEvent.click(screen.getAllByTestId("setlist-row")[1] as HTMLElement);
    await act(async () => fireEvent.click(screen.getByTitle("再生")));
    expect(markSung).not.toHaveBeenCalled();
    expect(jumps()).toEqual([]);
    expect(screen.getByTestId("setlist-play-state").textContent).toBe("読み込み中…");

    await act(async () => {
      sound?.();
      connectSetlistLinks({ songSoundHeard: true });
    });
    expect(markSung).toHaveBeenCalledExactlyOnceWith("song-b");
    expect(jumps()).toEqual([{ index: 1 }]);
    expect(screen.getByTestId("setlist-play-state").textContent).toBe("再生中");

    // The next play never sounds: the player gives up and says why.
    await act(async () => fireEvent.click(screen.getByTestId("setlist-stop")));
    connectSetlistLinks({ livePhase: "standby" });
    await act(async () => fireEvent.click(screen.getByTitle("再生")));
    act(() => connectSetlistLinks({ livePhase: "standby", songFailure: "The video did not load" }));
    const failed = screen.getByTestId("setlist-play-failed");
    expect(failed.textContent).toBe("再生できませんでした");
    expect(failed.title).toBe("The video did not load");
    expect(markSung).toHaveBeenCalledTimes(1);
    expect(jumps()).toHaveLength(1);
  });
});

describe("a page that starts while a song plays", () => {
  beforeEach(() => {
    initTranslation(TEXT_TABLES);
    changeLanguage("ja");
    shell();
  });

  it("shows the current entry as the playing row, with its controls and time", async () => {
    const stopSinging = vi.fn(async () => connectSetlistLinks({ livePhase: "standby" }));
    useSetlistStore.setState({ activeSetlist: { ...listOf("A", "B", "C"), current_index: 1 } });
    connectSetlistLinks({ livePhase: "standby", songJoined: false, stopSinging });
    render(<SetlistPanel />);
    expect(screen.queryByTestId("setlist-stop")).toBeNull();
    act(() =>
      connectSetlistLinks({
        livePhase: "singing",
        songJoined: true,
        songSoundHeard: true,
        bgmState: "Playing",
        bgmPositionSec: 83,
        bgmDurationSec: 240,
      }),
    );
    const rows = screen.getAllByTestId("setlist-row");
    expect(rows[1]?.querySelector('[data-testid="setlist-stop"]')).not.toBeNull();
    expect(screen.getAllByTestId("setlist-stop")).toHaveLength(1);
    expect(screen.getByTestId("setlist-panel").textContent).toContain("1:23");
    await act(async () => fireEvent.click(screen.getByTestId("setlist-stop")));
    expect(stopSinging).toHaveBeenCalledTimes(1);
  });
});

describe("loading a set-list file", () => {
  const mine = { ...listOf("Mine"), id: "instant", name: "My show" };
  const theirs = { ...listOf("Theirs", "Other"), id: "instant", name: "Friend's show" };
  let imports: Record<string, unknown>[];

  beforeEach(() => {
    initTranslation(TEXT_TABLES);
    changeLanguage("ja");
    imports = [];
    const invoke = vi.fn(async (cmd: string, args: Record<string, unknown> = {}) => {
      if (cmd === "setlist_import_file") return encodeSetlistFile(theirs);
      if (cmd === "setlist_list")
        return [{ id: "instant", name: mine.name, entry_count: 1, updated_at: mine.updated_at }];
      if (cmd === "setlist_replaced_copies")
        return [`/data/setlists/instant.json.replaced.${imports.length}`];
      if (cmd === "setlist_import") {
        imports.push(args);
        return { ...theirs, id: args.replace ? "instant" : "1700000000000000000" };
      }
      return null;
    });
    const shellCall = vi.fn(async () => "/home/me/friend.vmsl");
    window.__vantor = { invoke, shell: shellCall, listen: vi.fn(), label: "main" };
    useSetlistStore.setState({ activeSetlist: mine, replacedCopy: null });
  });

  async function openTheFile() {
    render(<SetlistPanel />);
    fireEvent.click(screen.getByTitle("保存 / 読み込み"));
    await act(async () => fireEvent.click(screen.getByTestId("setlist-load-file")));
    return screen.getByTestId("setlist-taken");
  }

  it("names both lists and, unless told to replace, stores the file's list beside the own one", async () => {
    const question = await openTheFile();
    expect(question.textContent).toContain("「Friend's show」");
    expect(question.textContent).toContain("「My show」");
    expect(question.contains(document.activeElement)).toBe(true);
    expect(imports).toEqual([]);

    await act(async () => fireEvent.click(screen.getByTestId("setlist-taken-keep")));
    expect(imports).toEqual([{ setlist: theirs, replace: false }]);
    expect(useSetlistStore.getState().activeSetlist?.id).toBe("1700000000000000000");
    expect(screen.queryByTestId("setlist-replaced-copy")).toBeNull();
  });

  it.each([
    [
      "replace",
      () => fireEvent.click(screen.getByTestId("setlist-taken-replace")),
      [true],
      "instant",
    ],
    ["Escape", () => fireEvent.keyDown(window, { key: "Escape" }), [], "instant"],
  ])("on %s", async (_, answer, replaced, activeId) => {
    await openTheFile();
    await act(async () => answer());
    expect(screen.queryByTestId("setlist-taken")).toBeNull();
    expect(imports.map((args) => args.replace)).toEqual(replaced);
    const active = useSetlistStore.getState().activeSetlist;
    expect(active?.id).toBe(activeId);
    expect(active?.name).toBe(replaced.length ? "Friend's show" : "My show");
    // The list that was replaced is named where it is kept, in the user's language.
    const told = screen.queryByTestId("setlist-replaced-copy")?.textContent ?? null;
    if (replaced.length === 0) expect(told).toBeNull();
    else expect(told).toMatch(/残してあります: \/data\/setlists\/instant\.json\.replaced\.1/);
  });
});
