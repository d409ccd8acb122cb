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

/** One song row of a set list. */
export interface SetlistEntry {
  id: string;
  title: string;
  artist: string;
  bgm_path: string | null;
  bgm_loop_in: number;
  bgm_loop_out: number;
  /** Beats per minute. */
  bgm_bpm: number;
  oke_path: string | null;
  /** Semitones, -12..12 as the key command keeps it. */
  key_offset: number;
  notes: string;
  /** UTC text "2024-03-05T00:00:00Z" of the last "played" mark. */
  played_at: string | null;
  is_played: boolean;
}

/** A set list with at most one current entry; `current_index` may point past the end. */
export interface Setlist {
  id: string;
  name: string;
  entries: SetlistEntry[];
  current_index: number | null;
  created_at: string;
  updated_at: string;
}

export interface SetlistSummary {
  id: string;
  name: string;
  entry_count: number;
  updated_at: string;
}

/** Snake_case keys inside the `payload` argument; absent optional keys take the core's defaults. */
export interface AddEntryPayload {
  title: string;
  artist: string;
  bgm_path?: string | null;
  key_offset?: number | null;
  notes?: string | null;
}

/** One chain slot: a module path or "builtin:<id>", and the format text the chain info gave. */
export interface ChainPluginRef {
  path: string;
  format: string;
}

/** Linear gains, 0 silence, 1 unity. */
export interface FaderLevels {
  vocal: number;
  karaoke: number;
  bgm: number;
  master: number;
}

export interface SessionSnapshot {
  current_song_index: number;
  gate_state: string;
  fader_levels: FaderLevels;
  vst_preset: string | null;
  /** Seconds since 1970 at the save. */
  timestamp: number;
  generation: number;
  setlist_id: string | null;
  is_rehearsal: boolean;
  fx_always_on: boolean;
  /** 0..1 */
  send_level: number;
  send2_level: number;
  insert_chain: ChainPluginRef[];
  /** Send 1's slots, then send 2's. */
  send_chain: ChainPluginRef[];
  monitor_vocal: boolean;
}

export interface SessionSnapshotPayload {
  fader_vocal: number;
  fader_karaoke: number;
  fader_bgm: number;
  fader_master: number;
  is_rehearsal: boolean;
  fx_always_on: boolean;
  setlist_id: string | null;
  current_song_index: number | null;
  send_level: number;
  send2_level: number;
  insert_chain: ChainPluginRef[];
  send_chain: ChainPluginRef[];
  monitor_vocal: boolean;
}

/** A record whose module has not arrived yet. */
type Pending = Record<string, unknown>;

export type AddSongPayload = Pending;
export type AudioApiInfo = Pending;
export type AudioConfigPayload = Pending;
export type AudioDeviceInfo = Pending;
export type AudioDiagnostics = Pending;
export type AudioLevels = Pending;
export type BgmState = Pending;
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
