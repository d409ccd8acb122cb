import { audio } from "@/features/audio/store";
import { overlay } from "@/features/overlay/store";
import { connectSetlistLinks } from "@/features/setlist";
import { useSetlistLinks } from "@/features/setlist/links";
import { songs } from "@/features/songs";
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

/**
 * Connects the set-list panel to the audio store and the players, the overlay server and the song
 * library, once, when the page starts. Returns the disconnection, for tests.
 */
export function connectSetlistPanel(): () => void {
  const holdState = audio.holdBgmState;
  connectSetlistLinks({
    startSinging: (source, onSound) => audio.startSinging(source, onSound),
    pauseSinging: async () => {
      const s = audio.playback();
      if (s.livePhase !== "singing") return;
      await (s.isYouTubeMode ? ytPlayerPause() : bgmPause());
      holdState("Paused", STATE_LOCK_MS);
    },
    // Waits for the way back to standby, so that a song played next finds its own key and track.
    // The way back closes a song's player window itself.
    stopSinging: async () => {
      const s = audio.playback();
      if (s.livePhase !== "singing") return;
      if (!s.isYouTubeMode)
        await bgmStop().catch((error: unknown) => console.warn("[Setlist] stop failed:", error));
      holdState("Stopped", 0);
      await audio.returnToStandby();
    },
    resume: async () => {
      holdState("Playing", STATE_LOCK_MS);
      try {
        await (audio.playback().isYouTubeMode ? ytPlayerPlay() : bgmPlay());
      } catch (error) {
        holdState("Paused", 0);
        throw error;
      }
    },
    seek: (ratio) => {
      const s = audio.playback();
      audio.holdSeek(useSetlistLinks.getState().bgmPositionSec);
      return s.isYouTubeMode ? ytPlayerSeek(ratio * s.bgmDurationSec) : bgmSeekRatio(ratio);
    },
    setOkePitch: setOkePitchSemitones,
    startOverlay: overlay.start,
    stopOverlay: overlay.stop,
    markSung: (id) => void songs.markSung(id),
    openUrl: openExternalUrl,
  });
  let shown = "";
  let shownLibrary: unknown = null;
  const follow = () => {
    const state = audio.playback();
    const overlayRunning = overlay.running();
    const librarySongs = songs.library();
    // The poll runs every 16 ms: hand over only what changed.
    const key = JSON.stringify([state, overlayRunning]);
    if (key === shown && librarySongs === shownLibrary) return;
    shown = key;
    shownLibrary = librarySongs;
    connectSetlistLinks({ ...state, overlayRunning, librarySongs });
  };
  follow();
  const stops = [audio.onChange(follow), overlay.onChange(follow), songs.onChange(follow)];
  return () => {
    for (const stop of stops) stop();
  };
}
