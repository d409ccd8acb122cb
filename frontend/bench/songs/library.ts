import { song } from "@/features/songs/testing";
import type { SongEntry } from "@/shared/ipc/records";

const TITLES = [
  "夜に駆ける",
  "<b>Not bold</b>",
  "残酷な天使のテーゼ",
  "千本桜",
  "Lemon",
  "マリーゴールド",
  "Bohemian Rhapsody",
];
const ARTISTS = ["YOASOBI", "高橋洋子", "黒うさP", "米津玄師", "あいみょん", "Queen"];
const GENRES = ["jpop", "anisong", "vocaloid", "western", "other"] as const;

/** A library of `count` songs with every kind of cell filled somewhere. */
export function makeLibrary(count: number): SongEntry[] {
  return Array.from({ length: count }, (_, i) =>
    song(String(i).padStart(5, "0"), {
      title: i < TITLES.length ? (TITLES[i] ?? "") : `${TITLES[i % TITLES.length]} ${i}`,
      artist: ARTISTS[i % ARTISTS.length] ?? "",
      genre: GENRES[i % GENRES.length] ?? "other",
      visibility: (["public", "friends_only", "private"] as const)[i % 3] ?? "public",
      is_favorite: i % 4 === 0,
      tags: i % 2 ? ["バラード", "練習中"] : ["盛り上げ"],
      youtube_url: i % 3 ? "https://youtu.be/x" : null,
      local_file_path: i % 5 ? null : "/music/oke.mp3",
      oke_key_offset: i % 7 === 1 ? -2 : null,
      sing_count: i % 9,
      last_sung_at: i % 9 ? new Date(Date.now() - i * 36e5 * 11).toISOString() : null,
      tonalis:
        i % 2 ? { music_key: i % 4 === 1 ? "F# minor" : "C major", bpm: 120 + (i % 40) } : null,
      lowest_note: "A2",
      chest_max_note: "E4",
      falsetto_max_note: "A4",
    }),
  );
}

/** The core's list filter over the library, as a stand-in shell answers `melodex_list`. */
export function listFilter(
  songs: SongEntry[],
  filter: Record<string, unknown> | null,
): SongEntry[] {
  const keyword = typeof filter?.keyword === "string" ? filter.keyword.toLowerCase() : "";
  const kept = songs.filter(
    (s) =>
      (!keyword ||
        s.title.toLowerCase().includes(keyword) ||
        s.artist.toLowerCase().includes(keyword)) &&
      (!filter?.genre || s.genre === filter.genre) &&
      (!filter?.favorites_only || s.is_favorite),
  );
  return kept.map((s) => ({ ...s }));
}
