import { useAudioStore } from "@/features/audio/store";
import { useOverlayStore } from "@/features/overlay/store";
import { connectSetlistLinks } from "@/features/setlist";
import { useSetlistLinks } from "@/features/setlist/links";
import { useMelodexStore } from "@/features/songs";
import { ytPlayerPause, ytPlayerPlay, ytPlayerSeek } from "@/features/youtube";
import {
  bgmPause,
  bgmPlay,
  bgmSeekRatio,
  bgmStop,
  openExternalUrl,
  setOkePitchSemitones,
} from "@/shared/ipc/commands";

/** How long the player's own action holds `bgmState` against the poll, in ms. */
const STATE_LOCK_MS = 1500;
const SEEK_LOCK_MS = 2000;
const SEEK_GRACE_MS = 5000;

/**
 * Connects the set-list panel to the audio store and the players, the overlay server and the song
 * library, once, when the page starts. Returns the disconnection, for tests.
 */
export function connectSetlistPanel(): () => void {
  const audio = useAudioStore;
  const holdState = (bgmState: "Playing" | "Paused" | "Stopped", lockMs: number) =>
    audio.setState({ bgmState, _bgmStateLockUntil: lockMs ? Date.now() + lockMs : 0 });
  connectSetlistLinks({
    startSinging: (source, onSound) => audio.getState().startSinging(source, onSound),
    pauseSinging: async () => {
      const s = audio.getState();
      if (s.livePhase !== "singing") return;
      await (s.isYouTubeMode ? ytPlayerPause() : bgmPause());
      holdState("Paused", STATE_LOCK_MS);
    },
    // Waits for the way back to standby, so that a song played next finds its own key and track.
    // The way back closes a song's player window itself.
    stopSinging: async () => {
      const s = audio.getState();
      if (s.livePhase !== "singing") return;
      if (!s.isYouTubeMode)
        await bgmStop().catch((error: unknown) => console.warn("[Setlist] stop failed:", error));
      holdState("Stopped", 0);
      await s.returnToStandby();
    },
    resume: async () => {
      holdState("Playing", STATE_LOCK_MS);
      try {
        await (audio.getState().isYouTubeMode ? ytPlayerPlay() : bgmPlay());
      } catch (error) {
        holdState("Paused", 0);
        throw error;
      }
    },
    // The poll keeps the new position for 2 s and does not take the track for ended for 5 s.
    seek: (ratio) => {
      const s = audio.getState();
      const now = Date.now();
      audio.setState({
        bgmPositionSec: useSetlistLinks.getState().bgmPositionSec,
        _seekLockUntil: now + SEEK_LOCK_MS,
        _seekGraceUntil: now + SEEK_GRACE_MS,
      });
      return s.isYouTubeMode ? ytPlayerSeek(ratio * s.bgmDurationSec) : bgmSeekRatio(ratio);
    },
    setOkePitch: setOkePitchSemitones,
    startOverlay: () => useOverlayStore.getState().start(),
    stopOverlay: () => useOverlayStore.getState().stop(),
    markSung: (id) => void useMelodexStore.getState().markSung(id),
    openUrl: openExternalUrl,
  });
  let shown = "";
  let shownLibrary: unknown = null;
  const follow = () => {
    const { livePhase, bgmState, isYouTubeMode, bgmPositionSec, bgmDurationSec } = audio.getState();
    const { songSoundHeard, songFailure } = audio.getState();
    const state = {
      livePhase,
      bgmState,
      isYouTubeMode,
      bgmPositionSec,
      bgmDurationSec,
      songSoundHeard,
      songFailure,
    };
    const overlayRunning = useOverlayStore.getState().running;
    const librarySongs = useMelodexStore.getState().library;
    // The poll runs every 16 ms: hand over only what changed.
    const key = JSON.stringify([state, overlayRunning]);
    if (key === shown && librarySongs === shownLibrary) return;
    shown = key;
    shownLibrary = librarySongs;
    connectSetlistLinks({ ...state, overlayRunning, librarySongs });
  };
  follow();
  const stops = [
    audio.subscribe(follow),
    useOverlayStore.subscribe(follow),
    useMelodexStore.subscribe(follow),
  ];
  return () => {
    for (const stop of stops) stop();
  };
}
