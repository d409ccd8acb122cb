import { numberOrNull, text, textOrNull } from "@/shared/ipc/fields";
import type { Setlist, SetlistEntry } from "@/shared/ipc/records";
import { isRecord } from "@/shared/storage/local";

// A set list as the page may rely on it, whatever the core or an older file handed over: each
// field of another type takes its empty value, and an entry without an id is left out.

function readEntry(value: unknown): SetlistEntry | null {
  if (!isRecord(value) || typeof value.id !== "string" || value.id === "") return null;
  return {
    id: value.id,
    title: text(value.title),
    artist: text(value.artist),
    bgm_path: textOrNull(value.bgm_path),
    bgm_loop_in: numberOrNull(value.bgm_loop_in) ?? 0,
    bgm_loop_out: numberOrNull(value.bgm_loop_out) ?? 0,
    bgm_bpm: numberOrNull(value.bgm_bpm) ?? 0,
    oke_path: textOrNull(value.oke_path),
    key_offset: numberOrNull(value.key_offset) ?? 0,
    notes: text(value.notes),
    played_at: textOrNull(value.played_at),
    is_played: value.is_played === true,
  };
}

/** The set list, or null when what came is none (no object, or no id). */
export function readSetlist(value: unknown): Setlist | null {
  if (!isRecord(value) || typeof value.id !== "string" || value.id === "") return null;
  const entries = Array.isArray(value.entries)
    ? value.entries.map(readEntry).filter((e): e is SetlistEntry => e !== null)
    : [];
  const index = numberOrNull(value.current_index);
  return {
    id: value.id,
    name: text(value.name),
    entries,
    current_index: index !== null && Number.isInteger(index) && index >= 0 ? index : null,
    created_at: text(value.created_at),
    updated_at: text(value.updated_at),
  };
}
