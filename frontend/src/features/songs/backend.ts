import { localBackend } from "./localBackend";
import { readSong, readSongs } from "./readSong";
import { isOnline, onlineBackend, type SongBackend } from "./seams";

/** A backend whose songs are read field by field before any screen sees them. */
function reading(songs: SongBackend): SongBackend {
  return {
    ...songs,
    list: async (filter, withLibrary) => {
      const listing = await songs.list(filter, withLibrary);
      return {
        shown: readSongs(listing.shown),
        library: listing.library === null ? null : readSongs(listing.library),
      };
    },
    add: async (payload) => {
      const song = readSong(await songs.add(payload));
      if (song === null) throw new Error("the added song came back without an id");
      return song;
    },
    friendSongs: async (id) => {
      const { songs: theirs, watermark } = await songs.friendSongs(id);
      return { songs: readSongs(theirs), watermark };
    },
  };
}

/** The songs of the current mode, read at every call, so signing in or out needs no other step. */
export const backend = (): SongBackend => reading(isOnline() ? onlineBackend() : localBackend);
