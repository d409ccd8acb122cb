import { act, fireEvent, render, screen } from "@testing-library/react";
import { beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { INITIAL_SONG_STATE, useMelodexStore } from "@/features/songs/store";
import { fakeShell, song } from "@/features/songs/testing";
import { changeLanguage, initTranslation, translate } from "@/shared/i18n";
import type { SongEntry } from "@/shared/ipc/records";
import type { AnalysisView } from "./format";
import { type CaptureJob, useTonalisCaptureStore } from "./store";
import { TonalisPanel } from "./TonalisPanel";
import { TonalisToast } from "./TonalisToast";

const t = (key: string, values?: Record<string, unknown>) => translate(`melodex:${key}`, values);
const local = song("1", { title: "Local", local_file_path: "/music/a.flac" });
const yt = song("2", { title: "Tube", youtube_url: "https://youtu.be/abcdefghijk" });
const job = (fields: Partial<CaptureJob>): CaptureJob => ({
  songId: "2",
  songTitle: "Tube",
  songArtist: "Artist",
  phase: "capturing",
  captureSeconds: 0,
  openedPlayer: true,
  ...fields,
});

function show(entry: SongEntry) {
  useMelodexStore.setState({ library: [entry], songs: [entry] });
  return render(<TonalisPanel song={entry} onClose={() => {}} />);
}

beforeAll(() => initTranslation(TEXT_TABLES));
beforeEach(() => {
  useMelodexStore.setState(INITIAL_SONG_STATE);
  useTonalisCaptureStore.setState({ job: null, toast: null });
  fakeShell({});
});

describe("the result view", () => {
  it("draws every chord's share of the song, with short cells kept visible", () => {
    const chords = Array.from({ length: 725 }, (_, i) => ({
      start: i * 0.4,
      end: i * 0.4 + 0.1,
      chord: i % 2 ? "N.C." : "Am",
      confidence: 0.5,
    }));
    const result: AnalysisView = {
      music_key: null,
      bpm: 0,
      duration_sec: 300,
      chords,
      key_segments: [{ start: 0, end: 1, key: "A minor" }],
      modulations: [],
      warnings: ["BPM を推定できませんでした"],
    };
    show(song("9", { tonalis: result }));
    expect(screen.getByText(t("tonalisPanel.chordProgression", { count: 725 }))).toBeTruthy();
    const cells = [...screen.getByTestId("chord-bar").children] as HTMLElement[];
    expect(cells).toHaveLength(400);
    expect(cells[0]?.style.width).toBe("0.5%");
    expect(cells[1]?.textContent).toBe("");
    expect(cells[0]?.title).toBe("Am  0:00–0:00 (confidence 50%)");
    expect((screen.getByTestId("key-bar").children[0] as HTMLElement).style.width).toBe("1%");
    expect(screen.getAllByText("—")).toHaveLength(2);
    expect((screen.getByText(t("tonalisPanel.applyKeyButton")) as HTMLButtonElement).disabled).toBe(
      true,
    );
    expect(screen.getByText(t("tonalisPanel.sourceMissing"), { exact: false })).toBeTruthy();
    expect(screen.queryByText(t("tonalisPanel.analyze"))).toBeNull();
  });

  it("shows what it can of a stored analysis of another shape", () => {
    const odd = {
      music_key: { name: "C" },
      bpm: "fast",
      duration_sec: 200,
      chords: [null, { start: 0, end: 100, chord: 7 }, { start: 0, end: 100, chord: "C" }],
      key_segments: "C major",
      modulations: [{ time: 30, from: "C", to: "D" }, 3],
      warnings: "none",
    };
    show(song("9", { tonalis: odd as never }));
    expect(screen.getByText(t("tonalisPanel.chordProgression", { count: 2 }))).toBeTruthy();
    expect(screen.getByTestId("tonalis-key").textContent).toContain("—");
    expect(screen.queryByTestId("key-bar")).toBeNull();
    expect(screen.queryByTestId("tonalis-warnings")).toBeNull();
  });

  it("words the stored key, the core's warnings and its captions in the active language", () => {
    const result: AnalysisView = {
      music_key: "F# minor",
      bpm: 120,
      duration_sec: 200,
      chords: [{ start: 0, end: 200, chord: "F#m", confidence: 1 }],
      key_segments: [{ start: 0, end: 200, key: "F# minor" }],
      modulations: [{ time: 60, from: "F# minor", to: "A major" }],
      warnings: ["音源が短いため解析精度が下がる可能性があります", "a warning of a newer core"],
    };
    changeLanguage("de");
    try {
      show(song("9", { tonalis: result }));
      expect(screen.getByTestId("tonalis-key").textContent).toBe("TonartF#-Moll");
      expect(screen.getByTestId("key-bar").textContent).toBe("F#-Moll");
      expect(screen.getByText("1:00 F#-Moll → A-Dur", { exact: false })).toBeTruthy();
      expect(screen.getByTestId("tonalis-warnings").textContent).toBe(
        "Die Aufnahme ist kurz, das Ergebnis kann daher ungenauer sein / a warning of a newer core",
      );
      expect(screen.getByText("Akkordfolge (1)")).toBeTruthy();
      expect(screen.getByTestId("tonalis-length").textContent).toContain("Länge");
    } finally {
      changeLanguage("en");
    }
  });
});

describe("the result's numbers and chords", () => {
  const chord = (chord: string, start: number) => ({
    start,
    end: start + 2,
    chord,
    confidence: 0.7,
  });
  const shown = (fields: Partial<AnalysisView>) =>
    show(
      song("9", {
        tonalis: { music_key: "G major", bpm: 128.4, duration_sec: 240, ...fields },
      }),
    );

  it.each([
    [0, "≈128", true],
    [0.49, "≈128", true],
    [0.9, "128", false],
  ])("with a tempo confidence of %s shows the BPM as %s", (bpm_confidence, value, unsure) => {
    shown({ bpm_confidence, key_confidence: 0.8059999942779541 });
    const tile = screen.getByTestId("tonalis-bpm");
    expect(tile.textContent).toContain(value);
    expect(tile.textContent?.includes(t("tonalisPanel.bpmUnsure"))).toBe(unsure);
    const footer = t("tonalisPanel.keyConfidence", { value: "81%" });
    expect(screen.getByText(footer.trim(), { exact: false })).toBeTruthy();
  });

  it("lists every chord by its whole name, repeats merged and silence left out", () => {
    const names = ["G", "N.C.", "Em7", "Em7", "Cmaj7", "D7sus4", "G"];
    shown({ chords: names.map((name, i) => chord(name, i * 2)) });
    const chips = [...screen.getByTestId("chord-list").children].map((c) => c.textContent);
    expect(chips).toEqual(["G", "Em7", "Cmaj7", "D7sus4", "G"]);
  });
});

describe("a local analysis", () => {
  it("keeps showing a result it could not store, and says so", async () => {
    const fresh = {
      music_key: "D major",
      bpm: 98.2,
      duration_sec: 200,
      chords: [],
      source: "local_file",
    };
    fakeShell({
      tonalis_analyze_file: ({ path }) => (path === "/music/a.flac" ? fresh : Promise.reject("no")),
      melodex_update: () => Promise.reject("disk full"),
      melodex_list: () => [],
      melodex_get_stats: () => ({ total_songs: 0, genre_counts: [] }),
    });
    show(local);
    await act(async () => fireEvent.click(screen.getByText(t("tonalisPanel.analyze"))));
    expect(screen.getByRole("alert").textContent).toBe(t("tonalisPanel.saveFailed"));
    expect(screen.getByText("D major")).toBeTruthy();
    expect(screen.getByText("98")).toBeTruthy();
  });

  it("shows the core's message when the file cannot be analysed, over the result it had", async () => {
    fakeShell({ tonalis_analyze_file: () => Promise.reject("ファイルを開けません: No such file") });
    show({ ...local, tonalis: { music_key: "E minor", duration_sec: 10 } });
    await act(async () => fireEvent.click(screen.getByText(t("tonalisPanel.reanalyze"))));
    expect(screen.getByRole("alert").textContent).toBe("ファイルを開けません: No such file");
    expect(screen.getByText("E minor")).toBeTruthy();
  });
});

describe("the capture job as a panel shows it", () => {
  it("disables another song's YouTube button and names the song being captured", () => {
    useTonalisCaptureStore.setState({ job: job({ songId: "3", songTitle: "First" }) });
    show(yt);
    const button = screen.getByText(t("tonalisPanel.analyzeYt")) as HTMLButtonElement;
    expect(button.disabled).toBe(true);
    expect(button.title).toBe(t("tonalisPanel.otherSongAnalyzing", { songTitle: "First" }));
    expect(
      screen.getByText(t("tonalisPanel.otherJobBanner", { songTitle: "First" }), { exact: false }),
    ).toBeTruthy();
  });

  it("lets the capture finish from ten seconds on", () => {
    useTonalisCaptureStore.setState({ job: job({ captureSeconds: 9 }) });
    show(yt);
    const finish = () => screen.getByText(t("tonalisPanel.finishNow")) as HTMLButtonElement;
    expect(finish().disabled).toBe(true);
    expect(screen.getByText(t("tonalisPanel.capturingStatus", { time: "0:09" }))).toBeTruthy();
    act(() => useTonalisCaptureStore.setState({ job: job({ captureSeconds: 10 }) }));
    expect(finish().disabled).toBe(false);
  });

  it("shows a result that a finished capture stored while the panel was open", () => {
    show(yt);
    expect(screen.getByText(t("tonalisPanel.emptyStateHint"), { exact: false })).toBeTruthy();
    act(() =>
      useMelodexStore.setState({
        library: [
          { ...yt, tonalis: { music_key: "G major", duration_sec: 60, source: "youtube_capture" } },
        ],
      }),
    );
    expect(screen.getByText("G major")).toBeTruthy();
    expect(screen.getByText(t("tonalisPanel.sourceCapture"), { exact: false })).toBeTruthy();
  });
});

describe("the end of a capture", () => {
  // The layout draws both: the floating one over the window, the lasting one in its flow.
  const both = () =>
    render(
      <>
        <TonalisToast />
        <TonalisToast lasting />
      </>,
    );
  const shown = () =>
    ["tonalis-done", "tonalis-failed"].filter((id) => screen.queryByTestId(id) !== null);

  it("floats a success for 15 s, and keeps a failure in the flow until it is closed", () => {
    vi.useFakeTimers();
    try {
      both();
      const notice = { songId: "2", songTitle: "Tube" };
      act(() =>
        useTonalisCaptureStore.setState({ toast: { ...notice, ok: true, summary: "A minor" } }),
      );
      expect(shown()).toEqual(["tonalis-done"]);
      act(() => vi.advanceTimersByTime(15_000));
      expect(shown()).toEqual([]);

      act(() =>
        useTonalisCaptureStore.setState({ toast: { ...notice, ok: false, error: "gone" } }),
      );
      expect(shown()).toEqual(["tonalis-failed"]);
      act(() => vi.advanceTimersByTime(60_000));
      expect(shown()).toEqual(["tonalis-failed"]);
      fireEvent.click(screen.getByTitle(t("tonalisPanel.closeTitle")));
      expect(shown()).toEqual([]);
    } finally {
      vi.useRealTimers();
    }
  });
});
