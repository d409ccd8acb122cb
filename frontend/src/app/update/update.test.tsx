import { act, fireEvent, render, renderHook, screen, waitFor } from "@testing-library/react";
import { beforeAll, describe, expect, it } from "vitest";
import { useAudioStore } from "@/features/audio/store";
import { useStreamSessionStore } from "@/features/stream";
import { runningSession } from "@/features/stream/testing";
import { changeLanguage, initTranslation, SUPPORTED_LANGUAGES } from "@/shared/i18n";
import { installShell } from "@/test/standIn";
import { installSessionKeeper } from "../boot/sessionPorts";
import { TEXT_TABLES } from "../textTables";
import { ReleaseNotesDialog } from "./ReleaseNotesDialog";
import { listedNotes, RELEASE_NOTES, type ReleaseNote } from "./releaseNotes";
import { UpdateNotification } from "./UpdateNotification";
import { advance, percentOf, UPDATE_PROGRESS_EVENT } from "./updater";
import { useReleaseNotes } from "./useReleaseNotes";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));

const offer = { version: "0.7.12", currentVersion: "0.7.11", notes: "Faster start", date: "" };

describe("the update notice", () => {
  it("offers a newer release, shows the download's progress and restarts when installed", async () => {
    let finish: () => void = () => {};
    const shell = installShell({
      "updater.check": () => offer,
      "app.version": () => "0.7.11",
      "updater.download_and_install": () => new Promise<null>((r) => (finish = () => r(null))),
    });
    render(<UpdateNotification />);
    expect(await screen.findByText("v0.7.12")).toBeTruthy();
    fireEvent.click(screen.getByTestId("update-install"));
    await waitFor(() => expect(shell.named("updater.download_and_install")).toHaveLength(1));
    act(() => {
      shell.emit(UPDATE_PROGRESS_EVENT, { event: "Started", contentLength: 104_857_600 });
      shell.emit(UPDATE_PROGRESS_EVENT, { event: "Progress", chunkLength: 52_428_800 });
    });
    expect(screen.getByText("50.0 / 100.0 MB")).toBeTruthy();
    expect(screen.getByText("50%")).toBeTruthy();
    await act(async () => finish());
    await waitFor(() => expect(shell.named("process.restart")).toHaveLength(1));
  });

  it("saves the mix and ends a running stream session before it restarts", async () => {
    const shell = installShell({
      "updater.check": () => offer,
      "updater.download_and_install": () => null,
      load_session_snapshot: () => null,
      save_session_snapshot: () => null,
    });
    installSessionKeeper();
    await useAudioStore.getState().restoreSession();
    useStreamSessionStore.setState({ history: [], current: runningSession() });
    act(() => useAudioStore.getState().saveSession());
    render(<UpdateNotification />);
    fireEvent.click(await screen.findByTestId("update-install"));
    await waitFor(() => expect(shell.named("process.restart")).toHaveLength(1));
    const calls = shell.calls.map((c) => c.cmd);
    expect(calls.indexOf("save_session_snapshot")).toBeLessThan(calls.indexOf("process.restart"));
    expect(useStreamSessionStore.getState().history).toHaveLength(1);
  });

  it("shows nothing without a newer release or when the check fails, and the updater's error", async () => {
    installShell({ "updater.check": () => null });
    const { unmount } = render(<UpdateNotification />);
    await act(async () => {});
    expect(screen.queryByTestId("update-notification")).toBeNull();
    unmount();

    installShell({
      "updater.check": () => offer,
      "updater.download_and_install": () => {
        throw "release 0.7.12 is not signed by this program's release key";
      },
    });
    render(<UpdateNotification />);
    fireEvent.click(await screen.findByTestId("update-install"));
    expect((await screen.findByTestId("update-error")).textContent).toContain("not signed");
  });

  it("counts progress without an announced length as 0 %", () => {
    let p = advance({ downloaded: 0, contentLength: 0 }, { event: "Started" });
    p = advance(p, { event: "Progress", chunkLength: 4096 });
    expect([p.downloaded, percentOf(p)]).toEqual([4096, 0]);
    expect(percentOf({ downloaded: 150, contentLength: 100 })).toBe(100);
  });
});

describe("the release notes", () => {
  it("open on the first start and, once closed, not again until the next version", () => {
    const first = renderHook(() => useReleaseNotes());
    expect(first.result.current.open).toBe(true);
    act(() => first.result.current.close());
    expect(localStorage.getItem("last_seen_release_notes_version")).toBe("0.7.11");
    expect(renderHook(() => useReleaseNotes()).result.current.open).toBe(false);
    localStorage.setItem("last_seen_release_notes_version", "0.7.10");
    expect(renderHook(() => useReleaseNotes()).result.current.open).toBe(true);
  });

  it("are worded in every language, and shown in the user's", () => {
    const keys = RELEASE_NOTES.flatMap((n) => [
      n.summary ?? [],
      n.features ?? [],
      n.fixes ?? [],
      n.knownIssues ?? [],
    ]).flat();
    for (const { id } of SUPPORTED_LANGUAGES) {
      const items = (TEXT_TABLES[id].app.releaseNotes as Record<string, unknown>).items;
      for (const key of keys) {
        const text = key
          .split(".")
          .reduce<unknown>((at, k) => (at as Record<string, unknown>)?.[k], items);
        expect(typeof text, `${id}: ${key}`).toBe("string");
      }
    }
    changeLanguage("de");
    try {
      render(<ReleaseNotesDialog open onClose={() => {}} lastSeenVersion={null} />);
      expect(screen.getByText("Die erste Version für Linux.")).toBeTruthy();
      expect(screen.queryByText(/[\p{Script=Hiragana}\p{Script=Katakana}]/u)).toBeNull();
    } finally {
      changeLanguage("en");
    }
  });

  const notes: ReleaseNote[] = ["1.0.5", "1.0.4", "1.0.3", "1.0.2", "1.0.1", "1.0.0"].map(
    (version) => ({ version, date: "2026-01-01" }),
  );
  it.each([
    [null, 5],
    ["1.0.5", 0],
    ["1.0.3", 2],
    ["0.9.0", 5],
  ])("after %s mark %i of the five listed as new", (lastSeen, newCount) => {
    const listed = listedNotes(notes, lastSeen);
    expect(listed.listed).toHaveLength(5);
    expect(listed.newCount).toBe(newCount);
  });
});
