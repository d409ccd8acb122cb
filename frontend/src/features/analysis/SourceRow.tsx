import { useTranslation } from "@/shared/i18n";
import { isInShell } from "@/shared/ipc/invoke";
import type { SongEntry } from "@/shared/ipc/records";
import { useTonalisCaptureStore } from "./store";
import { PRIMARY_BUTTON } from "./ui";

interface SourceRowProps {
  song: SongEntry;
  analyzing: boolean;
  analyzed: boolean;
  onAnalyzeFile: () => void;
  onStartCapture: () => void;
}

/** Where the song's audio comes from, and the button that analyses it. A local file wins. */
export function SourceRow({
  song,
  analyzing,
  analyzed,
  onAnalyzeFile,
  onStartCapture,
}: SourceRowProps) {
  const { t } = useTranslation("melodex");
  const job = useTonalisCaptureStore((s) => s.job);
  const ownJob = job?.songId === song.id;
  const busy = analyzing || ownJob;
  const shell = isInShell();
  return (
    <div className="flex items-center gap-3 text-sm">
      <span className="min-w-0 flex-1 truncate" title={song.local_file_path ?? undefined}>
        {song.local_file_path ? (
          <>✓ {song.local_file_path}</>
        ) : song.youtube_url ? (
          t("tonalisPanel.sourceYoutube")
        ) : (
          <span className="text-amber-600">⚠ {t("tonalisPanel.sourceMissing")}</span>
        )}
      </span>
      {song.local_file_path && !ownJob && (
        <button
          type="button"
          data-testid="tonalis-analyze"
          className={PRIMARY_BUTTON}
          disabled={busy || !shell}
          onClick={onAnalyzeFile}
        >
          {t(analyzed ? "tonalisPanel.reanalyze" : "tonalisPanel.analyze")}
        </button>
      )}
      {!song.local_file_path && song.youtube_url && !ownJob && (
        <button
          type="button"
          data-testid="tonalis-capture"
          className={PRIMARY_BUTTON}
          disabled={busy || job !== null || !shell}
          title={
            job
              ? t("tonalisPanel.otherSongAnalyzing", { songTitle: job.songTitle })
              : t("tonalisPanel.ytAutoOpenHint")
          }
          onClick={onStartCapture}
        >
          {t(analyzed ? "tonalisPanel.reanalyzeYt" : "tonalisPanel.analyzeYt")}
        </button>
      )}
    </div>
  );
}
