import { useTranslation } from "@/shared/i18n";
import { shownKey } from "./coreWording";
import { type AnalysisView, cellWidth, minutesSeconds, percent } from "./format";

/** The bar shows at most this many chords; the heading counts them all. */
export const MAX_CHORD_CELLS = 400;

/** The chord chart across the song; a cell is at least 0.5 % wide, so short chords stay visible. */
export function ChordBar({ result }: { result: AnalysisView }) {
  const { t } = useTranslation("melodex");
  const duration = result.duration_sec ?? 0;
  const chords = result.chords ?? [];
  if (duration <= 0) return null;
  return (
    <div className="flex h-8 w-full overflow-hidden rounded" data-testid="chord-bar">
      {chords.slice(0, MAX_CHORD_CELLS).map((c, i) => {
        const none = c.chord === "N.C.";
        const shade = none
          ? "bg-slate-200 opacity-50 dark:bg-slate-700"
          : i % 2
            ? "bg-violet-300"
            : "bg-violet-200";
        return (
          <div
            key={`${c.start}:${c.end}`}
            className={`shrink-0 truncate border-r border-white/40 px-0.5 text-[11px] leading-8 text-violet-900 ${shade}`}
            style={{ width: `${cellWidth(c.start, c.end, duration, 0.5)}%` }}
            title={t("tonalisPanel.chordTip", {
              chord: c.chord,
              from: minutesSeconds(c.start),
              to: minutesSeconds(c.end),
              value: percent(c.confidence),
            })}
          >
            {none ? "" : c.chord}
          </div>
        );
      })}
    </div>
  );
}

/** The key of each stretch of the song; a cell is at least 1 % wide. */
export function KeyBar({ result }: { result: AnalysisView }) {
  const duration = result.duration_sec ?? 0;
  const segments = result.key_segments ?? [];
  if (duration <= 0 || segments.length === 0) return null;
  return (
    <div className="flex h-5 w-full overflow-hidden rounded" data-testid="key-bar">
      {segments.map((s, i) => (
        <div
          key={`${s.start}:${s.end}`}
          className={`shrink-0 truncate px-1 text-[11px] leading-5 text-sky-950 ${i % 2 ? "bg-sky-300" : "bg-cyan-300"}`}
          style={{ width: `${cellWidth(s.start, s.end, duration, 1)}%` }}
          title={`${shownKey(s.key)} (${minutesSeconds(s.start)}–${minutesSeconds(s.end)})`}
        >
          {shownKey(s.key)}
        </div>
      ))}
    </div>
  );
}
