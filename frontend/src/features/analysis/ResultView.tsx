import { useTranslation } from "@/shared/i18n";
import { ChordBar, KeyBar } from "./AnalysisBars";
import { type AnalysisView, minutesSeconds, shownBpm } from "./format";
import { PitchLinkRow } from "./PitchLinkRow";

/** The stored analysis as it stands; nothing here changes it. */
export function ResultView({ result }: { result: AnalysisView }) {
  const { t } = useTranslation("melodex");
  const modulations = result.modulations ?? [];
  const bpm = shownBpm(result.bpm);
  return (
    <div className="flex flex-col gap-4">
      <div className="grid grid-cols-4 gap-2">
        <Tile label="Key" value={result.music_key ?? "—"} />
        <Tile label="BPM" value={bpm === null ? "—" : String(bpm)} />
        <Tile
          label={t("tonalisPanel.modulationLabel")}
          value={t("tonalisPanel.modulationCount", { count: modulations.length })}
        />
        <Tile label="Length" value={minutesSeconds(result.duration_sec ?? 0)} />
      </div>
      <section className="flex flex-col gap-1">
        <h3 className="text-xs font-semibold text-slate-500">
          Chord Progression ({(result.chords ?? []).length})
        </h3>
        <ChordBar result={result} />
        <KeyBar result={result} />
        {modulations.length > 0 && (
          <p className="text-xs text-slate-500">
            {modulations
              .map((m) =>
                t("tonalisPanel.modulationDetail", {
                  time: minutesSeconds(m.time),
                  from: m.from,
                  to: m.to,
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
        {` ・ engine ${result.engine_version ?? ""}`}
        {t("tonalisPanel.bpmConfidence", { value: result.bpm_confidence })}
        {t("tonalisPanel.keyConfidence", { value: result.key_confidence })}
      </footer>
    </div>
  );
}

function Tile({ label, value }: { label: string; value: string }) {
  return (
    <div
      data-testid={`tonalis-${label.toLowerCase()}`}
      className="rounded-lg bg-slate-100 p-3 dark:bg-slate-800"
    >
      <div className="text-[11px] uppercase tracking-wide text-slate-500">{label}</div>
      <div className="mt-1 truncate text-xl font-bold">{value}</div>
    </div>
  );
}
