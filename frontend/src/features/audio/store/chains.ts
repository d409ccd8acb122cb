import { messageOf } from "@/shared/ipc/bridge";
import {
  fxSend2SetLevel,
  fxSendSetLevel,
  isInShell,
  setEffectBypass,
  setSendActive,
} from "@/shared/ipc/commands";
import type { ChainsSlice, Slice } from "./types";

// The effect chains as the mixer sees them. The plug-in host fills the lists and runs the scan;
// this slice holds what the frame reads (the scan flag) and the insert chain's bypass rule.

/** The level a silent send takes for a new effect: plainly heard, well under the dry voice. */
const AUDIBLE_SEND_LEVEL = 30;

const SET_LEVEL = { 1: fxSendSetLevel, 2: fxSend2SetLevel } as const;

export const createChainsSlice: Slice<ChainsSlice> = (set, get) => {
  const applySend = async (send: 1 | 2) => {
    const s = get();
    const [level, on] = send === 1 ? [s.sendLevel, s.send1Active] : [s.send2Level, s.send2Active];
    if (!isInShell()) return;
    try {
      await SET_LEVEL[send](on ? level / 100 : 0);
      await setSendActive(s.send1Active || s.send2Active);
    } catch (error) {
      console.warn(`[audioStore] send ${send} failed:`, messageOf(error));
    }
  };
  return {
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

    syncEffectBypass: async () => {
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
    setFxAlwaysOn: async (on) => {
      set({ fxAlwaysOn: on });
      await get().syncEffectBypass();
      get().saveSession();
    },
    setSendLevel: async (send, level) => {
      const clamped = Math.round(Math.min(100, Math.max(0, level)));
      set(send === 1 ? { sendLevel: clamped } : { send2Level: clamped });
      await applySend(send);
      get().saveSession();
    },
    setSendOn: async (send, on) => {
      set(send === 1 ? { send1Active: on } : { send2Active: on });
      await applySend(send);
      get().saveSession();
    },
    hearSend: async (send) => {
      const s = get();
      const [level, on] = send === 1 ? [s.sendLevel, s.send1Active] : [s.send2Level, s.send2Active];
      if (level > 0 && on) return;
      const heard = level > 0 ? level : AUDIBLE_SEND_LEVEL;
      set(
        send === 1
          ? { send1Active: true, sendLevel: heard }
          : { send2Active: true, send2Level: heard },
      );
      await applySend(send);
      get().saveSession();
    },
  };
};
