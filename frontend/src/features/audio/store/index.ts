import { create } from "zustand";
import { publicActions } from "@/shared/store/actions";
import { type ChainsSlice, createChainsSlice } from "./chains";
import { createDevicesSlice } from "./devices";
import { createLiveSlice } from "./live";
import { createMixerSlice } from "./mixer";
import { createPollingSlice } from "./polling";
import { createSessionSlice } from "./session";
import type { AudioStore } from "./types";

export type { DeviceRole, MonitorFallback } from "./devices";
export type { LiveHooks, LivePhase } from "./live";
export type { Channel } from "./mixer";
export type { AudioStore };

/** The mixer's store: devices, faders, the live phase, chains, the session snapshot and the poll. */
export const useAudioStore = create<AudioStore>()((...a) => ({
  ...createDevicesSlice(...a),
  ...createMixerSlice(...a),
  ...createLiveSlice(...a),
  ...createChainsSlice(...a),
  ...createSessionSlice(...a),
  ...createPollingSlice(...a),
}));

/** What other features read of the mixer and ask of it outside a component. */
export const audio = {
  ...publicActions(useAudioStore, ["hearSend", "saveSession", "setMute", "syncEffectBypass"]),
  livePhase: () => useAudioStore.getState().livePhase,
  /** Where the song's backing track is, in seconds; 0 before it starts. */
  bgmPositionSec: () => useAudioStore.getState().bgmPositionSec || 0,
  vocalMuted: () => useAudioStore.getState().channels.vocal.muted,
  /** The plug-in host's scan, run by the frame's prompt. */
  installPluginScan: (scan: ChainsSlice["scanVst3"]) => useAudioStore.setState({ scanVst3: scan }),
  setPluginScanning: (scanning: boolean) => useAudioStore.setState({ vst3Scanning: scanning }),
  /** The names a chain's slots show in the mixer. */
  showChain: (chain: "vst3Chain" | "sendChain" | "send2Chain", names: string[]) =>
    useAudioStore.setState({ [chain]: names }),
};
