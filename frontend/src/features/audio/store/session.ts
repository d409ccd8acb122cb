import type { Slice } from "./types";

// The session snapshot (faders, sends, flags, chains) is kept by the session feature's keeper;
// the frame installs it at start with the ports it needs from this store. Until then, and in a
// page without the keeper, saving does nothing and a flush returns at once.

export interface SessionKeeper {
  /** A save 2 s after the last change. */
  saveSession: () => void;
  /** Saves now, waiting at most 5 s for an unfinished restore. */
  flushSession: () => Promise<void>;
  /** The one restore at start. */
  restoreSession: () => Promise<void>;
  /** Takes one of `skippedPlugins` out of the saved chain as well. */
  forgetSkipped: (index: number) => void;
}

/**
 * A saved plug-in left out at start because it did not answer its check, or because the program
 * last died inside it; still in the saved chain.
 */
export interface SkippedPluginView {
  side: "insert" | "send1" | "send2";
  path: string;
  reason: "noAnswer" | "endedLastRun";
}

export interface SessionSlice {
  _sessionKeeper: SessionKeeper | null;
  /** Set by the keeper: the start's restore runs, a save is due or under way, all is written, or the last save failed. */
  sessionState: "restoring" | "pending" | "saved" | "unsaved";
  /** Set by the keeper when the restore leaves plug-ins out, and as the user lets them go. */
  skippedPlugins: SkippedPluginView[];
  forgetSkippedPlugin: (index: number) => void;
  installSessionKeeper: (keeper: SessionKeeper) => void;
  saveSession: () => void;
  flushSession: () => Promise<void>;
  restoreSession: () => Promise<void>;
}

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
