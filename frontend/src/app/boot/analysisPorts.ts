import { connectAnalysis } from "@/features/analysis";
import { audio } from "@/features/audio/store";
import { extractVideoId } from "@/features/audio/store/singing";
import { resumeAutoKey, usePitchLink } from "@/features/effects/extras/autoKeyTimer";
import { closeYouTubePlayer, openYouTubePlayer } from "@/features/youtube";

/** The key analysis meets the player window, the live phase and the pitch correction here. */
export function installAnalysisPorts(): void {
  connectAnalysis({
    player: {
      extractVideoId,
      open: (videoId, onState, onReplaced) => openYouTubePlayer(videoId, onState, onReplaced),
      close: () => closeYouTubePlayer().catch(() => {}),
    },
    livePhase: audio.livePhase,
    usePitchLink,
  });
  resumeAutoKey();
}
