// What the frame composes: the panel, its store, the links other features fill, and the hand-over
// that the song panel takes as its set-list link.

import type { Setlist } from "@/shared/ipc/records";
import { useSetlistStore } from "./store";

export { connectSetlistLinks, type SetlistLinks } from "./links";
export { SetlistPanel } from "./SetlistPanel";
export { useSetlistStore } from "./store";

/** The song panel's way into this store (the shape of its `SetlistLink`). */
export const setlistLinkForSongs = {
  hasActive: () => useSetlistStore.getState().activeSetlist !== null,
  setActive: (list: Setlist) => useSetlistStore.getState().setActiveSetlist(list),
  refreshSavedList: () => void useSetlistStore.getState().refreshSavedList(),
};
