import { bgm as standbyMusic } from "@/features/bgm/store";
import { isInShell, pollAll } from "@/shared/ipc/commands";
import {
  type BgmPlaybackState,
  type MetersSnapshot,
  readLevels,
  readLoudness,
  SILENT_LEVELS,
  UNMEASURED,
} from "../records";
import { syntheticSnapshot } from "./synthetic";
import type { PollingSlice, Slice } from "./types";
import { fadeOutBgmForVideo } from "./videoTakeover";

// The meter poll: one "poll_all" every 16 ms, never awaited, so a slow reply never stretches the
// period. Replies may overlap; each is applied as it arrives. Meters read the levels through a
// subscription, so the page does not re-render at this rate.

export const POLL_PERIOD_MS = 16;
const GATE_LAYERS = [
  ["l1_break_guard", "L1"],
  ["l2_remaining_guard", "L2"],
  ["l3_phrase_guard", "L3"],
  ["l4_manual_lock", "L4"],
  ["l5_auto_timeout", "L5"],
] as const;
const SONG_MIN_MS = 5000;
const VIDEO_WAIT_MS = 4000;
const TRACK_END_MIN_SEC = 30;
/** A song's video stands for the backing player's state while it plays: a pause shows as one. */
const VIDEO_STATES: Record<string, BgmPlaybackState> = {
  playing: "Playing",
  buffering: "Playing",
  paused: "Paused",
  ended: "Stopped",
};
/** The states in which the bridge has a video to report. */
const VIDEO_SHOWN = new Set(["playing", "paused", "buffering"]);

/** `previous` itself when `next` holds the same values, so that it compares equal. */
function sameValues<T extends object>(previous: T, next: T): T {
  const a = previous as Record<string, unknown>;
  const b = next as Record<string, unknown>;
  const keys = Object.keys(b);
  return keys.length === Object.keys(a).length && keys.every((k) => Object.is(a[k], b[k]))
    ? previous
    : next;
}

export const createPollingSlice: Slice<PollingSlice> = (set, get) => {
  // The next tick's timer. The store holds only whether the loop runs: a write at every tick
  // would wake every subscriber of the store 62 times a second with nothing changed.
  let timer: ReturnType<typeof setTimeout> | null = null;
  const tick = () => {
    if (!get().isRunning) {
      // A loop that ends by itself must leave the way open for the next start.
      timer = null;
      set({ _levelPollId: null });
      return;
    }
    if (isInShell()) {
      pollAll().then(
        (reply) => get().applySnapshot(reply),
        () => {},
      );
    } else {
      get().applySnapshot(syntheticSnapshot(Date.now()));
    }
    timer = setTimeout(tick, POLL_PERIOD_MS);
  };

  return {
    levels: SILENT_LEVELS,
    loudness: UNMEASURED,
    gateState: "Idle",
    gateActiveLayers: [],
    gateSilenceSec: 0,
    gateLocked: false,
    bgmState: "Stopped",
    bgmPositionSec: 0,
    bgmDurationSec: 0,
    _levelPollId: null,

    startLevelPolling: () => {
      if (get()._levelPollId !== null) return;
      timer = setTimeout(tick, POLL_PERIOD_MS);
      set({ _levelPollId: timer });
    },

    stopLevelPolling: () => {
      if (timer !== null) clearTimeout(timer);
      timer = null;
      set({ _levelPollId: null, levels: SILENT_LEVELS, loudness: UNMEASURED });
    },

    applySnapshot: (snap) => {
      const s = get();
      const now = Date.now();
      const gate = snap.gate ?? { state: "Idle", silence_duration_sec: 0, active_layers: {} };
      const bgm = snap.bgm ?? { state: "Stopped", position_sec: 0, duration_sec: 0 };
      const yt = s.isYouTubeMode ? snap.yt : null;
      const layers = gate.active_layers ?? {};
      // A song's video stands alone: the standby music's length and place are not the video's.
      let position = s.isYouTubeMode ? (yt?.current_time ?? 0) : bgm.position_sec;
      if (now < s._seekLockUntil) position = s.bgmPositionSec;
      const next: Partial<PollingSlice> = {
        levels: sameValues(s.levels, readLevels(snap.levels)),
        loudness: sameValues(s.loudness, readLoudness(snap.loudness)),
        gateState: gate.state,
        gateLocked: gate.state === "Locked",
        gateSilenceSec: gate.silence_duration_sec,
        gateActiveLayers: sameValues(
          s.gateActiveLayers,
          GATE_LAYERS.filter(([k]) => layers[k]).map(([, name]) => name),
        ),
        bgmState:
          now < s._bgmStateLockUntil ? s.bgmState : ((yt && VIDEO_STATES[yt.state]) ?? bgm.state),
        bgmPositionSec: position,
        bgmDurationSec: s.isYouTubeMode ? Math.max(yt?.duration ?? 0, 0) : bgm.duration_sec,
      };
      // A reply that changes nothing wakes no subscriber: at rest the page does no work at all.
      const changed = (Object.keys(next) as (keyof PollingSlice)[]).some((k) => next[k] !== s[k]);
      if (changed) set(next);
      react(snap, now);
    },
  };

  /** Whether the song's own sound plays yet, by the bridge's report of its video or the player. */
  function hearSong(snap: MetersSnapshot, now: number) {
    const s = get();
    if (s.livePhase !== "singing" || s.songSoundHeard) return;
    if (s.isYouTubeMode) {
      const yt = snap.yt;
      if (yt && VIDEO_SHOWN.has(yt.state))
        s.hearSong(
          yt.state === "playing" && !yt.ad_showing && yt.current_time > 0 ? "playing" : "loaded",
        );
      s.checkSongLoad(now);
    } else if (snap.bgm?.state === "Playing" && snap.bgm.position_sec > 0) {
      s.hearSong("playing");
    } else {
      s.checkSongLoad(now);
    }
  }

  /** What the live phase does with the same reply: the end of a song, the video taking over. */
  function react(snap: MetersSnapshot, now: number) {
    const s = get();
    const sungFor = s._singingStartedAt === null ? 0 : now - s._singingStartedAt;
    const yt = snap.yt;
    hearSong(snap, now);
    if (s.isYouTubeMode && yt) {
      if (yt.ad_showing) set({ _adSeen: true });
      const playing = yt.state === "playing" && !yt.ad_showing;
      if (s._stopBgmOnVideoPlay && playing && (get()._adSeen || sungFor > VIDEO_WAIT_MS)) {
        set({ _stopBgmOnVideoPlay: false });
        void fadeOutBgmForVideo(standbyMusic);
      }
      // returnToStandby reads the start time to record the song, then forgets it.
      if (yt.state === "ended" && s.livePhase === "singing" && sungFor > SONG_MIN_MS)
        void s.returnToStandby();
      return;
    }
    const bgm = snap.bgm;
    const trackEnded =
      bgm &&
      bgm.state === "Stopped" &&
      bgm.duration_sec > 0 &&
      bgm.position_sec > Math.min(TRACK_END_MIN_SEC, bgm.duration_sec / 2);
    if (
      s.livePhase === "singing" &&
      !s.isYouTubeMode &&
      sungFor > SONG_MIN_MS &&
      trackEnded &&
      now >= s._seekGraceUntil
    ) {
      void s.returnToStandby();
    }
  }
};
