import { messageOf } from "@/shared/ipc/bridge";
import {
  isInShell,
  masterLimiterGetState,
  masterLimiterSetCeiling,
  masterLimiterSetEnabled,
  masterLimiterSetThreshold,
  setChannelMute,
  setChannelVolume,
  setMonitorVocal,
  setOkePitchMethod,
  setRehearsalMode,
  toggleGateLock,
} from "@/shared/ipc/commands";
import { PARAMETERS } from "@/shared/ipc/defaults";
import { clamp } from "@/shared/ui/keys";
import {
  loadLimiter,
  loadPitchMethod,
  loadRehearsalOutput,
  pitchMethodCode,
  saveLimiter,
  savePitchMethod,
  saveRehearsalOutput,
} from "../prefs";
import type { ChannelName } from "../records";
import { quietly } from "./report";
import type { MixerSlice, Slice } from "./types";

/** Each fader where the core starts it, as the page counts it (× 100). */
const faderDefault = (channel: ChannelName) =>
  Math.round(PARAMETERS.channel_volume[channel].initial * 100);

export const createMixerSlice: Slice<MixerSlice> = (set, get) => {
  /** Sends the rehearsal flag with the output switch; a refusal becomes the store's error. */
  const sendRehearsal = async () => {
    if (!isInShell()) return;
    try {
      await setRehearsalMode(get().isRehearsal, get().rehearsalOutput);
      await get().syncEffectBypass();
    } catch (error) {
      set({ error: messageOf(error) });
    }
  };
  return {
    channels: {
      vocal: { volume: faderDefault("vocal"), muted: false },
      karaoke: { volume: faderDefault("karaoke"), muted: false },
      bgm: { volume: faderDefault("bgm"), muted: false },
      master: { volume: faderDefault("master"), muted: false },
    },
    monitorVocal: true,
    isRehearsal: true,
    rehearsalOutput: loadRehearsalOutput(),
    pitchMethod: loadPitchMethod(),
    limiter: null,

    setVolume: (channel, volume) => {
      const v = clamp(volume, 0, 100);
      set((s) => ({
        channels: { ...s.channels, [channel]: { ...s.channels[channel], volume: v } },
      }));
      if (isInShell()) quietly("set_channel_volume", setChannelVolume(channel, v / 100));
      get().saveSession();
    },

    setMute: (channel, muted) => {
      set((s) => ({ channels: { ...s.channels, [channel]: { ...s.channels[channel], muted } } }));
      // The store keeps the new value whatever the core answers; the next toggle starts from it.
      if (isInShell()) quietly("set_channel_mute", setChannelMute(channel, muted));
    },

    setMonitorVocal: async (enabled) => {
      if (!isInShell()) {
        set({ monitorVocal: enabled });
        return;
      }
      try {
        await setMonitorVocal(enabled);
        set({ monitorVocal: enabled });
        get().saveSession();
      } catch (error) {
        set({ error: messageOf(error) });
      }
    },

    setRehearsal: async (rehearsal) => {
      const was = get().isRehearsal;
      if (was && !rehearsal) {
        set({ isRehearsal: false });
        if (!(await get()._liveHooks.goLive())) {
          set({ isRehearsal: true });
          get().saveSession();
          return;
        }
      } else if (!was && rehearsal) {
        set({ isRehearsal: true });
        await get()._liveHooks.endLive();
      } else {
        set({ isRehearsal: rehearsal });
      }
      await sendRehearsal();
      get().saveSession();
    },

    setRehearsalOutput: async (on) => {
      set({ rehearsalOutput: on });
      saveRehearsalOutput(on);
      await sendRehearsal();
    },

    setPitchMethod: (method) => {
      set({ pitchMethod: method });
      savePitchMethod(method);
      if (isInShell()) quietly("set_oke_pitch_method", setOkePitchMethod(pitchMethodCode(method)));
    },

    refreshLimiter: async () => {
      if (!isInShell()) return;
      try {
        set({ limiter: await masterLimiterGetState() });
      } catch (error) {
        console.warn("[audioStore] limiter state failed:", messageOf(error));
      }
    },

    setLimiter: async (change) => {
      const current = get().limiter;
      if (current) set({ limiter: { ...current, ...change } });
      if (!isInShell()) return;
      try {
        if (change.enabled !== undefined) await masterLimiterSetEnabled(change.enabled);
        if (change.ceiling !== undefined) await masterLimiterSetCeiling(change.ceiling);
        if (change.threshold !== undefined) await masterLimiterSetThreshold(change.threshold);
      } catch (error) {
        set({ error: messageOf(error) });
      }
      // The core clamps; show what it kept, and keep that for the next start.
      await get().refreshLimiter();
      const kept = get().limiter;
      if (kept)
        saveLimiter({ enabled: kept.enabled, ceiling: kept.ceiling, threshold: kept.threshold });
    },

    restoreLimiter: async () => {
      const saved = loadLimiter();
      if (saved) await get().setLimiter(saved);
    },

    toggleGateLock: () => {
      if (isInShell()) quietly("toggle_gate_lock", toggleGateLock());
    },
  };
};
