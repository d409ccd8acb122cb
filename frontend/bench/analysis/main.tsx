import { createRoot } from "react-dom/client";
import "./styles.css";
import { TEXT_TABLES } from "@/app/textTables";
import { TonalisPanel, TonalisToast, useTonalisCaptureStore } from "@/features/analysis";
import { useMelodexStore } from "@/features/songs";
import { changeLanguage, initTranslation } from "@/shared/i18n";
import type { VantorShellApi } from "@/shared/ipc/bridge";
import type { SongEntry } from "@/shared/ipc/records";

// The panel over a stand-in shell, with a made-up analysis. Query: lang, theme, view (result |
// capturing | empty).

const params = new URLSearchParams(location.search);
const view = params.get("view") ?? "result";
const progression = ["Am", "F", "C", "G", "Am", "F", "G", "E7", "N.C."];
const chords = Array.from({ length: 90 }, (_, i) => ({
  start: i * 2.5,
  end: i * 2.5 + 2.5,
  chord: progression[i % progression.length],
  confidence: 0.81,
}));
const analysis = {
  music_key: "A minor",
  bpm: 128.3,
  bpm_confidence: 0.74,
  key_confidence: 0.62,
  duration_sec: 225,
  key_segments: [
    { start: 0, end: 150, key: "A minor" },
    { start: 150, end: 225, key: "B minor" },
  ],
  modulations: [{ time: 150, from: "A minor", to: "B minor" }],
  chords,
  warnings: [],
  source: "local_file",
  analyzed_at: "2026-12-28T23:00:00Z",
  engine_version: "1.0.0",
};
const song = {
  id: "1",
  title: "夜明けのシグナル",
  artist: "Aoi",
  local_file_path: view === "result" ? "/home/singer/Music/yoake.flac" : null,
  youtube_url: "https://youtu.be/abcdefghijk",
  tonalis: view === "result" ? analysis : null,
} as unknown as SongEntry;

window.__vantor = {
  invoke: async (cmd: string) => {
    throw `${cmd}: not in this stand-in`;
  },
  shell: async () => null,
  listen: () => () => {},
  label: "main",
} as unknown as VantorShellApi;
document.documentElement.dataset.theme = params.get("theme") === "dark" ? "dark" : "light";
initTranslation(TEXT_TABLES);
void changeLanguage((params.get("lang") ?? "ja") as never);
useMelodexStore.setState({ library: [song], songs: [song] });
if (view === "capturing") {
  useTonalisCaptureStore.setState({
    job: {
      songId: "1",
      songTitle: song.title,
      songArtist: song.artist,
      phase: "capturing",
      captureSeconds: 73,
      openedPlayer: true,
    },
    toast: {
      songId: "2",
      songTitle: "前の曲",
      ok: true,
      summary: "キー C major / BPM 120 / 転調 2 箇所",
    },
  });
}

const root = document.getElementById("root");
if (root) {
  createRoot(root).render(
    <div style={{ height: "100vh" }} className="bg-background">
      <TonalisPanel song={song} onClose={() => {}} />
      <TonalisToast />
    </div>,
  );
}
