import { useTranslation } from "@/shared/i18n";
import type { SongEntry } from "@/shared/ipc/records";
import { ResizableDialog } from "@/shared/ui";
import { songLine } from "@/shared/ui/songLine";
import { JobBanner } from "./JobBanner";
import { ResultView } from "./ResultView";
import { SourceRow } from "./SourceRow";
import { useTonalisCaptureStore } from "./store";
import { useTonalisPanel } from "./useTonalisPanel";

export interface TonalisPanelProps {
  song: SongEntry;
  onClose: () => void;
}

/** Key, tempo and chords of one song: starts an analysis and shows the stored one. */
export function TonalisPanel({ song, onClose }: TonalisPanelProps) {
  const { t } = useTranslation("melodex");
  const panel = useTonalisPanel(song);
  const job = useTonalisCaptureStore((s) => s.job);
  const startYtCapture = useTonalisCaptureStore((s) => s.startYtCapture);
  const busy = panel.analyzing || job?.songId === song.id;
  // A local analysis cannot be left: its result would reach no panel.
  const closable = !panel.analyzing;
  return (
    <ResizableDialog
      open
      onClose={onClose}
      name="tonalis"
      defaultWidth={840}
      defaultHeight={720}
      minWidth={560}
      minHeight={480}
      closeOnEsc={closable}
      closeOnBackdrop={closable}
      className="rounded-xl bg-white shadow-2xl"
    >
      <div className="flex h-full flex-col gap-4 overflow-y-auto p-5">
        <header className="flex items-center gap-2">
          <span className="font-bold tracking-widest text-violet-500">TONALIS</span>
          <span className="min-w-0 flex-1 truncate text-sm">
            {songLine(song.title, song.artist)}
          </span>
          <button
            type="button"
            title={t("tonalisPanel.closeTitle")}
            disabled={!closable}
            onClick={onClose}
          >
            ✕
          </button>
        </header>
        <SourceRow
          song={song}
          analyzing={panel.analyzing}
          analyzed={panel.result !== null}
          onAnalyzeFile={() => void panel.analyzeFile()}
          onStartCapture={() => {
            panel.setError(null);
            void startYtCapture(song);
          }}
        />
        <JobBanner songId={song.id} />
        {panel.error && (
          <p
            data-testid="tonalis-error"
            className="rounded-md bg-red-50 px-3 py-2 text-sm text-red-700"
            role="alert"
          >
            {panel.error}
          </p>
        )}
        {panel.result ? (
          <ResultView result={panel.result} />
        ) : (
          !busy && !panel.error && <EmptyHint song={song} />
        )}
      </div>
    </ResizableDialog>
  );
}

function EmptyHint({ song }: { song: SongEntry }) {
  const { t } = useTranslation("melodex");
  const how = song.local_file_path
    ? t("tonalisPanel.emptyLocalHint")
    : song.youtube_url
      ? t("tonalisPanel.emptyYoutubeHint")
      : "";
  // Two sentences, each on its line: some languages put a space between sentences, some do not.
  return (
    <div className="text-sm text-slate-500">
      <p>{t("tonalisPanel.emptyStateHint")}</p>
      {how && <p>{how}</p>}
    </div>
  );
}
