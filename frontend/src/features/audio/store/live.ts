import { bgm } from "@/features/bgm/store";
import { translate } from "@/shared/i18n";
import { translateBackendError } from "@/shared/i18n/backendError";
import { backToStandby, extractVideoId, playSongFile, prepareVideoSong } from "./singing";
import type { Slice } from "./types";

// The live phase of a song: the set list starts singing, the poll ends it. This slice holds the
// fields the poll reads, the start of a song and the way back to standby.

export type LivePhase = "standby" | "transition" | "singing";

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
  /** Closes the player window and stops its audio bridge; never rejects. */
  closeVideo: () => Promise<void>;
}

/** "loaded": the song's video is there (an advert counts); "playing": its own sound plays. */
export type SongSound = "loaded" | "playing";

/**
 * How long a song's video may take to appear before the song counts as failed: as long as the
 * player offers its capture to a page that has not yet been heard from, since a busy machine can
 * take that long to bring the watch page up.
 */
export const VIDEO_LOAD_MS = 60_000;
export const VIDEO_DID_NOT_LOAD = "The video did not load";
/** How long a track file may take to give its first block: one that has none (a header and no
 *  frames) would otherwise stay "loading" while the player stands stopped. */
export const TRACK_START_MS = 5000;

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

const MIN_RECORDED_SONG_MS = 5000;

export const createLiveSlice: Slice<LiveSlice> = (set, get) => ({
  livePhase: "standby",
  isYouTubeMode: false,
  _singingStartedAt: null,
  _seekLockUntil: 0,
  _seekGraceUntil: 0,
  _bgmStateLockUntil: 0,
  _stopBgmOnVideoPlay: false,
  _adSeen: false,
  songSoundHeard: false,
  songJoined: false,
  songFailure: null,
  _videoLoaded: false,
  _onSongSound: null,
  _liveHooks: {
    goLive: async () => true,
    endLive: async () => {},
    recordSinging: () => {},
    playVideo: async () => {
      throw "YouTube player unavailable";
    },
    closeVideo: async () => {},
  },
  setLiveHooks: (hooks) => set((s) => ({ _liveHooks: { ...s._liveHooks, ...hooks } })),

  startSinging: async (source, onSound) => {
    set({
      livePhase: "transition",
      songSoundHeard: false,
      songJoined: false,
      songFailure: null,
      _videoLoaded: false,
      _onSongSound: onSound ?? null,
    });
    const videoId = extractVideoId(source);
    try {
      if (videoId !== null) {
        const stopBgmOnPlay = await prepareVideoSong(bgm);
        set({ _stopBgmOnVideoPlay: stopBgmOnPlay, _adSeen: false });
        // The window closed by hand, or the end the player page saw: the song is over either way.
        const onEnded = () => {
          const s = get();
          if (s.isYouTubeMode && s.livePhase === "singing") void s.returnToStandby();
        };
        // Another screen opened its own video in the window: the song is over, and the window
        // is no longer the song's to close.
        const onTaken = () => {
          const s = get();
          if (!s.isYouTubeMode || s.livePhase !== "singing") return;
          set({ isYouTubeMode: false });
          void s.returnToStandby();
        };
        await get()._liveHooks.playVideo(videoId, onEnded, onTaken, (heard) =>
          get().hearSong(heard),
        );
      } else {
        await playSongFile(source, bgm);
      }
      set({
        livePhase: "singing",
        isYouTubeMode: videoId !== null,
        _singingStartedAt: Date.now(),
        error: null,
      });
    } catch (e) {
      set({
        livePhase: "standby",
        isYouTubeMode: false,
        _stopBgmOnVideoPlay: false,
        _onSongSound: null,
        songFailure: translateBackendError(e),
        error: translateBackendError(e),
      });
      if (videoId !== null) {
        await get()._liveHooks.closeVideo();
        await backToStandby(bgm);
      }
    }
  },

  joinSong: (positionSec) =>
    set({
      livePhase: "singing",
      isYouTubeMode: false,
      songJoined: true,
      // Counted as sung by the page that started it, once it was heard.
      songSoundHeard: true,
      _onSongSound: null,
      _singingStartedAt: Date.now() - positionSec * 1000,
    }),

  hearSong: (heard) => {
    const s = get();
    if (s.livePhase === "standby" || s.songSoundHeard) return;
    if (heard === "loaded") {
      if (!s._videoLoaded) set({ _videoLoaded: true });
      return;
    }
    const told = s._onSongSound;
    set({ songSoundHeard: true, _videoLoaded: true, _onSongSound: null });
    told?.();
  },

  checkSongLoad: (now) => {
    const s = get();
    if (s.livePhase !== "singing" || s._videoLoaded || s.songSoundHeard) return;
    const limit = s.isYouTubeMode ? VIDEO_LOAD_MS : TRACK_START_MS;
    if (s._singingStartedAt === null || now - s._singingStartedAt < limit) return;
    // Nothing played: no record of a song, and the set list shows why.
    const why = s.isYouTubeMode ? VIDEO_DID_NOT_LOAD : translate("mixer:song.noSound");
    set({ songFailure: why, _singingStartedAt: null, _onSongSound: null });
    void s.returnToStandby();
  },

  returnToStandby: async () => {
    const { _singingStartedAt: started, isYouTubeMode: video } = get();
    if (started !== null && Date.now() - started >= MIN_RECORDED_SONG_MS) {
      get()._liveHooks.recordSinging(Date.now() - started);
    }
    set({
      livePhase: "standby",
      isYouTubeMode: false,
      _singingStartedAt: null,
      _adSeen: false,
      _stopBgmOnVideoPlay: false,
      songSoundHeard: false,
      songJoined: false,
      _onSongSound: null,
    });
    void get().syncEffectBypass();
    if (video) await get()._liveHooks.closeVideo();
    return backToStandby(bgm);
  },
});
