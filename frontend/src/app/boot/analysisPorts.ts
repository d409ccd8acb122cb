import { connectAnalysis, type PitchLink } from "@/features/analysis";
import { useAudioStore } from "@/features/audio/store";
import { extractVideoId } from "@/features/audio/store/singing";
import {
  applyMusicKey,
  resumeAutoKeyFollower,
  usePitchKeyStore,
} from "@/features/effects/pitchKey";
import { usePitchTuneStore } from "@/features/effects/stores";
import { closeYouTubePlayer, openYouTubePlayer } from "@/features/youtube/player";

function usePitchLink(): PitchLink {
  const inChain = usePitchTuneStore((s) => s.inChain);
  const autoKey = usePitchKeyStore((s) => s.autoKey);
  const setAutoKey = usePitchKeyStore((s) => s.setAutoKey);
  return { inChain, autoKey, setAutoKey, applyMusicKey };
}

/** The key analysis meets the player window, the live phase and the pitch correction here. */
export function installAnalysisPorts(): void {
  connectAnalysis({
    player: {
      extractVideoId,
      open: (videoId, onState, onReplaced) => openYouTubePlayer(videoId, onState, onReplaced),
      close: () => closeYouTubePlayer().catch(() => {}),
    },
    livePhase: () => useAudioStore.getState().livePhase,
    usePitchLink,
  });
  resumeAutoKeyFollower();
}
