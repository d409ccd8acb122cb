// What the community screens ask of the song library: a friend's songs shown, and the account's
// songs read back from the service. The frame connects it at start (`connectSongLibrary`); until
// then a friend's songs do not open and a restore finds none.

export interface SongLibrary {
  viewFriendSongs: (friendId: string, displayName: string) => Promise<void>;
  /** Reads the songs back from the service; how many there are, or rejects with why not. */
  restore: () => Promise<number>;
}

let library: SongLibrary = {
  viewFriendSongs: async () => {},
  restore: async () => 0,
};

export function connectSongLibrary(connected: SongLibrary): void {
  library = connected;
}

export const songLibrary = (): SongLibrary => library;
