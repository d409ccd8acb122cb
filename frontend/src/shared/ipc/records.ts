// The records that commands carry, as the page sees them: JSON objects with snake_case fields.
// Written by hand as each module arrives; until then a record is an object of unknown fields.

/** What a report says about the program, the system and the audio set-up. */
export interface SystemInfo {
  app_version: string;
  os: string;
  os_version: string;
  arch: string;
  shell_version: string;
  /** "WasapiShared", "WasapiExclusive" or "Asio". */
  audio_api: string;
  input_device: string | null;
  output_device: string | null;
  monitor_device: string | null;
  /** Hz, as last requested. */
  sample_rate: number;
  /** Frames. */
  buffer_size: number;
  is_running: boolean;
  is_rehearsal: boolean;
  locale_hint: null;
}

/** A short summary of the engine and the overlay server. */
export interface AppState {
  version: string;
  is_rehearsal: boolean;
  audio_engine_ready: boolean;
  overlay_running: boolean;
  /** Null while the overlay server is stopped. */
  overlay_port: number | null;
}

export type ShortcutAction =
  | "NextSong"
  | "PrevSong"
  | "BreakLock"
  | "BgmToggle"
  | "MuteAll"
  | "VolumeUp"
  | "VolumeDown"
  | "RehearsalToggle";

/** One stored key binding; the accelerator is kept as typed and never checked. */
export interface ShortcutBinding {
  action: ShortcutAction;
  accelerator: string;
  enabled: boolean;
}

/** A record whose module has not arrived yet. */
type Pending = Record<string, unknown>;

/** The backing-music player's state, as "bgm_status" and the meter poll give it. */
export interface BgmState {
  state: "Playing" | "Paused" | "Stopped";
  position_sec: number;
  /** 0 while the length is unknown. */
  duration_sec: number;
  /** Linear gain, 0..1. */
  volume: number;
  loop_enabled: boolean;
  /** The file name of the last track loaded; null before the first. */
  track_name: string | null;
}

export type AddEntryPayload = Pending;
export type AddSongPayload = Pending;
export type AudioApiInfo = Pending;
export type AudioConfigPayload = Pending;
export type AudioDeviceInfo = Pending;
export type AudioDiagnostics = Pending;
export type AudioLevels = Pending;
export type CaptureStatus = Pending;
export type ChainSlotInfo = Pending;
export type CollaboState = Pending;
export type CreateProfilePayload = Pending;
export type DeviceConfig = Pending;
export type DeviceList = Pending;
export type DiscordAccount = Pending;
export type EffectiveAudioConfig = Pending;
export type EnhancerState = Pending;
export type FriendRelation = Pending;
export type GateConfig = Pending;
export type GateStatus = Pending;
export type GoogleAccount = Pending;
export type LimiterState = Pending;
export type LinkXAccountPayload = Pending;
export type LinkYouTubePayload = Pending;
export type LocalSongDetail = Pending;
export type LoudnessReadings = Pending;
export type MelodexFilterPayload = Pending;
export type MelodexStats = Pending;
export type MetersSnapshot = Pending;
export type NdiRuntimeStatus = Pending;
export type OkeNormalizerState = Pending;
export type OverlayServerStatus = Pending;
export type OverlayTheme = Pending;
export type PitchTuneState = Pending;
export type QuinceGatePreset = Pending;
export type QuinceGatePresetData = Pending;
export type QuinceGateState = Pending;
export type SendFriendRequestPayload = Pending;
export type SessionSnapshot = Pending;
export type SessionSnapshotPayload = Pending;
export type Setlist = Pending;
export type SetlistSummary = Pending;
export type SongEntry = Pending;
export type TesselEqPreset = Pending;
export type TesselEqPresetData = Pending;
export type TesselEqState = Pending;
export type TonalisAnalysis = Pending;
export type UpdateProfilePayload = Pending;
export type UpdateSongPayload = Pending;
export type UserProfile = Pending;
export type VCompState = Pending;
export type VelourVerbState = Pending;
export type VocalLevelerState = Pending;
export type VstPluginInfo = Pending;
export type YtPlayerState = Pending;
