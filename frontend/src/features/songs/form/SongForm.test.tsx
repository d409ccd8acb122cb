import { act, fireEvent, render, screen } from "@testing-library/react";
import { beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { initTranslation } from "@/shared/i18n";
import { type CatalogEntry, connectSongService } from "../seams";
import { fakeShell, song } from "../testing";
import { SongForm } from "./SongForm";

beforeAll(() => initTranslation(TEXT_TABLES));
beforeEach(() => connectSongService({ catalog: null }));

const entry = (id: string, notes: Partial<CatalogEntry>): CatalogEntry => ({
  id,
  title: `T${id}`,
  artist: `A${id}`,
  genre: "anisong",
  ...notes,
});

function typeTitle(text: string) {
  fireEvent.change(screen.getByTestId("title-input"), { target: { value: text } });
}

describe("adding a song", () => {
  it("asks nothing of anyone without a web service, and 'new' unlocks the form", async () => {
    const calls = fakeShell({});
    const onSubmit = vi.fn();
    render(<SongForm editingSong={null} onSubmit={onSubmit} onCancel={() => {}} />);
    typeTitle("  夜に駆ける ");
    expect((screen.getByTestId("song-fields") as HTMLFieldSetElement).disabled).toBe(true);
    fireEvent.click(screen.getByTestId("register-new"));
    expect((screen.getByTestId("song-fields") as HTMLFieldSetElement).disabled).toBe(false);
    fireEvent.change(screen.getByTestId("artist-input"), { target: { value: "<b>Y</b>" } });
    fireEvent.click(screen.getByTestId("submit-song"));
    // Nobody online could see the song: no choice is offered, and it is kept for friends.
    expect(screen.queryByRole("button", { name: "Public" })).toBeNull();
    expect(onSubmit).toHaveBeenCalledWith(
      expect.objectContaining({
        title: "夜に駆ける",
        artist: "<b>Y</b>",
        visibility: "friends_only",
      }),
    );
    await act(async () => {});
    expect(calls).toEqual([]);
  });

  it("starts the range afresh at each choice", async () => {
    vi.useFakeTimers();
    const search = vi.fn(async () => [
      entry("1", { lowest_a: "A2", highest_a: "E4", falsetto_b: "A4" }),
      entry("2", { highest_b: "G4" }),
    ]);
    connectSongService({
      catalog: {
        search,
        suggestYomi: async () => {},
        requestEdit: async () => ({ public_id: "", message: "" }),
      },
    });
    const onSubmit = vi.fn();
    render(<SongForm editingSong={null} onSubmit={onSubmit} onCancel={() => {}} />);
    typeTitle("T");
    await act(async () => vi.advanceTimersByTime(200));
    fireEvent.click(screen.getByText("T1"));
    typeTitle("T");
    await act(async () => vi.advanceTimersByTime(200));
    fireEvent.click(screen.getByText("T2"));
    fireEvent.click(screen.getByTestId("submit-song"));
    const payload = onSubmit.mock.calls[0]?.[0];
    expect(payload).toMatchObject({ title: "T2", genre: "anisong", chest_max_note: "G4" });
    expect(payload).not.toHaveProperty("lowest_note");
    expect(payload).not.toHaveProperty("falsetto_max_note");
    expect(search).toHaveBeenCalledTimes(2);
    vi.useRealTimers();
  });
});

describe("the form and the keyboard", () => {
  it.each([
    ["adding", null],
    ["editing", song("7")],
  ])(
    "%s: the title has the focus, and Escape leaves the form from there, not while composing",
    (_, editing) => {
      const onCancel = vi.fn();
      render(<SongForm editingSong={editing} onSubmit={() => {}} onCancel={onCancel} />);
      const title = screen.getByTestId("title-input");
      expect(document.activeElement).toBe(title);
      expect(screen.queryByTestId("register-new"), "the list waits for typing").toBeNull();
      fireEvent.keyDown(title, { key: "Escape", isComposing: true });
      expect(onCancel).not.toHaveBeenCalled();
      fireEvent.keyDown(title, { key: "Escape" });
      expect(onCancel).toHaveBeenCalledOnce();
    },
  );
});

describe("deleting a song", () => {
  it("asks first; Escape keeps the song and the focus goes into the question and back", () => {
    const onDelete = vi.fn();
    const onCancel = vi.fn();
    render(
      <SongForm
        editingSong={song("7")}
        onSubmit={() => {}}
        onCancel={onCancel}
        onDelete={onDelete}
      />,
    );
    const button = screen.getByTestId("delete-song");
    button.focus();
    fireEvent.click(button);
    const question = screen.getByTestId("delete-confirm");
    expect(question.contains(document.activeElement)).toBe(true);
    fireEvent.keyDown(document.activeElement as Element, { key: "Escape" });
    expect(screen.queryByTestId("delete-confirm")).toBeNull();
    expect(onCancel).not.toHaveBeenCalled();
    expect(document.activeElement).toBe(button);

    fireEvent.click(button);
    fireEvent.click(screen.getByTestId("delete-confirm-yes"));
    expect(onDelete).toHaveBeenCalledExactlyOnceWith("7");
  });
});
