import { translate } from "@/shared/i18n";
import { numberOrNull, text, textOrNull, texts } from "@/shared/ipc/fields";
import type { TonalisAnalysis } from "@/shared/ipc/records";
import { readTonalis } from "@/shared/ipc/tonalis";
import { isRecord } from "@/shared/storage/local";
import { shownKey } from "./coreWording";

/** The stored result as the panel reads it; every field may be missing in an older record. */
export interface AnalysisView extends TonalisAnalysis {
  bpm_confidence?: number;
  key_confidence?: number;
  duration_sec?: number;
  key_segments?: { start: number; end: number; key: string }[];
  modulations?: { time: number; from: string; to: string }[];
  chords?: { start: number; end: number; chord: string; confidence: number }[];
  warnings?: string[];
  source?: string;
  analyzed_at?: string;
  engine_version?: string;
}

const numberOr = (value: unknown, fallback: number) => numberOrNull(value) ?? fallback;
const listOf = <T>(value: unknown, read: (item: Record<string, unknown>) => T): T[] =>
  Array.isArray(value) ? value.filter(isRecord).map(read) : [];
const optional = <T>(value: T | null) => (value === null ? undefined : value);

/** A stored or answered analysis as the panel shows it, or null when it is none; a field of
 *  another type reads as missing, an odd entry of a list is left out. */
export function readAnalysis(value: unknown): AnalysisView | null {
  const base = readTonalis(value);
  if (base === null || !isRecord(value)) return null;
  return {
    ...base,
    bpm_confidence: optional(numberOrNull(value.bpm_confidence)),
    key_confidence: optional(numberOrNull(value.key_confidence)),
    duration_sec: optional(numberOrNull(value.duration_sec)),
    key_segments: listOf(value.key_segments, (s) => ({
      start: numberOr(s.start, 0),
      end: numberOr(s.end, 0),
      key: text(s.key),
    })),
    modulations: listOf(value.modulations, (m) => ({
      time: numberOr(m.time, 0),
      from: text(m.from),
      to: text(m.to),
    })),
    chords: listOf(value.chords, (c) => ({
      start: numberOr(c.start, 0),
      end: numberOr(c.end, 0),
      chord: text(c.chord),
      confidence: numberOr(c.confidence, 0),
    })),
    warnings: texts(value.warnings),
    source: optional(textOrNull(value.source)),
    analyzed_at: optional(textOrNull(value.analyzed_at)),
    engine_version: optional(textOrNull(value.engine_version)),
  };
}

/** Seconds as m:ss (3:07), rounded to the second, never negative. */
export function minutesSeconds(seconds: number): string {
  const s = Math.max(0, Math.round(seconds));
  return `${Math.floor(s / 60)}:${String(s % 60).padStart(2, "0")}`;
}

/** The tempo as shown: whole BPM, or null when none was found. */
export function shownBpm(bpm: number | null | undefined): number | null {
  return bpm != null && bpm > 0 ? Math.round(bpm) : null;
}

/** Below this the tempo is shown as unsure: the detector's own measure, 0 to 1. */
export const SURE_BPM_CONFIDENCE = 0.5;

/** A confidence of 0 to 1 as people read it: a whole percent, or "—" when there is none. */
export function percent(value: number | null | undefined): string {
  return value == null || !Number.isFinite(value) ? "—" : `${Math.round(value * 100)}%`;
}

/** The chords in the order they sound, each repeat of the same chord merged, silence left out. */
export function chordRuns(chords: AnalysisView["chords"]): { chord: string; start: number }[] {
  const runs: { chord: string; start: number }[] = [];
  let previous = "";
  for (const c of chords ?? []) {
    if (c.chord !== previous && c.chord !== "N.C.") runs.push({ chord: c.chord, start: c.start });
    previous = c.chord;
  }
  return runs;
}

/** The notice after a capture, in the active language. */
export function captureSummary(result: AnalysisView): string {
  const parts: string[] = [];
  if (result.music_key)
    parts.push(translate("melodex:tonalisToast.summaryKey", { key: shownKey(result.music_key) }));
  const bpm = shownBpm(result.bpm);
  if (bpm !== null) parts.push(`BPM ${bpm}`);
  parts.push(
    translate("melodex:tonalisToast.summaryModulations", {
      count: result.modulations?.length ?? 0,
    }),
  );
  return parts.join(" / ");
}

/** Width of a bar cell in percent of the song, never below `floor`. */
export function cellWidth(start: number, end: number, duration: number, floor: number): number {
  return Math.max(floor, ((end - start) / duration) * 100);
}
