import { isRecord } from "@/shared/storage/local";
import { numberOrNull, textOrNull } from "./fields";
import type { TonalisAnalysis } from "./records";

// A stored key analysis is free-form JSON: old engines, the web service and hand edits may give
// any field any type.

/** The key analysis with its key and tempo of their types, or null when it is no object. The
 *  other fields are kept as they are, for the analysis panel to read. */
export function readTonalis(value: unknown): TonalisAnalysis | null {
  if (!isRecord(value)) return null;
  return { ...value, music_key: textOrNull(value.music_key), bpm: numberOrNull(value.bpm) };
}
