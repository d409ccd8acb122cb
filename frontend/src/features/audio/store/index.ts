export { audio } from "./actions";
export { streamHearsOf, useAudioStore } from "./audioStore";
export { type MixValues, sessionMix } from "./sessionMix";
export type {
  AudioStore,
  Channel,
  DeviceRole,
  LiveHooks,
  MonitorFallback,
  SongSound,
} from "./types";
