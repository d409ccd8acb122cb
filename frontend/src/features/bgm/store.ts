import { create } from "zustand";
import { translateBackendError } from "@/shared/i18n/backendError";
import {
  bgmGetStatus,
  bgmLoad,
  bgmPause,
  bgmPlay,
  bgmSeekRatio,
  bgmSetLoop,
  bgmSetVolume,
  bgmStop,
  listAudioFilesInFolder,
} from "@/shared/ipc/commands";
import { PARAMETERS } from "@/shared/ipc/defaults";
import type { BgmPlayback, BgmState as BgmRecord } from "@/shared/ipc/records";
import { openFile } from "@/shared/shell/dialogs";
import { readText, removeKey, writeText } from "@/shared/storage/local";
import { publicActions } from "@/shared/store/actions";

// The backing-music player: one track at a time, chosen by the user or as a neighbour in its
// folder. The track last chosen here is the standby track, remembered across runs and loaded
// again by `restoreStandbyBgm` at the next start and after every song.

export type PlaybackState = BgmPlayback;

export const STANDBY_PATH_KEY = "bgm_standby_path";
export const STANDBY_NAME_KEY = "bgm_standby_name";
/** The player's volume (0..100) and loop switch, kept for the next start. */
export const VOLUME_KEY = "bgm_volume";
export const LOOP_KEY = "bgm_loop";
export const BGM_POLL_MS = 250;
const AUDIO_EXTENSIONS = [
  "mp3",
  "wav",
  "flac",
  "ogg",
  "opus",
  "m4a",
  "aac",
  "aif",
  "aiff",
  "caf",
  "mka",
  "webm",
];

export interface BgmStore {
  playbackState: PlaybackState;
  positionSec: number;
  durationSec: number;
  /** 0..100. */
  volume: number;
  loop: boolean;
  trackPath: string | null;
  trackName: string | null;
  /** Why the last action failed, in the user's words; null after a success. */
  error: string | null;
  /** The core's own message behind `error`, kept for diagnosis. */
  errorDetail: string | null;
  chooseTrack: () => Promise<void>;
  /** Loads `path` as the standby track (stopped, at the store's volume and loop). */
  loadTrack: (path: string) => Promise<boolean>;
  /** The next (+1) or previous (−1) audio file beside the current track, wrapping around. */
  loadNeighbour: (step: 1 | -1) => Promise<void>;
  play: () => Promise<void>;
  pause: () => Promise<void>;
  stop: () => Promise<void>;
  seekRatio: (ratio: number) => Promise<void>;
  setVolume: (volume: number) => Promise<void>;
  setLoop: (loop: boolean) => Promise<void>;
  /** Reloads the standby track remembered from the last run; nothing when none was kept. */
  restoreStandbyBgm: () => Promise<void>;
  /**
   * Takes the player as the core has it, for a page that joins a running core; null when it
   * cannot be read.
   */
  joinPlayer: () => Promise<BgmRecord | null>;
  startPolling: () => void;
  stopPolling: () => void;
  markStopped: () => void;
}

let pollTimer: ReturnType<typeof setInterval> | null = null;

const nameOf = (path: string) => path.split("/").pop() || path;

/** A volume as the page counts it (× 100), whole and within the core's range. */
const { min: VOLUME_MIN, max: VOLUME_MAX, initial: VOLUME_INITIAL } = PARAMETERS.bgm_player.volume;
const pageVolume = (v: number) =>
  Math.round(Math.min(VOLUME_MAX * 100, Math.max(VOLUME_MIN * 100, v)));

function storedVolume(): number {
  const text = readText(VOLUME_KEY);
  const v = text ? Number(text) : Number.NaN;
  // Until the user moves it, the player's own starting volume: the one the core holds and a
  // joining page reads back.
  return Number.isFinite(v) ? pageVolume(v) : pageVolume(VOLUME_INITIAL * 100);
}

export const useBgmStore = create<BgmStore>()((set, get) => {
  /** Runs a core call; a rejection becomes the store's error and resolves false. */
  const attempt = async (call: () => Promise<unknown>): Promise<boolean> => {
    try {
      await call();
      set({ error: null, errorDetail: null });
      return true;
    } catch (e) {
      set({ error: translateBackendError(e), errorDetail: String(e) });
      return false;
    }
  };

  return {
    playbackState: "Stopped",
    positionSec: 0,
    durationSec: 0,
    volume: storedVolume(),
    loop: readText(LOOP_KEY) !== "false",
    trackPath: null,
    trackName: null,
    error: null,
    errorDetail: null,

    chooseTrack: async () => {
      const path = await openFile({
        filters: [{ name: "Audio", extensions: AUDIO_EXTENSIONS }],
      }).catch(() => null);
      if (path) await get().loadTrack(path);
    },

    loadTrack: async (path) => {
      const { volume, loop } = get();
      const loaded = await attempt(async () => {
        await bgmLoad(path, { volume: volume / 100 });
        await bgmSetLoop(loop);
      });
      if (!loaded) return false;
      writeText(STANDBY_PATH_KEY, path);
      writeText(STANDBY_NAME_KEY, nameOf(path));
      set({
        trackPath: path,
        trackName: nameOf(path),
        playbackState: "Stopped",
        positionSec: 0,
        durationSec: 0,
      });
      get().startPolling();
      return true;
    },

    loadNeighbour: async (step) => {
      const current = get().trackPath;
      if (!current) return;
      let files: string[] = [];
      if (!(await attempt(async () => (files = await listAudioFilesInFolder(current))))) return;
      if (files.length === 0) return;
      const at = files.indexOf(current);
      const next = files[(at + step + files.length) % files.length];
      const wasPlaying = get().playbackState === "Playing";
      if (next !== undefined && next !== current && (await get().loadTrack(next)) && wasPlaying)
        await get().play();
    },

    play: async () => {
      if (await attempt(bgmPlay)) set({ playbackState: "Playing" });
    },
    pause: async () => {
      if (await attempt(bgmPause))
        set((s) => ({ playbackState: s.playbackState === "Playing" ? "Paused" : s.playbackState }));
    },
    stop: async () => {
      if (await attempt(bgmStop)) set({ playbackState: "Stopped", positionSec: 0 });
    },
    seekRatio: async (ratio) => {
      const r = Math.min(1, Math.max(0, ratio));
      if (await attempt(() => bgmSeekRatio(r))) set((s) => ({ positionSec: s.durationSec * r }));
    },
    setVolume: async (volume) => {
      const v = pageVolume(volume);
      set({ volume: v });
      writeText(VOLUME_KEY, String(v));
      await attempt(() => bgmSetVolume(v / 100));
    },
    setLoop: async (loop) => {
      set({ loop });
      writeText(LOOP_KEY, String(loop));
      await attempt(() => bgmSetLoop(loop));
    },

    restoreStandbyBgm: async () => {
      const path = readText(STANDBY_PATH_KEY);
      if (!path) return;
      // A standby track that has gone is forgotten rather than retried at every start.
      if (!(await get().loadTrack(path))) {
        removeKey(STANDBY_PATH_KEY);
        removeKey(STANDBY_NAME_KEY);
      }
    },

    joinPlayer: async () => {
      try {
        const s = await bgmGetStatus();
        set({
          playbackState: s.state,
          positionSec: s.position_sec,
          durationSec: s.duration_sec,
          volume: Math.round(s.volume * 100),
          loop: s.loop_enabled,
          trackName: s.track_name,
        });
        return s;
      } catch (error) {
        console.warn("[bgm] the player's state could not be read:", error);
        return null;
      }
    },

    startPolling: () => {
      if (pollTimer !== null) return;
      pollTimer = setInterval(() => {
        bgmGetStatus()
          .then((s) =>
            set({
              playbackState: s.state,
              positionSec: s.position_sec,
              durationSec: s.duration_sec,
            }),
          )
          .catch(() => {});
      }, BGM_POLL_MS);
    },
    stopPolling: () => {
      if (pollTimer !== null) clearInterval(pollTimer);
      pollTimer = null;
    },
    markStopped: () => set({ playbackState: "Stopped", positionSec: 0 }),
  };
});

/** What the mixer does with the standby music when a song takes over and when it hands back. */
export const bgm = {
  ...publicActions(useBgmStore, ["joinPlayer", "markStopped", "restoreStandbyBgm", "stopPolling"]),
  /** The file name of the standby track kept from the last choice; null when none is kept. */
  standbyName: () => {
    const path = readText(STANDBY_PATH_KEY);
    return path ? nameOf(path) : null;
  },
  isPlaying: () => useBgmStore.getState().playbackState === "Playing",
  /** 0..100. */
  volume: () => useBgmStore.getState().volume,
};
export type BgmControl = typeof bgm;
