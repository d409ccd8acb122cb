import type { SetlistEntry } from "@/shared/ipc/records";

// The panel's two row marks, the playing row and the selected row, are positions: every change of
// positions must carry them along, or the key buttons of a wrong row would re-pitch the track.

export interface RowMarks {
  playing: number | null;
  selected: number | null;
}

export const NO_MARKS: RowMarks = { playing: null, selected: null };

function afterRemove(row: number | null, removed: number): number | null {
  if (row === null || row === removed) return null;
  return row > removed ? row - 1 : row;
}

/** Row `removed` is gone: its marks are cleared, the marks after it move up by one. */
export function marksAfterRemove(marks: RowMarks, removed: number): RowMarks {
  return {
    playing: afterRemove(marks.playing, removed),
    selected: afterRemove(marks.selected, removed),
  };
}

function afterMove(row: number | null, from: number, to: number): number | null {
  if (row === null) return null;
  if (row === from) return to;
  if (from < row && row <= to) return row - 1;
  if (to <= row && row < from) return row + 1;
  return row;
}

/** Row `from` now stands at `to`; an entry dropped at `to` is a move from the end. */
export function marksAfterMove(marks: RowMarks, from: number, to: number): RowMarks {
  return {
    playing: afterMove(marks.playing, from, to),
    selected: afterMove(marks.selected, from, to),
  };
}

/** The target of dragging row `from` to the gap `gap` (0..count), or null when nothing moves. */
export function dropTarget(from: number, gap: number, count: number): number | null {
  if (gap === from || gap === from + 1) return null;
  const to = Math.max(0, Math.min(count - 1, from < gap ? gap - 1 : gap));
  return to === from ? null : to;
}

export interface LibrarySong {
  id: string;
  title: string;
  artist: string;
  credit?: string | null;
  lyrics_url?: string | null;
  local_file_path?: string | null;
  youtube_url?: string | null;
}

/** The library's song of an entry: the same title and artist, however either was typed (NFC). */
export function librarySongOf(entry: SetlistEntry, songs: LibrarySong[]): LibrarySong | undefined {
  const title = entry.title.normalize("NFC");
  const artist = entry.artist.normalize("NFC");
  return songs.find(
    (song) => song.title.normalize("NFC") === title && song.artist.normalize("NFC") === artist,
  );
}

/** The entry's own karaoke file first; else the library song's file or video. */
export function playSourceOf(entry: SetlistEntry, songs: LibrarySong[]): string | null {
  if (entry.oke_path) return entry.oke_path;
  const song = librarySongOf(entry, songs);
  return song?.local_file_path || song?.youtube_url || null;
}

export function formatKey(offset: number): string {
  if (offset === 0) return "±0";
  return offset > 0 ? `+${offset}` : String(offset);
}

/** Whole minutes, ":" and two-digit seconds. */
export function formatTime(seconds: number): string {
  const whole = Math.max(0, Math.floor(seconds));
  return `${Math.floor(whole / 60)}:${String(whole % 60).padStart(2, "0")}`;
}

/** The song data of a drop's "text/plain" item: a song row's JSON, or "title / artist". */
export function songOfDrop(text: string): { title: string; artist: string } | null {
  try {
    const value = JSON.parse(text) as { kind?: unknown; title?: unknown; artist?: unknown };
    if (value && value.kind === "melodex" && typeof value.title === "string") {
      return { title: value.title, artist: typeof value.artist === "string" ? value.artist : "" };
    }
    return null;
  } catch {
    const [title, artist = ""] = text.split(" / ");
    return title ? { title, artist } : null;
  }
}

export const titlesText = (entries: SetlistEntry[]) =>
  entries.map((e) => `${e.title} / ${e.artist}`).join("\n");

export function creditsText(entries: SetlistEntry[], songs: LibrarySong[]): string {
  return entries
    .map((e) => {
      const credit = librarySongOf(e, songs)?.credit;
      return credit ? `${e.title} / ${e.artist}\n${credit}` : `${e.title} / ${e.artist}`;
    })
    .join("\n\n");
}
