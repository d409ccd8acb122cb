import type { SessionSlice, Slice } from "./types";

// The session snapshot (faders, sends, flags, chains) is kept by the session feature's keeper;
// the frame installs it at start with the ports it needs from this store. Until then, and in a
// page without the keeper, saving does nothing and a flush returns at once.

export const createSessionSlice: Slice<SessionSlice> = (set, get) => ({
  _sessionKeeper: null,
  sessionState: "restoring",
  skippedPlugins: [],
  forgetSkippedPlugin: (index) => get()._sessionKeeper?.forgetSkipped(index),
  installSessionKeeper: (keeper) => set({ _sessionKeeper: keeper }),
  saveSession: () => get()._sessionKeeper?.saveSession(),
  flushSession: async () => get()._sessionKeeper?.flushSession(),
  restoreSession: async () => get()._sessionKeeper?.restoreSession(),
});
