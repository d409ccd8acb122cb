import { fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { initTranslation } from "@/shared/i18n";
import type { StreamSession } from "../format";
import { useStreamSessionStore } from "../sessionStore";
import { ChapterExportDialog } from "./ChapterExportDialog";
import { StreamTimecodeDialog } from "./StreamTimecodeDialog";

beforeAll(() => initTranslation(TEXT_TABLES, ["en"]));

const session = (markers: [number, string, string][]): StreamSession => ({
  id: "2026-01-31T20:00:00.000Z",
  startWallclock: Date.parse("2026-01-31T20:00:00Z"),
  endWallclock: Date.parse("2026-01-31T20:30:00Z"),
  ytVideoId: "vid12345678",
  ytActualStartTime: "2026-01-31T20:00:00Z",
  ytTitle: "歌枠",
  markers: markers.map(([s, title, artist]) => ({
    elapsedMs: s * 1000,
    title,
    artist,
    source: "setlist",
  })),
});

beforeEach(() =>
  useStreamSessionStore.setState({ current: null, history: [], transientError: null }),
);
afterEach(() => vi.useRealTimers());

describe("the chapter export", () => {
  it("warns below three chapters and drops artists when unchecked", () => {
    const one = session([[60, "A", "x"]]);
    useStreamSessionStore.setState({ history: [one] });
    const { unmount } = render(<ChapterExportDialog session={one} onClose={() => {}} />);
    expect(screen.getByTestId("chapter-notice").textContent).toContain("Currently 2");
    unmount();

    const two = session([
      [60, "A", "x"],
      [300, "B", ""],
    ]);
    useStreamSessionStore.setState({ history: [two] });
    render(<ChapterExportDialog session={two} onClose={() => {}} />);
    expect(screen.getByTestId("chapter-notice").textContent).toContain("(3 entries)");
    const text = () => (screen.getByTestId("chapter-text") as HTMLTextAreaElement).value;
    expect(text()).toBe("00:00 配信開始\n01:00 A / x\n05:00 B");
    fireEvent.click(screen.getByTestId("chapter-include-artist"));
    expect(text()).toBe("00:00 配信開始\n01:00 A\n05:00 B");
  });
});

describe("the timecode dialog", () => {
  it("keeps the copy button off while the session has no markers", () => {
    const running = { ...session([]), endWallclock: null };
    useStreamSessionStore.setState({
      current: running,
      _tickNow: Date.parse("2026-01-31T20:05:00Z"),
    });
    render(<StreamTimecodeDialog onClose={() => {}} />);
    expect((screen.getByTestId("copy-chapters") as HTMLButtonElement).disabled).toBe(true);
    expect(screen.getByTestId("session-clock").textContent).toBe("00:05:00");
  });
});
