import { useEffect, useState } from "react";
import { songs, useMelodexStore } from "@/features/songs/store";
import { translate } from "@/shared/i18n/layer";
import { messageOf } from "@/shared/ipc/bridge";
import { tonalisAnalyzeFile } from "@/shared/ipc/commands";
import type { SongEntry } from "@/shared/ipc/records";
import { type AnalysisView, readAnalysis } from "./format";

/** One open panel's own analysis of the song's local file, and the result it shows. */
export function useTonalisPanel(song: SongEntry) {
  const [analyzing, setAnalyzing] = useState(false);
  const [result, setResult] = useState<AnalysisView | null>(() => readAnalysis(song.tonalis));
  const [error, setError] = useState<string | null>(null);
  const stored = useMelodexStore(
    (s) =>
      (s.library.find((x) => x.id === song.id) ?? s.songs.find((x) => x.id === song.id))?.tonalis,
  );

  // A result stored meanwhile (a capture that finished while the panel was open) is shown.
  useEffect(() => {
    const read = readAnalysis(stored);
    if (read) setResult(read);
  }, [stored]);

  async function analyzeFile() {
    if (!song.local_file_path) return;
    setAnalyzing(true);
    setError(null);
    try {
      // Stored as the core gave it; shown as read.
      const fresh = (await tonalisAnalyzeFile(song.local_file_path)) as AnalysisView;
      setResult(readAnalysis(fresh) ?? {});
      await songs.updateSong(song.id, { tonalis: fresh });
      // `updateSong` never rejects: a failed store shows in the store's error.
      if (songs.error() !== null) setError(translate("melodex:tonalisPanel.saveFailed"));
    } catch (failure) {
      setError(messageOf(failure));
    } finally {
      setAnalyzing(false);
    }
  }

  return { analyzing, result, error, setError, analyzeFile };
}
