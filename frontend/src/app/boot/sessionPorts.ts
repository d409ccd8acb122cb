import { useAudioStore } from "@/features/audio/store";
import { guestChainsDropped, isDestructiveGuestOpAllowed } from "@/features/auth/store";
import { ALL_EFFECT_STORES } from "@/features/effects/stores";
import { createSessionKeeper, type MixValues } from "@/features/session/sessionKeeper";
import { setlist } from "@/features/setlist/store";
import {
  fxSend2SetLevel,
  fxSendSetLevel,
  setChannelVolume,
  setMonitorVocal,
  setRehearsalMode,
  setSendActive,
} from "@/shared/ipc/commands";
import { invoke, isInShell } from "@/shared/ipc/invoke";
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
      const { isRehearsal, fxAlwaysOn, sendLevel, send2Level, monitorVocal } = s;
      return { volumes, isRehearsal, fxAlwaysOn, sendLevel, send2Level, monitorVocal };
    },
    applyMix: (mix) => {
      const channels = { ...audio.getState().channels };
      for (const c of CHANNELS) channels[c] = { volume: mix.volumes[c], muted: false };
      const { isRehearsal, fxAlwaysOn, sendLevel, send2Level, monitorVocal } = mix;
      audio.setState({ channels, isRehearsal, fxAlwaysOn, sendLevel, send2Level, monitorVocal });
    },
    sendMix: (snapshot: SessionSnapshot) => {
      const s = audio.getState();
      for (const c of CHANNELS) quiet(setChannelVolume(c, snapshot.fader_levels[c]));
      quiet(setRehearsalMode(snapshot.is_rehearsal, s.rehearsalOutput));
      quiet(setMonitorVocal(snapshot.monitor_vocal ?? true));
      // The sends come back switched off; the store keeps their levels for when they are switched on.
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
    showSkipped: (plugins) =>
      audio.setState({
        skippedPlugins: plugins.map(({ side, slot }) => ({ side, path: slot.path })),
      }),
    showState: (sessionState) => audio.setState({ sessionState }),
  });
  audio.getState().installSessionKeeper(keeper);
}
