import type { LocalSongDetail, SongEntry } from "@/shared/ipc/records";

// The private fields of a song of an online account, which stay on this computer.

/** Every private field of a song, as a local detail. */
export function privateDetail(song: SongEntry): LocalSongDetail {
  return {
    song_client_id: song.id,
    lyrics_url: song.lyrics_url ?? null,
    youtube_url: song.youtube_url ?? null,
    local_file_path: song.local_file_path ?? null,
    memo: song.memo ?? "",
    credit: song.credit ?? "",
    release_year: song.release_year ?? null,
    last_sung_at: song.last_sung_at ?? null,
    sing_count: song.sing_count ?? 0,
    tags: song.tags ?? [],
    tonalis: song.tonalis ?? null,
    lowest_note: song.lowest_note ?? null,
    chest_max_note: song.chest_max_note ?? null,
    falsetto_max_note: song.falsetto_max_note ?? null,
    oke_key_offset: song.oke_key_offset ?? null,
  };
}

/** Whether a detail holds anything worth storing: a field that is not at its empty value. */
export function holdsPrivateContent(d: LocalSongDetail): boolean {
  return Boolean(
    d.lyrics_url ||
      d.youtube_url ||
      d.local_file_path ||
      d.memo ||
      d.credit ||
      d.tonalis ||
      d.release_year !== null ||
      d.last_sung_at ||
      d.sing_count > 0 ||
      d.tags.length > 0 ||
      d.lowest_note ||
      d.chest_max_note ||
      d.falsetto_max_note ||
      (d.oke_key_offset !== null && d.oke_key_offset !== 0),
  );
}
