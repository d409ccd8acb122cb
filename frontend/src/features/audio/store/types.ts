import type { StateCreator } from "zustand";
import type { ChainsSlice } from "./chains";
import type { DevicesSlice } from "./devices";
import type { LiveSlice } from "./live";
import type { MixerSlice } from "./mixer";
import type { PollingSlice } from "./polling";
import type { SessionSlice } from "./session";

/** The whole audio store: one record, written by slices that each own one concern. */
export type AudioStore = DevicesSlice &
  MixerSlice &
  LiveSlice &
  ChainsSlice &
  SessionSlice &
  PollingSlice;

export type Slice<T> = StateCreator<AudioStore, [], [], T>;
