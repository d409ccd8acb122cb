import { act, fireEvent, render, screen } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { changeLanguage, initTranslation } from "@/shared/i18n";
import type { Setlist } from "@/shared/ipc/records";
import { connectSetlistLinks } from "./links";
import { previewEntry, previewSetlist } from "./preview";
import { SetlistPanel } from "./SetlistPanel";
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

  it("keeps the key buttons on the playing song after a row before it is removed", async () => {
    const setOkePitch = vi.fn(async () => undefined);
    const startSinging = vi.fn(async () => connectSetlistLinks({ livePhase: "singing" }));
    connectSetlistLinks({ livePhase: "standby", setOkePitch, startSinging });
    render(<SetlistPanel />);
    const rows = () => screen.getAllByTestId("setlist-row");

    fireEvent.click(rows()[2] as HTMLElement);
    await act(async () => fireEvent.click(screen.getByTitle("再生")));
    expect(startSinging).toHaveBeenCalledWith("/C.flac");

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
});
