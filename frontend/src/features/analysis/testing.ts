import type { PlayerReport, YouTubePlayer } from "./seams";

/** A player window that records what was done to it and lets a test speak for it. */
export function fakePlayer(log: string[] = []) {
  let onState: ((report: PlayerReport) => void) | null = null;
  let onReplaced: (() => void) | null = null;
  const player: YouTubePlayer = {
    extractVideoId: (url) => url.match(/v=([\w-]{11})/)?.[1] ?? null,
    open: async (videoId, state, replaced) => {
      log.push(`open ${videoId}`);
      onState = state;
      onReplaced = replaced;
    },
    close: async () => {
      log.push("close");
      onState = null;
    },
  };
  return {
    player,
    log,
    report: (state: PlayerReport["state"]) => onState?.({ state }),
    replace: () => onReplaced?.(),
  };
}
