import type { StateCreator } from "zustand";
import type { LivePhase } from "@/shared/livePhase";
import type { AudioPrefs, PitchMethod } from "../prefs";
import type {
  AudioApi,
  AudioLevels,
  BgmPlaybackState,
  ChannelName,
  DeviceList,
  EffectiveAudioConfig,
  GateState,
  LimiterState,
  LoudnessReadings,
  MetersSnapshot,
} from "../records";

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
  /** Effects are bypassed in standby on air, so that talk between songs stays dry: puts that on
      the core after anything it hangs on changed (phase, always-on, a chain edit, a restore). */
  syncEffectBypass: () => Promise<void>;
  setFxAlwaysOn: (on: boolean) => Promise<void>;
  /** Clamps to 0..100; the core hears the level while the send is on and silence while it is off. */
  setSendLevel: (send: 1 | 2, level: number) => Promise<void>;
  setSendOn: (send: 1 | 2, on: boolean) => Promise<void>;
  /**
   * Makes a send heard once an effect was put on it: a send left off, or at 0, would leave the
   * new effect silent with nothing on screen to say why. A level the singer chose is kept.
   */
  hearSend: (send: 1 | 2) => Promise<void>;
}

export type DeviceRole = "input" | "output" | "monitor";

export interface MonitorFallback {
  requested: string | null;
  actual: string | null;
  /** "persisted_missing", "stream_build_failed", "asio_integrated", … */
  reason: string;
}

export interface DevicesSlice extends AudioPrefs {
  devices: DeviceList | null;
  /** Saved input or output devices that the last list lacked (a cable that is gone, say). */
  devicesMissing: Partial<Record<"input" | "output", string>>;
  monitorFallback: MonitorFallback | null;
  /** The cable that the running pipeline should feed but cannot (gone, or its stream failed). */
  cableLost: string | null;
  /**
   * The microphone that the running pipeline waits for while the voice is silent: its device
   * went, or "" when none was chosen and none is there.
   */
  inputLost: string | null;
  /** What the running pipeline reports: Hz and frames; 0 until known. */
  sampleRate: number;
  bufferSize: number;
  effectiveApi: string | null;
  isRunning: boolean;
  isLoading: boolean;
  error: string | null;
  refreshDevices: () => Promise<void>;
  refreshEffectiveConfig: () => Promise<EffectiveAudioConfig | null>;
  setAudioApi: (api: AudioApi) => void;
  chooseDevice: (role: DeviceRole, name: string | null) => void;
  setRouting: (
    change: Partial<
      Pick<AudioPrefs, "obsRoute" | "ndiSourceName" | "exclusiveInput" | "exclusiveOutput">
    >,
  ) => void;
  /** (Re)starts the pipeline with the choices; the outcome is read back from the core. */
  startEngine: () => Promise<void>;
  stopEngine: () => Promise<void>;
  setMonitorFallback: (fallback: MonitorFallback | null) => void;
  setCableLost: (device: string | null) => void;
  setInputLost: (device: string | null) => void;
  /** An engine failure that no command answered (a recovery that failed): shown like a failed start. */
  reportError: (text: string) => void;
  clearError: () => void;
}

/** What leaving and entering rehearsal asks of the stream session, once it is there. */
export interface LiveHooks {
  /** Resolves false when no stream session could start: the switch then stays in rehearsal. */
  goLive: () => Promise<boolean>;
  endLive: () => Promise<void>;
  /** Called with the song's length in ms when a song of at least 5 s ends. */
  recordSinging: (durationMs: number) => void;
  /**
   * Opens a song's video in the YouTube player window, whose sound reaches the karaoke bus;
   * `onEnded` is told once when the video ends or its window goes, `onTaken` when another
   * opening takes the window over, `onSound` what the window's video does (see `hearSong`).
   * Rejects when there is none.
   */
  playVideo: (
    videoId: string,
    onEnded: () => void,
    onTaken: () => void,
    onSound: (heard: SongSound) => void,
  ) => Promise<void>;
  /**
   * Takes over the player window that an earlier page of this run opened for its song, with the
   * same three callbacks as `playVideo`; resolves false when no such window is open.
   */
  joinVideo: (
    onEnded: () => void,
    onTaken: () => void,
    onSound: (heard: SongSound) => void,
  ) => Promise<boolean>;
  /** Closes the player window and stops its audio bridge; never rejects. */
  closeVideo: () => Promise<void>;
}

/** "loaded": the song's video is there (an advert counts); "playing": its own sound plays. */
export type SongSound = "loaded" | "playing";

export interface LiveSlice {
  livePhase: LivePhase;
  isYouTubeMode: boolean;
  /** Epoch ms when the current song started; null in standby. */
  _singingStartedAt: number | null;
  /** Epoch ms until which a seek's position holds against the poll, or counts as settling. */
  _seekLockUntil: number;
  _seekGraceUntil: number;
  /** Epoch ms until which the player's own action holds bgmState against the poll. */
  _bgmStateLockUntil: number;
  /** The song asked to stop the backing music once its video plays. */
  _stopBgmOnVideoPlay: boolean;
  _adSeen: boolean;
  _liveHooks: LiveHooks;
  setLiveHooks: (hooks: Partial<LiveHooks>) => void;
  /** Whether the current song's own sound has been heard; false until then and in standby. */
  songSoundHeard: boolean;
  /** The current song was already playing when this page started (it joined a running core). */
  songJoined: boolean;
  /** Takes a backing track that plays as the song of an earlier page, with its place in it. */
  joinSong: (positionSec: number) => void;
  /** As `joinSong` for the video in the player window; resolves false when there is none. */
  joinVideoSong: (positionSec: number) => Promise<boolean>;
  /** Why the last song could not play; null once another starts. */
  songFailure: string | null;
  _videoLoaded: boolean;
  _onSongSound: (() => void) | null;
  /**
   * A YouTube video (by link or id) or a local file (a path starting with "/"). `onSound` is told
   * once, when the song's own sound first plays: a song that never sounds never counts as sung.
   */
  startSinging: (source: string, onSound?: () => void) => Promise<void>;
  /** What the player or the poll saw of the current song's sound. */
  hearSong: (heard: SongSound) => void;
  /** Ends a song whose video did not appear, or whose file gave no sound, in time, as a
   *  failure; the poll calls it. */
  checkSongLoad: (now: number) => void;
  /** Settles once the route, the key and the standby music are back. */
  returnToStandby: () => Promise<void>;
}

export interface Channel {
  /** Linear gain × 100, 0..100. */
  volume: number;
  muted: boolean;
}

export interface MixerSlice {
  channels: Record<ChannelName, Channel>;
  monitorVocal: boolean;
  isRehearsal: boolean;
  /** Whether the main output sounds during rehearsal. */
  rehearsalOutput: boolean;
  pitchMethod: PitchMethod;
  limiter: LimiterState | null;
  setVolume: (channel: ChannelName, volume: number) => void;
  setMute: (channel: ChannelName, muted: boolean) => void;
  setMonitorVocal: (enabled: boolean) => Promise<void>;
  setRehearsal: (rehearsal: boolean) => Promise<void>;
  setRehearsalOutput: (on: boolean) => Promise<void>;
  setPitchMethod: (method: PitchMethod) => void;
  refreshLimiter: () => Promise<void>;
  setLimiter: (change: Partial<Omit<LimiterState, "gr_db">>) => Promise<void>;
  /** Puts the limiter settings of the last run back on the core; nothing when none were kept. */
  restoreLimiter: () => Promise<void>;
  toggleGateLock: () => void;
}

export interface PollingSlice {
  levels: AudioLevels;
  loudness: LoudnessReadings;
  gateState: GateState;
  gateActiveLayers: string[];
  gateSilenceSec: number;
  gateLocked: boolean;
  bgmState: BgmPlaybackState;
  bgmPositionSec: number;
  bgmDurationSec: number;
  _levelPollId: ReturnType<typeof setTimeout> | null;
  startLevelPolling: () => void;
  stopLevelPolling: () => void;
  applySnapshot: (snapshot: MetersSnapshot) => void;
}

export interface SessionKeeper {
  /** A save 2 s after the last change. */
  saveSession: () => void;
  /** Saves now, waiting at most 5 s for an unfinished restore. */
  flushSession: () => Promise<void>;
  /** The one restore at start. */
  restoreSession: () => Promise<void>;
  /** Takes one of `skippedPlugins` out of the saved chain as well. */
  forgetSkipped: (index: number) => void;
}

/**
 * A saved plug-in left out at start because it did not answer its check, or because the program
 * last died inside it; still in the saved chain.
 */
export interface SkippedPluginView {
  side: "insert" | "send1" | "send2";
  path: string;
  reason: "noAnswer" | "endedLastRun";
}

export interface SessionSlice {
  _sessionKeeper: SessionKeeper | null;
  /** Set by the keeper: the start's restore runs, a save is due or under way, all is written, or the last save failed. */
  sessionState: "restoring" | "pending" | "saved" | "unsaved";
  /** Set by the keeper when the restore leaves plug-ins out, and as the user lets them go. */
  skippedPlugins: SkippedPluginView[];
  forgetSkippedPlugin: (index: number) => void;
  installSessionKeeper: (keeper: SessionKeeper) => void;
  saveSession: () => void;
  flushSession: () => Promise<void>;
  restoreSession: () => Promise<void>;
}

/** The whole audio store: one record, written by slices that each own one concern. */
export type AudioStore = DevicesSlice &
  MixerSlice &
  LiveSlice &
  ChainsSlice &
  SessionSlice &
  PollingSlice;

export type Slice<T> = StateCreator<AudioStore, [], [], T>;
