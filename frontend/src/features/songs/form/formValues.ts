import type {
  AddSongPayload,
  Era,
  Genre,
  SongEntry,
  UpdateSongPayload,
  Visibility,
} from "@/shared/ipc/records";
import { readText } from "@/shared/storage/local";
import type { VocalRange } from "../notes";
import { cutUtf16, MEMO_LIMIT, VISIBILITIES } from "../text";

export const LAST_VISIBILITY_KEY = "melodex_last_visibility";
export const TAG_LIMIT = 12;

export type SourceTab = "youtube" | "local";

/** The form's fields, as the singer edits them. */
export interface FormValues {
  title: string;
  artist: string;
  titleYomi: string;
  artistYomi: string;
  genre: Genre;
  era: Era;
  /** Digits only, at most four; "" for none. */
  year: string;
  lyricsUrl: string;
  memo: string;
  credit: string;
  tags: string[];
  visibility: Visibility;
  source: SourceTab;
  /** Whether the singer switched the tab or changed a source since the form opened. */
  sourceChanged: boolean;
  youtubeUrl: string;
  localFile: string;
  range: VocalRange;
  keyOffset: number;
}

export const NO_RANGE: VocalRange = { lowest: null, chestMax: null, falsettoMax: null };

function lastVisibility(): Visibility {
  const stored = readText(LAST_VISIBILITY_KEY);
  return VISIBILITIES.find((v) => v === stored) ?? "friends_only";
}

export function startValues(song: SongEntry | null): FormValues {
  if (!song) {
    return {
      ...{ title: "", artist: "", titleYomi: "", artistYomi: "", genre: "other", era: "unknown" },
      ...{ year: "", lyricsUrl: "", memo: "", credit: "", tags: [], visibility: lastVisibility() },
      ...{ source: "youtube", sourceChanged: false, youtubeUrl: "", localFile: "" },
      ...{ range: NO_RANGE, keyOffset: 0 },
    };
  }
  const source = song.youtube_url ? "youtube" : song.local_file_path ? "local" : "youtube";
  return {
    ...{ title: song.title, artist: song.artist, titleYomi: "", artistYomi: "" },
    ...{ genre: song.genre, era: song.era, year: song.release_year?.toString() ?? "" },
    ...{ lyricsUrl: song.lyrics_url ?? "", memo: song.memo, credit: song.credit },
    ...{ tags: [...song.tags], visibility: song.visibility ?? "friends_only" },
    ...{ source, sourceChanged: false, youtubeUrl: song.youtube_url ?? "" },
    localFile: song.local_file_path ?? "",
    range: {
      lowest: song.lowest_note ?? null,
      chestMax: song.chest_max_note ?? null,
      falsettoMax: song.falsetto_max_note ?? null,
    },
    keyOffset: song.oke_key_offset ?? 0,
  };
}

/** What each text field keeps of what was typed. */
export const cleanYear = (text: string) => text.replace(/\D/g, "").slice(0, 4);
export const cleanMemo = (text: string) => cutUtf16(text, MEMO_LIMIT);

export function buildAddPayload(v: FormValues): AddSongPayload {
  const p: AddSongPayload = { title: v.title.trim(), artist: v.artist.trim() };
  p.genre = v.genre;
  p.era = v.era;
  if (v.year !== "") p.release_year = Number(v.year);
  if (v.lyricsUrl !== "") p.lyrics_url = v.lyricsUrl;
  if (v.memo !== "") p.memo = v.memo;
  if (v.credit !== "") p.credit = v.credit;
  p.visibility = v.visibility;
  if (v.source === "local" && v.localFile !== "") p.local_file_path = v.localFile;
  if (v.source === "youtube" && v.youtubeUrl !== "") p.youtube_url = v.youtubeUrl;
  if (v.range.lowest) p.lowest_note = v.range.lowest;
  if (v.range.chestMax) p.chest_max_note = v.range.chestMax;
  if (v.range.falsettoMax) p.falsetto_max_note = v.range.falsettoMax;
  if (v.keyOffset !== 0) p.oke_key_offset = v.keyOffset;
  if (v.tags.length > 0) p.tags = [...v.tags];
  return p;
}

const sameTags = (a: string[], b: string[]) =>
  a.length === b.length && [...a].sort().join("\u0000") === [...b].sort().join("\u0000");

/**
 * Only what differs from the song. The source of the tab not shown is cleared only when the
 * singer switched tabs or changed a source: a song with both a video and a file keeps both.
 */
export function buildPatch(song: SongEntry, v: FormValues): UpdateSongPayload {
  const p: UpdateSongPayload = {};
  if (v.title !== song.title) p.title = v.title.trim();
  if (v.artist !== song.artist) p.artist = v.artist.trim();
  if (v.genre !== song.genre) p.genre = v.genre;
  if (v.era !== song.era) p.era = v.era;
  const year = v.year === "" ? null : Number(v.year);
  if (year !== (song.release_year ?? null)) p.release_year = year ?? 0;
  if (v.lyricsUrl !== (song.lyrics_url ?? "")) p.lyrics_url = v.lyricsUrl;
  if (v.memo !== song.memo) p.memo = v.memo;
  if (v.credit !== song.credit) p.credit = v.credit;
  if (v.visibility !== (song.visibility ?? "friends_only")) p.visibility = v.visibility;
  const hideOther = v.sourceChanged;
  const file = hideOther && v.source === "youtube" ? "" : v.localFile;
  const video = hideOther && v.source === "local" ? "" : v.youtubeUrl;
  if (file !== (song.local_file_path ?? "")) p.local_file_path = file;
  if (video !== (song.youtube_url ?? "")) p.youtube_url = video;
  if ((v.range.lowest ?? "") !== (song.lowest_note ?? "")) p.lowest_note = v.range.lowest ?? "";
  if ((v.range.chestMax ?? "") !== (song.chest_max_note ?? ""))
    p.chest_max_note = v.range.chestMax ?? "";
  if ((v.range.falsettoMax ?? "") !== (song.falsetto_max_note ?? ""))
    p.falsetto_max_note = v.range.falsettoMax ?? "";
  if (v.keyOffset !== (song.oke_key_offset ?? 0)) p.oke_key_offset = v.keyOffset;
  if (!sameTags(v.tags, song.tags)) p.tags = [...v.tags];
  return p;
}

/** A typed tag, trailing commas of either width cut; null when it is not to be added. */
export function acceptTag(tags: string[], typed: string): string | null {
  const tag = typed.replace(/[,，]+$/, "").trim();
  if (tag === "" || tags.includes(tag) || tags.length >= TAG_LIMIT) return null;
  return tag;
}
