import type { SongEntry } from "@/shared/ipc/records";
import { compareKanaByField } from "../caches";
import type { SongFilter } from "../localBackend";

/** A friend's songs: keyword on title and artist only, no tag filter, and only three sorts. */
export function filterFriendSongs(
  songs: SongEntry[],
  filter: SongFilter,
  query: string,
): SongEntry[] {
  const keyword = query.trim().toLowerCase();
  const kept = songs.filter(
    (s) =>
      (keyword === "" ||
        s.title.toLowerCase().includes(keyword) ||
        s.artist.toLowerCase().includes(keyword)) &&
      (!filter.genre || s.genre === filter.genre) &&
      (!filter.era || s.era === filter.era) &&
      (!filter.visibility || s.visibility === filter.visibility) &&
      (!filter.favorites_only || s.is_favorite),
  );
  const by = filter.sort_by;
  const sign = filter.sort_asc === false ? -1 : 1;
  if (by === "title" || by === "artist") {
    const compare = compareKanaByField(by);
    return kept.sort((a, b) => sign * compare(a, b));
  }
  if (by === "is_favorite") {
    return kept.sort((a, b) => sign * (Number(a.is_favorite) - Number(b.is_favorite)));
  }
  return kept;
}
