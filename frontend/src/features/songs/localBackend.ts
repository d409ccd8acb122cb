import {
  melodexAdd,
  melodexDelete,
  melodexGetStats,
  melodexImportToSetlist,
  melodexList,
  melodexMarkSung,
  melodexUpdate,
} from "@/shared/ipc/commands";
import type { MelodexFilterPayload, SongEntry, Visibility } from "@/shared/ipc/records";
import type { SongBackend } from "./seams";

/** The list filter of the screens: the core's filter, plus visibility, which the page applies. */
export interface SongFilter extends MelodexFilterPayload {
  visibility?: Visibility;
}

/** Whether the filter leaves out any song; sorting alone does not. */
export function narrows(filter: SongFilter): boolean {
  return Boolean(
    filter.keyword ||
      filter.genre ||
      filter.era ||
      filter.visibility ||
      filter.favorites_only ||
      (filter.tags_any && filter.tags_any.length > 0),
  );
}

/** The core's filter: unset keys left out, visibility kept back for the page. */
function coreFilter(filter: SongFilter): MelodexFilterPayload {
  const { visibility: _kept, ...rest } = filter;
  return Object.fromEntries(
    Object.entries(rest).filter(([, value]) => value !== undefined && value !== null),
  );
}

/** The library of this computer, through the song-library commands. */
export const localBackend: SongBackend = {
  async list(filter, withLibrary) {
    const visibility = (filter as SongFilter).visibility;
    const narrowed = narrows(filter);
    const [reply, library] = await Promise.all([
      melodexList(coreFilter(filter)),
      withLibrary && narrowed ? melodexList(null) : Promise.resolve(null),
    ]);
    const shown = visibility ? reply.filter((song) => song.visibility === visibility) : reply;
    return { shown, library: library ?? (narrowed ? null : reply) };
  },
  add: (payload) => melodexAdd(payload),
  update: async (_song, id, patch) => {
    await melodexUpdate(id, patch);
  },
  remove: (id) => melodexDelete(id),
  markSung: async (song) => {
    const { last_sung_at, sing_count } = await melodexMarkSung(song.id);
    return { last_sung_at, sing_count };
  },
  addToSetlist: (song) => melodexImportToSetlist(song.id),
  stats: () => melodexGetStats(),
  friendSongs: async () => ({ songs: [] as SongEntry[], watermark: null }),
};
