import { useTranslation } from "@/shared/i18n";
import { ChordBar, KeyBar } from "./AnalysisBars";
import { shownKey } from "./coreWording";
import {
  type AnalysisView,
  chordRuns,
  minutesSeconds,
  percent,
  SURE_BPM_CONFIDENCE,
  shownBpm,
} from "./format";
import { PitchLinkRow } from "./PitchLinkRow";

/** The stored analysis as it stands; nothing here changes it. */
export function ResultView({ result }: { result: AnalysisView }) {
  const { t } = useTranslation("melodex");
  const modulations = result.modulations ?? [];
  const bpm = shownBpm(result.bpm);
  // An older record carries no confidence; its tempo is shown as it was.
  const bpmUnsure =
    bpm !== null && result.bpm_confidence != null && result.bpm_confidence < SURE_BPM_CONFIDENCE;
  return (
    <div className="flex flex-col gap-4">
      <div className="grid grid-cols-4 gap-2">
        <Tile
          id="key"
          label={t("tonalisPanel.keyTile")}
          value={result.music_key ? shownKey(result.music_key) : "—"}
        />
        <Tile
          id="bpm"
          label="BPM"
          value={bpm === null ? "—" : bpmUnsure ? `≈${bpm}` : String(bpm)}
          note={bpmUnsure ? t("tonalisPanel.bpmUnsure") : undefined}
        />
        <Tile
          id="modulations"
          label={t("tonalisPanel.modulationLabel")}
          value={t("tonalisPanel.modulationCount", { count: modulations.length })}
        />
        <Tile
          id="length"
          label={t("tonalisPanel.lengthTile")}
          value={minutesSeconds(result.duration_sec ?? 0)}
        />
      </div>
      <section className="flex flex-col gap-1">
        <h3 className="text-xs font-semibold text-slate-500">
          {t("tonalisPanel.chordProgression", { count: (result.chords ?? []).length })}
        </h3>
        <ChordBar result={result} />
        <KeyBar result={result} />
        <ChordList result={result} />
        {modulations.length > 0 && (
          <p className="text-xs text-slate-500">
            {modulations
              .map((m) =>
                t("tonalisPanel.modulationDetail", {
                  time: minutesSeconds(m.time),
                  from: shownKey(m.from),
                  to: shownKey(m.to),
                }),
              )
              .join(" / ")}
          </p>
        )}
      </section>
      <PitchLinkRow musicKey={result.music_key ?? null} warnings={result.warnings ?? []} />
      <footer className="text-[11px] text-slate-500">
        {t(
          result.source === "youtube_capture"
            ? "tonalisPanel.sourceCapture"
            : "tonalisPanel.sourceLocalAnalysis",
        )}
        {result.analyzed_at ? ` ・ ${result.analyzed_at.slice(0, 10)}` : ""}
        {t("tonalisPanel.engineVersion", { version: result.engine_version ?? "" })}
        {t("tonalisPanel.bpmConfidence", { value: percent(result.bpm_confidence) })}
        {t("tonalisPanel.keyConfidence", { value: percent(result.key_confidence) })}
      </footer>
    </div>
  );
}

/** Every chord by name, wrapped into lines, so that none is cut to fit the timeline. */
function ChordList({ result }: { result: AnalysisView }) {
  const { t } = useTranslation("melodex");
  const runs = chordRuns(result.chords);
  if (runs.length === 0) return null;
  return (
    <ol
      aria-label={t("tonalisPanel.chordList")}
      data-testid="chord-list"
      className="flex max-h-40 flex-wrap gap-1 overflow-y-auto pt-1"
    >
      {runs.map((run) => (
        <li
          key={run.start}
          title={minutesSeconds(run.start)}
          className="rounded bg-violet-100 px-1.5 py-0.5 text-xs font-semibold text-violet-900 dark:bg-violet-900 dark:text-violet-100"
        >
          {run.chord}
        </li>
      ))}
    </ol>
  );
}

function Tile({
  id,
  label,
  value,
  note,
}: {
  id: string;
  label: string;
  value: string;
  note?: string;
}) {
  return (
    <div data-testid={`tonalis-${id}`} className="rounded-lg bg-slate-100 p-3 dark:bg-slate-800">
      <div className="text-[11px] uppercase tracking-wide text-slate-500">{label}</div>
      <div className="mt-1 truncate text-xl font-bold">{value}</div>
      {note && <div className="truncate text-xs text-amber-700">{note}</div>}
    </div>
  );
}
