import {
  fxSend2GetLevel,
  fxSend2SetLevel,
  fxSendGetLevel,
  fxSendSetLevel,
  getChannelVolumes,
  getMonitorVocal,
  logFrontend,
  setChannelVolume,
  setMonitorVocal,
  setRehearsalMode,
  setSendActive,
} from "@/shared/ipc/commands";
import type { SessionSnapshot } from "@/shared/ipc/records";
import { useAudioStore } from "./audioStore";
import type { SessionSlice, SkippedPluginView } from "./types";

/** The mix as the audio store holds it: volumes and send levels in percent (gain × 100). */
export interface MixValues {
  volumes: { vocal: number; karaoke: number; bgm: number; master: number };
  isRehearsal: boolean;
  fxAlwaysOn: boolean;
  sendLevel: number;
  send2Level: number;
  send1Active: boolean;
  send2Active: boolean;
  monitorVocal: boolean;
}

const CHANNELS = ["vocal", "karaoke", "bgm", "master"] as const;
const quiet = (p: Promise<unknown>) => p.catch(() => {});
const state = () => useAudioStore.getState();

/** A send that is off runs at level 0; the level kept for it is the stored one. */
const sendOf = (level: number | null, kept: number) =>
  level !== null && level > 0
    ? { active: true, level: Math.round(level * 100) }
    : { active: false, level: kept };

/** A fader's percent of a mixer gain, with its fraction. */
const percentOf = (gain: number) => Math.min(100, Math.max(0, gain * 100));

/** In the program's log, what a page that joined the running mix found there (percent). */
function logJoinedMix(
  channels: Record<(typeof CHANNELS)[number], { volume: number }>,
  sends: { active: boolean; level: number }[],
) {
  const faders = CHANNELS.map((c) => `${c} ${channels[c].volume.toFixed(1)}`).join(", ");
  const switches = sends
    .map((send, i) => `send ${i + 1} ${send.active ? `on at ${send.level}` : "off"}`)
    .join(", ");
  quiet(logFrontend("info", `[audioStore] Joined the running mix (faders ${faders}; ${switches})`));
}

/** What the session keeper reads of the mixer, puts into it and sends for it. */
export const sessionMix = {
  read: (): MixValues => {
    const s = state();
    const volumes = { vocal: 0, karaoke: 0, bgm: 0, master: 0 };
    for (const c of CHANNELS) volumes[c] = s.channels[c].volume;
    const { isRehearsal, fxAlwaysOn, sendLevel, send2Level, send1Active, send2Active } = s;
    const { monitorVocal } = s;
    return {
      volumes,
      isRehearsal,
      fxAlwaysOn,
      sendLevel,
      send2Level,
      send1Active,
      send2Active,
      monitorVocal,
    };
  },
  /** Puts restored values into the store in one update. */
  apply: (mix: MixValues) => {
    const channels = { ...state().channels };
    const { volumes, ...flags } = mix;
    for (const c of CHANNELS) channels[c] = { volume: volumes[c], muted: false };
    useAudioStore.setState({ ...flags, channels });
  },
  /** Sends the restored faders, rehearsal and monitor, and the store's send state, to the core. */
  send: (snapshot: SessionSnapshot) => {
    const s = state();
    for (const c of CHANNELS) quiet(setChannelVolume(c, snapshot.fader_levels[c]));
    quiet(setRehearsalMode(snapshot.is_rehearsal, s.rehearsalOutput));
    quiet(setMonitorVocal(snapshot.monitor_vocal ?? true));
    // A send switched off keeps its level in the store for when it is switched on again.
    quiet(setSendActive(s.send1Active || s.send2Active));
    quiet(fxSendSetLevel(s.send1Active ? s.sendLevel / 100 : 0));
    quiet(fxSend2SetLevel(s.send2Active ? s.send2Level / 100 : 0));
  },
  /** Puts `stored` into the store with what a running core has in its place where it can be asked. */
  join: async (stored: MixValues) => {
    const ask = <T>(what: string, read: () => Promise<T>) =>
      read().catch((error: unknown) => {
        console.warn(`[audioStore] reading ${what} failed:`, error);
        return null;
      });
    const [send1, send2, monitor, faders] = await Promise.all([
      ask("send 1", fxSendGetLevel),
      ask("send 2", fxSend2GetLevel),
      ask("monitor", getMonitorVocal),
      ask("faders", getChannelVolumes),
    ]);
    // The faders as the mixer holds them: the stored ones may be older than the last move.
    const channels = { ...state().channels };
    for (const c of CHANNELS)
      channels[c] = { volume: faders ? percentOf(faders[c]) : stored.volumes[c], muted: false };
    const one = sendOf(send1, stored.sendLevel);
    const two = sendOf(send2, stored.send2Level);
    useAudioStore.setState({
      channels,
      fxAlwaysOn: stored.fxAlwaysOn,
      isRehearsal: stored.isRehearsal,
      monitorVocal: monitor ?? stored.monitorVocal,
      send1Active: one.active,
      sendLevel: one.level,
      send2Active: two.active,
      send2Level: two.level,
    });
    logJoinedMix(channels, [one, two]);
  },
  showSkipped: (skippedPlugins: SkippedPluginView[]) => useAudioStore.setState({ skippedPlugins }),
  showState: (sessionState: SessionSlice["sessionState"]) =>
    useAudioStore.setState({ sessionState }),
};
