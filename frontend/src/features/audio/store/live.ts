import { bgm } from "@/features/bgm/store";
import { translate } from "@/shared/i18n";
import { translateBackendError } from "@/shared/i18n/backendError";
import { backToStandby, extractVideoId, playSongFile, prepareVideoSong } from "./singing";
import type { LiveSlice, Slice, SongSound } from "./types";

// The live phase of a song: the set list starts singing, the poll ends it. This slice holds the
// fields the poll reads, the start of a song and the way back to standby.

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

const MIN_RECORDED_SONG_MS = 5000;

type SliceSet = Parameters<Slice<LiveSlice>>[0];
type SliceGet = Parameters<Slice<LiveSlice>>[1];

/** What the player window tells a video song: its end, its window taken by another, its sound. */
function videoCallbacks(set: SliceSet, get: SliceGet) {
  return {
    // The window closed by hand, or the end the player page saw: the song is over either way.
    onEnded: () => {
      const s = get();
      if (s.isYouTubeMode && s.livePhase === "singing") void s.returnToStandby();
    },
    // Another screen opened its own video in the window: the song is over, and the window
    // is no longer the song's to close.
    onTaken: () => {
      const s = get();
      if (!s.isYouTubeMode || s.livePhase !== "singing") return;
      set({ isYouTubeMode: false });
      void s.returnToStandby();
    },
    onSound: (heard: SongSound) => get().hearSong(heard),
  };
}

/** A song that an earlier page started: playing, heard already (that page counts it as sung). */
const joined = (positionSec: number, video: boolean) => ({
  livePhase: "singing" as const,
  isYouTubeMode: video,
  songJoined: true,
  songSoundHeard: true,
  _videoLoaded: video,
  _onSongSound: null,
  _singingStartedAt: Date.now() - positionSec * 1000,
});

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
    joinVideo: async () => false,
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
        const { onEnded, onTaken, onSound } = videoCallbacks(set, get);
        await get()._liveHooks.playVideo(videoId, onEnded, onTaken, onSound);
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

  joinSong: (positionSec) => set(joined(positionSec, false)),

  joinVideoSong: async (positionSec) => {
    const { onEnded, onTaken, onSound } = videoCallbacks(set, get);
    const taken = await get()._liveHooks.joinVideo(onEnded, onTaken, onSound);
    if (taken) set(joined(positionSec, true));
    return taken;
  },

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
