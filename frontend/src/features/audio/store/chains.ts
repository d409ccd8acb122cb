import { messageOf } from "@/shared/ipc/bridge";
import { isInShell, setEffectBypass } from "@/shared/ipc/commands";
import type { Slice } from "./types";

// The effect chains as the mixer sees them. The plug-in host fills the lists and runs the scan;
// this slice holds what the frame reads (the scan flag) and the insert chain's bypass rule.

export interface ChainsSlice {
  vst3Chain: string[];
  sendChain: string[];
  send2Chain: string[];
  vst3Scanning: boolean;
  fxAlwaysOn: boolean;
  effectBypassed: boolean;
  /** 0..100, gain × 100. */
  sendLevel: number;
  send2Level: number;
  send1Active: boolean;
  send2Active: boolean;
  /** Runs the plug-in scan; `force` ignores the cached list. Installed by the plug-in host. */
  scanVst3: (force: boolean) => Promise<void>;
  /** Effects are bypassed in standby on air, so that talk between songs stays dry. */
  _syncEffectBypass: () => Promise<void>;
}

export const createChainsSlice: Slice<ChainsSlice> = (set, get) => ({
  vst3Chain: [],
  sendChain: [],
  send2Chain: [],
  vst3Scanning: false,
  fxAlwaysOn: false,
  effectBypassed: false,
  sendLevel: 0,
  send2Level: 0,
  send1Active: false,
  send2Active: false,
  scanVst3: async () => {
    console.warn("[audioStore] plug-in scan is not available in this build");
  },

  _syncEffectBypass: async () => {
    const s = get();
    const bypass = !s.fxAlwaysOn && s.livePhase !== "singing" && !s.isRehearsal;
    set({ effectBypassed: bypass });
    if (!isInShell()) return;
    try {
      await setEffectBypass(bypass);
    } catch (error) {
      console.warn("[audioStore] set_effect_bypass failed:", messageOf(error));
    }
  },
});
