import { localBackend } from "./localBackend";
import { readSong, readSongs } from "./readSong";
import { isOnline, onlineBackend, type SongBackend } from "./seams";

/** The title and artist of what goes out composed (NFC), as the library and the service hold them. */
function composed<T extends { title?: string | null; artist?: string | null }>(payload: T): T {
  return {
    ...payload,
    ...(typeof payload.title === "string" && { title: payload.title.normalize("NFC") }),
    ...(typeof payload.artist === "string" && { artist: payload.artist.normalize("NFC") }),
  };
}

/** A backend whose songs are read field by field before any screen sees them, and whose texts go
 *  out composed, whichever backend takes them. */
function reading(songs: SongBackend): SongBackend {
  return {
    ...songs,
    update: (song, id, patch) => songs.update(song, id, composed(patch)),
    list: async (filter, withLibrary) => {
      const listing = await songs.list(filter, withLibrary);
      return {
        shown: readSongs(listing.shown),
        library: listing.library === null ? null : readSongs(listing.library),
      };
    },
    add: async (payload) => {
      const song = readSong(await songs.add(composed(payload)));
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
