import { publicActions } from "@/shared/store/actions";
import type { BgmPlaybackState, LoudnessReadings } from "../records";
import { useAudioStore } from "./audioStore";
import type { ChainsSlice } from "./types";

/** How long a seek's position holds against the poll, and how long the track cannot end after it, in ms. */
const SEEK_LOCK_MS = 2000;
const SEEK_GRACE_MS = 5000;

const state = () => useAudioStore.getState();

/** What other features and the frame read of the mixer and ask of it outside a component. */
export const audio = {
  ...publicActions(useAudioStore, [
    "clearError",
    "hearSend",
    "installSessionKeeper",
    "refreshEffectiveConfig",
    "reportError",
    "returnToStandby",
    "saveSession",
    "setAudioApi",
    "setCableLost",
    "setInputLost",
    "setMonitorFallback",
    "setMute",
    "startSinging",
    "syncEffectBypass",
  ]),
  livePhase: () => state().livePhase,
  /** Where the song's backing track is, in seconds; 0 before it starts. */
  bgmPositionSec: () => state().bgmPositionSec || 0,
  vocalMuted: () => state().channels.vocal.muted,
  error: () => state().error,
  /** Whether the last save of the session failed, so that closing now loses the latest changes. */
  sessionUnsaved: () => state().sessionState === "unsaved",
  cableLost: () => state().cableLost,
  inputLost: () => state().inputLost,
  monitorFallback: () => state().monitorFallback,
  loudness: (): LoudnessReadings => state().loudness,
  /** The names each chain's slots show. */
  chainNames: () => ({
    insert: state().vst3Chain,
    send1: state().sendChain,
    send2: state().send2Chain,
  }),
  /** What the set list shows of the song playing. */
  playback: () => {
    const s = state();
    return {
      livePhase: s.livePhase,
      bgmState: s.bgmState,
      isYouTubeMode: s.isYouTubeMode,
      bgmPositionSec: s.bgmPositionSec,
      bgmDurationSec: s.bgmDurationSec,
      songSoundHeard: s.songSoundHeard,
      songJoined: s.songJoined,
      songFailure: s.songFailure,
    };
  },
  /** Shows `bgmState` now and holds it against the poll for `lockMs` (0: not held). */
  holdBgmState: (bgmState: BgmPlaybackState, lockMs: number) =>
    useAudioStore.setState({ bgmState, _bgmStateLockUntil: lockMs ? Date.now() + lockMs : 0 }),
  /** Shows a sought position: the poll keeps it for 2 s and does not take the track for ended for 5 s. */
  holdSeek: (positionSec: number) => {
    const now = Date.now();
    useAudioStore.setState({
      bgmPositionSec: positionSec,
      _seekLockUntil: now + SEEK_LOCK_MS,
      _seekGraceUntil: now + SEEK_GRACE_MS,
    });
  },
  /** Calls `listener` after every change of the mixer's state. */
  onChange: (listener: () => void): (() => void) => useAudioStore.subscribe(() => listener()),
  /** Calls `listener` when the loudness readings or whether the engine runs change. */
  onLoudness: (listener: (loudness: LoudnessReadings, running: boolean) => void): (() => void) =>
    useAudioStore.subscribe((s, prev) => {
      if (s.loudness !== prev.loudness || s.isRunning !== prev.isRunning)
        listener(s.loudness, s.isRunning);
    }),
  isRunning: () => state().isRunning,
  /** The plug-in host's scan, run by the frame's prompt. */
  installPluginScan: (scan: ChainsSlice["scanVst3"]) => useAudioStore.setState({ scanVst3: scan }),
  setPluginScanning: (scanning: boolean) => useAudioStore.setState({ vst3Scanning: scanning }),
  /** The names a chain's slots show in the mixer. */
  showChain: (chain: "vst3Chain" | "sendChain" | "send2Chain", names: string[]) =>
    useAudioStore.setState({ [chain]: names }),
};
