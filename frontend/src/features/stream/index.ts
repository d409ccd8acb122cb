export {
  chapterText,
  computeElapsedMs,
  formatElapsed,
  type SongMarker,
  type StreamSession,
} from "./format";
// The singing log is its own chunk, loaded on first use: import("@/features/stream/lifelog").
export type { SingingRecord } from "./lifelog";
export { PendingExport } from "./screens/PendingExport";
export { StreamTimecodeDialog } from "./screens/StreamTimecodeDialog";
export { TimecodeButton } from "./screens/TimecodeButton";
export { installSingingLogApi, type SingingLogApi } from "./serviceSeam";
export {
  isRecording,
  useCurrentElapsedSec,
  useIsRecording,
  useStreamSessionStore,
} from "./sessionStore";
export { streamTexts } from "./texts";
