import { useAudioStore } from "@/features/audio/store";
import { guestChainsDropped, isDestructiveGuestOpAllowed } from "@/features/auth/store";
import { ALL_EFFECT_STORES } from "@/features/effects/store/effects";
import { createSessionKeeper, type MixValues } from "@/features/session/sessionKeeper";
import { setlist } from "@/features/setlist/store";
import { useStreamSessionStore } from "@/features/stream";
import { translate } from "@/shared/i18n";
import { translateBackendError } from "@/shared/i18n/backendError";
import {
  fxSend2GetLevel,
  fxSend2SetLevel,
  fxSendGetLevel,
  fxSendSetLevel,
  getMonitorVocal,
  setChannelVolume,
  setMonitorVocal,
  setRehearsalMode,
  setSendActive,
} from "@/shared/ipc/commands";
import { invoke, isInShell } from "@/shared/ipc/invoke";
import { joinsRunningCore } from "@/shared/ipc/pageStart";
import type { SessionSnapshot } from "@/shared/ipc/records";

const CHANNELS = ["vocal", "karaoke", "bgm", "master"] as const;
const quiet = (p: Promise<unknown>) => p.catch(() => {});

/** The session keeper, wired to the audio store, the set list and the account's trace. */
export function installSessionKeeper(): void {
  const audio = useAudioStore;
  const keeper = createSessionKeeper({
    inShell: isInShell,
    invoke,
    readMix: (): MixValues => {
      const s = audio.getState();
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
    applyMix: (mix) => {
      const channels = { ...audio.getState().channels };
      const { volumes, ...flags } = mix;
      for (const c of CHANNELS) channels[c] = { volume: volumes[c], muted: false };
      audio.setState({ ...flags, channels });
    },
    sendMix: (snapshot: SessionSnapshot) => {
      const s = audio.getState();
      for (const c of CHANNELS) quiet(setChannelVolume(c, snapshot.fader_levels[c]));
      quiet(setRehearsalMode(snapshot.is_rehearsal, s.rehearsalOutput));
      quiet(setMonitorVocal(snapshot.monitor_vocal ?? true));
      // A send switched off keeps its level in the store for when it is switched on again.
      quiet(setSendActive(s.send1Active || s.send2Active));
      quiet(fxSendSetLevel(s.send1Active ? s.sendLevel / 100 : 0));
      quiet(fxSend2SetLevel(s.send2Active ? s.send2Level / 100 : 0));
    },
    activeSetlist: setlist.active,
    guestWithoutTrace: isDestructiveGuestOpAllowed,
    chainsDropped: guestChainsDropped,
    afterChains: async () => {
      // The restored effects come back with their defaults or state file; each store then sends
      // what the page keeps for it.
      await Promise.all(ALL_EFFECT_STORES.map((store) => store.getState().initialize()));
      await audio.getState().syncEffectBypass();
    },
    joinsRunningCore: () => joinsRunningCore("session"),
    joinMix: async (stored) => {
      const ask = <T>(what: string, read: () => Promise<T>) =>
        read().catch((error: unknown) => {
          console.warn(`[audioStore] reading ${what} failed:`, error);
          return null;
        });
      const [send1, send2, monitor] = await Promise.all([
        ask("send 1", fxSendGetLevel),
        ask("send 2", fxSend2GetLevel),
        ask("monitor", getMonitorVocal),
      ]);
      const channels = { ...audio.getState().channels };
      for (const c of CHANNELS) channels[c] = { volume: stored.volumes[c], muted: false };
      // A send that is off runs at level 0; the level kept for it is the stored one.
      const send = (level: number | null, kept: number) =>
        level !== null && level > 0
          ? { active: true, level: Math.round(level * 100) }
          : { active: false, level: kept };
      const one = send(send1, stored.sendLevel);
      const two = send(send2, stored.send2Level);
      audio.setState({
        channels,
        fxAlwaysOn: stored.fxAlwaysOn,
        isRehearsal: stored.isRehearsal,
        monitorVocal: monitor ?? stored.monitorVocal,
        send1Active: one.active,
        sendLevel: one.level,
        send2Active: two.active,
        send2Level: two.level,
      });
      await Promise.all(ALL_EFFECT_STORES.map((store) => store.getState().initialize()));
    },
    showSkipped: (plugins) =>
      audio.setState({
        skippedPlugins: plugins.map(({ side, slot, reason }) => ({
          side,
          path: slot.path,
          reason,
        })),
      }),
    showState: (sessionState) => audio.setState({ sessionState }),
    showSaveFailure: (reason) =>
      useStreamSessionStore
        .getState()
        .showTransientError(
          translate("app:sessionSaveFailed", { reason: translateBackendError(reason) }),
        ),
  });
  audio.getState().installSessionKeeper(keeper);
}
