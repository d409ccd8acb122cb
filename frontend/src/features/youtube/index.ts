// The video service: its player window, the singer's channel read through its API, the playback
// sign-in, and the settings the dialog mounts. Other features and the frame use only this.
export { installYouTubeAddresses } from "./addresses";
export {
  type ActiveBroadcast,
  type ChannelSummary,
  detectActiveBroadcast,
  getMyChannel,
  hasYouTubeScope,
  tokenSource,
  YouTubeApiError,
} from "./api";
export {
  closeYouTubePlayer,
  hasWatchBase,
  joinYouTubePlayer,
  openYouTubePlayer,
  type YtStateCallback,
  ytPlayerPause,
  ytPlayerPlay,
  ytPlayerSeek,
} from "./player";
export { YouTubePinSetting } from "./settings/YouTubePinSetting";
export { YouTubeTab } from "./settings/YouTubeTab";
