import { connectSongReload, useAuthStore } from "@/features/auth/store";
import { followUnreadCount } from "@/features/notifications/store";
import { useSetlistStore } from "@/features/setlist/store";
import { connectSongService, useSongStore } from "@/features/songs";
import { createOnlineBackend, createServiceCatalog } from "@/features/songs/onlineBackend";
import { loadOnlineSettings } from "@/shared/service";

/** Wires the account session to the song library and the notices; the catalog once it is set up. */
export function installOnlinePorts(): void {
  connectSongService({
    accountMode: () => useAuthStore.getState().mode,
    online: createOnlineBackend({ addEntry: (p) => useSetlistStore.getState().addEntry(p) }),
  });
  connectSongReload(() => void useSongStore.getState().refreshSongs());
  followUnreadCount();
  void loadOnlineSettings().then((s) => {
    if (s.webServiceUrl) connectSongService({ catalog: createServiceCatalog() });
  });
}
