import { create } from "zustand";

// The background-music player as the frame sees it. The player panel arrives with its own step
// and fills in loading, playing and the status poll; the frame reads and resets only this much.

export type PlaybackState = "Playing" | "Paused" | "Stopped";

export interface BgmStore {
  playbackState: PlaybackState;
  positionSec: number;
  /** 0..100. */
  volume: number;
  /** Reloads the standby track remembered from the last run; nothing when none was kept. */
  restoreStandbyBgm: () => Promise<void>;
  stopPolling: () => void;
  markStopped: () => void;
}

export const useBgmStore = create<BgmStore>()((set) => ({
  playbackState: "Stopped",
  positionSec: 0,
  volume: 70,
  restoreStandbyBgm: async () => {},
  stopPolling: () => {},
  markStopped: () => set({ playbackState: "Stopped", positionSec: 0 }),
}));
