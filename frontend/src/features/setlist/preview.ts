import type { AddEntryPayload, Setlist, SetlistEntry, SetlistSummary } from "@/shared/ipc/records";

// What the store shows in a plain browser, where no core answers: a sample list. Edits are the
// core's, so the preview list is not edited there.

export const PREVIEW_NAME = "2024/03/05 歌枠";
const PREVIEW_TIME = "2024-03-05T00:00:00Z";

export const PREVIEW_SUMMARY: SetlistSummary = {
  id: "mock-1",
  name: PREVIEW_NAME,
  entry_count: 5,
  updated_at: PREVIEW_TIME,
};

export function previewEntry(id: string, payload: AddEntryPayload): SetlistEntry {
  return {
    id,
    title: payload.title,
    artist: payload.artist,
    bgm_path: payload.bgm_path ?? null,
    bgm_loop_in: 0,
    bgm_loop_out: 0,
    bgm_bpm: 0,
    oke_path: null,
    key_offset: payload.key_offset ?? 0,
    notes: payload.notes ?? "",
    played_at: null,
    is_played: false,
  };
}

const SAMPLE_SONGS: [string, string, number][] = [
  ["夜明けのうた", "ミナト", 0],
  ["Starlight Parade", "Aoi Kanade", -2],
  ["雨音ワルツ", "ユキノ", 1],
  ["Blue Horizon", "The Lanterns", 0],
  ["ありがとうの花", "ハルカ", -1],
];

export function previewSetlist(): Setlist {
  return {
    id: "mock-1",
    name: PREVIEW_NAME,
    entries: SAMPLE_SONGS.map(([title, artist, key_offset], i) =>
      previewEntry(`e-${i + 1}`, { title, artist, key_offset }),
    ),
    current_index: null,
    created_at: PREVIEW_TIME,
    updated_at: PREVIEW_TIME,
  };
}

/** The list before any reply: "instant", empty, stamped with the page's load time. */
export function placeholderSetlist(name = "セットリスト"): Setlist {
  const now = new Date().toISOString();
  return {
    id: "instant",
    name,
    entries: [],
    current_index: null,
    created_at: now,
    updated_at: now,
  };
}
