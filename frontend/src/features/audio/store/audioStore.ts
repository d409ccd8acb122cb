import { create } from "zustand";
import { createChainsSlice } from "./chains";
import { createDevicesSlice } from "./devices";
import { createLiveSlice } from "./live";
import { createMixerSlice } from "./mixer";
import { createPollingSlice } from "./polling";
import { createSessionSlice } from "./session";
import type { AudioStore } from "./types";

/** The mixer's store: devices, faders, the live phase, chains, the session snapshot and the poll. */
export const useAudioStore = create<AudioStore>()((...a) => ({
  ...createDevicesSlice(...a),
  ...createMixerSlice(...a),
  ...createLiveSlice(...a),
  ...createChainsSlice(...a),
  ...createSessionSlice(...a),
  ...createPollingSlice(...a),
}));

/** Whether the main output, the one the stream takes, carries the voice and the song right now. */
export const streamHearsOf = (s: AudioStore, rehearsal = s.isRehearsal) =>
  s.isRunning && (!rehearsal || s.rehearsalOutput);
