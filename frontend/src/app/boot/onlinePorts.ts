import { auth, connectSongReload } from "@/features/auth/store";
import { connectSongLibrary } from "@/features/community/songLibrary";
import { useCommunityStore } from "@/features/community/store";
import { followRemoteRefresh } from "@/features/notifications/store";
import { useSetlistStore } from "@/features/setlist/store";
import { connectSongService, useSongStore } from "@/features/songs";
import { createOnlineBackend, createServiceCatalog } from "@/features/songs/onlineBackend";
import { songs } from "@/features/songs/store";
import { useStreamSessionStore } from "@/features/stream";
import { loadOnlineSettings, vantorStudioApi } from "@/shared/service";

/** Wires the account session to the song library, the notices and the friends, the friends' screens
 *  to the library; the catalog once it is set up. */
export function installOnlinePorts(): void {
  connectSongService({
    accountMode: auth.mode,
    online: createOnlineBackend({ addEntry: (p) => useSetlistStore.getState().addEntry(p) }),
  });
  connectSongReload(() => void useSongStore.getState().refreshSongs());
  connectSongLibrary({
    viewFriendSongs: songs.viewFriendSongs,
    restore: songs.restoreFromService,
  });
  followRemoteRefresh(() => void useCommunityStore.getState().loadFriends(true));
  vantorStudioApi().onServiceSilent(() => useStreamSessionStore.getState().tellServiceSilent());
  void loadOnlineSettings().then((s) => {
    if (s.webServiceUrl) connectSongService({ catalog: createServiceCatalog() });
  });
}
