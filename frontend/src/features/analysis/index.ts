// What the window's layout mounts, and how the player, the mixer and the pitch correction plug in.
export {
  type AnalysisSeams,
  connectAnalysis,
  type PitchLink,
  type PlayerReport,
  type YouTubePlayer,
} from "./seams";
export { type CaptureJob, type CaptureNotice, useTonalisCaptureStore } from "./store";
export { TonalisPanel, type TonalisPanelProps } from "./TonalisPanel";
export { TonalisToast } from "./TonalisToast";
