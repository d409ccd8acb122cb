import { messageOf } from "@/shared/ipc/bridge";
import {
  getAudioDevicesForApi,
  getEffectiveAudioConfig,
  isInShell,
  startAudio,
  stopAudio,
} from "@/shared/ipc/commands";
import {
  type AudioPrefs,
  DEFAULT_PREFS,
  loadAudioPrefs,
  saveAudioPrefs,
  startPayload,
} from "../prefs";
import type { DeviceList } from "../records";
import { devicesFromList } from "./deviceChoice";
import type { DevicesSlice, Slice } from "./types";

const PREF_KEYS = Object.keys(DEFAULT_PREFS) as (keyof AudioPrefs)[];

/** Copies one field, keeping its type. */
function copyField<T, K extends keyof T>(to: T, from: T, key: K) {
  to[key] = from[key];
}

/** The choices alone, out of the whole store. */
function prefsOf(state: AudioPrefs): AudioPrefs {
  const prefs = { ...DEFAULT_PREFS };
  for (const key of PREF_KEYS) copyField(prefs, state, key);
  return prefs;
}

export const createDevicesSlice: Slice<DevicesSlice> = (set, get) => {
  const saved = loadAudioPrefs();
  const keep = () => saveAudioPrefs(prefsOf(get()));
  return {
    ...saved,
    // Devices are taken from the saved choices once the lists are known.
    inputDevice: null,
    outputDevice: null,
    monitorDevice: null,
    devices: null,
    devicesMissing: {},
    monitorFallback: null,
    cableLost: null,
    inputLost: null,
    sampleRate: 0,
    bufferSize: 256,
    effectiveApi: null,
    isRunning: false,
    isLoading: false,
    error: null,

    refreshDevices: async () => {
      if (!isInShell()) return;
      const api = get().audioApi;
      let list: DeviceList;
      try {
        list = await getAudioDevicesForApi(api);
      } catch (error) {
        console.warn("[audioStore] device list failed:", messageOf(error));
        return;
      }
      set(devicesFromList(list, api, saved, get()));
    },

    refreshEffectiveConfig: async () => {
      try {
        const c = await getEffectiveAudioConfig();
        set({
          isRunning: c.running === true,
          sampleRate: typeof c.sample_rate === "number" ? c.sample_rate : 0,
          bufferSize: typeof c.buffer_size === "number" ? c.buffer_size : get().bufferSize,
          effectiveApi: typeof c.audio_api === "string" ? c.audio_api : null,
        });
        if (get().isRunning) get().startLevelPolling();
        return c;
      } catch (error) {
        console.warn("[audioStore] effective config failed:", messageOf(error));
        return null;
      }
    },

    setAudioApi: (api) => {
      if (get().audioApi === api) return;
      set({
        audioApi: api,
        inputDevice: null,
        outputDevice: null,
        monitorDevice: null,
        devices: null,
      });
      saved.inputDevice = saved.outputDevice = saved.monitorDevice = null;
      keep();
      void get().refreshDevices();
    },

    chooseDevice: (role, name) => {
      const field = `${role}Device` as const;
      set({ [field]: name } as Partial<DevicesSlice>);
      saved[field] = name;
      if (role !== "monitor") {
        const { [role]: _chosen, ...rest } = get().devicesMissing;
        set({ devicesMissing: rest });
      }
      if (role === "monitor" && get().monitorFallback?.reason === "persisted_missing")
        set({ monitorFallback: null });
      keep();
    },

    setRouting: (change) => {
      set(change);
      keep();
    },

    startEngine: async () => {
      if (!isInShell()) return;
      set({ isLoading: true, error: null });
      try {
        await startAudio(startPayload(prefsOf(get())));
      } catch (error) {
        // The engine may be left stopped: the text is the user's, the state is the core's.
        set({ error: messageOf(error) });
      }
      await get().refreshEffectiveConfig();
      set({ isLoading: false });
    },

    stopEngine: async () => {
      if (!isInShell()) return;
      get().stopLevelPolling();
      try {
        await stopAudio();
      } catch (error) {
        set({ error: messageOf(error) });
      }
      await get().refreshEffectiveConfig();
    },

    setMonitorFallback: (monitorFallback) => set({ monitorFallback }),
    setCableLost: (cableLost) => set({ cableLost }),
    setInputLost: (inputLost) => set({ inputLost }),
    reportError: (error) => set({ error }),
    clearError: () => set({ error: null }),
  };
};
