export { audio } from "./actions";
export { streamHearsOf, useAudioStore } from "./audioStore";
export type { DeviceRole, MonitorFallback } from "./devices";
export type { LiveHooks, LivePhase } from "./live";
export type { Channel } from "./mixer";
export { type MixValues, sessionMix } from "./sessionMix";
export type { AudioStore } from "./types";
