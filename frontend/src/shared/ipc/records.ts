// The records that commands carry, as the page sees them: JSON objects with snake_case fields.
// Those the core declares field by field come written with the command wrappers; the others are
// written here by hand.

// The closed enumerations come with the generated command table.
import type { Era, Genre, SortField, Visibility } from "./commands";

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
  /** In `send_chain`, the send the slot belongs to; a snapshot saved before it lacks the field. */
  send?: 1 | 2;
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
  /** Send 1's slots, then send 2's, each naming its send. */
  send_chain: ChainPluginRef[];
  monitor_vocal: boolean;
  /** Absent in a snapshot written before the switches were kept: both off. */
  send1_active?: boolean;
  send2_active?: boolean;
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
  send1_active: boolean;
  send2_active: boolean;
}

/** One plug-in found by the scan: one audio class of a bundle, or the bundle as a whole. */
export interface VstPluginInfo {
  name: string;
  /** The bundle or file the scan found; what the add commands take. */
  path: string;
  vendor: string;
  /** "Effect", "Instrument" or "Audio Module". */
  category: string;
  sub_categories: string;
  format: "Vst3" | "Vst2";
  has_dll: boolean;
}

/** One slot of an effect chain, in chain order. */
export interface ChainSlotInfo {
  index: number;
  /** "VST3", "VST2" or "Built-in". */
  format: string;
  name: string;
  bypassed: boolean;
  has_editor: boolean;
  is_vcomp: boolean;
  is_tessel_eq: boolean;
  is_quince_gate: boolean;
  is_pitch_tune: boolean;
  is_enhancer: boolean;
  /** "builtin:" and the effect's id for a built-in effect; absent when unknown. */
  path?: string;
}

/** The remote-ensemble mixer: the bridge, the send levels, and seven member slots. */
export interface CollaboState {
  loaded: boolean;
  enabled: boolean;
  bridge_name: string | null;
  bridge_path: string | null;
  out_bus_names: string[];
  member_count: number;
  /** Linear gains, 0..2. */
  send_vocal: number;
  send_oke: number;
  member_gain: number[];
  member_mute: boolean[];
  send_rms: number;
  member_rms: number[];
}

/**
 * What the YouTube audio bridge last heard from the player page: `state` is "stopped" while the
 * bridge is stopped and "" until the page reports; times in seconds; `logged_in` is null until
 * the page says whether the viewer is signed in.
 */
export interface YtPlayerState {
  state: string;
  current_time: number;
  duration: number;
  ad_showing: boolean;
  logged_in: boolean | null;
}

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

export type {
  AsioStatus,
  AudioApiInfo,
  AudioConfigPayload,
  AudioDeviceInfo,
  AudioDiagnostics,
  AudioLevels,
  BufferSizeRange,
  CableStatus,
  CaptureStatus,
  CreateProfilePayload,
  DeviceConfig,
  DeviceList,
  EffectiveAudioConfig,
  EnhancerState,
  GateConfig,
  GateLayers,
  GateStatus,
  InputStatus,
  LimiterState,
  LinkXAccountPayload,
  LinkYouTubePayload,
  LoudnessReadings,
  MetersSnapshot,
  MonitorResolution,
  NdiRuntimeStatus,
  OkeNormalizerState,
  PitchTuneState,
  QuinceGatePreset,
  QuinceGatePresetData,
  QuinceGateState,
  SendFriendRequestPayload,
  TesselEqBand,
  TesselEqPreset,
  TesselEqPresetData,
  TesselEqState,
  UpdateProfilePayload,
  VCompState,
  VelourVerbState,
  VocalLevelerState,
} from "./commands";
/** The overlay server as the core reports it; `port` and `url` are null while it is stopped. */
export interface OverlayServerStatus {
  running: boolean;
  port: number | null;
  template: string;
  url: string | null;
}
/** The overlay pages' look. The core holds the numbers to their limits and keeps the texts as given. */
export interface OverlayTheme {
  preset: string;
  /** A CSS colour; empty: the template's own. */
  accent: string;
  /** "gothic", "rounded", "mincho", "pop" or "custom:<family>". */
  font: string;
  /** px, 0..6 */
  outline: number;
  /** 0..3 */
  glow: number;
  /** "none", "slide", "fade", "pop" or "type". */
  animation: string;
  /** %, 0..100; kept, drawn by no page. */
  bg_opacity: number;
  /** %, 50..200 */
  scale: number;
  uppercase: boolean;
  sung_color: string;
  /** %, 50..200 */
  sung_scale: number;
  /** Newest played rows shown; 0: all. */
  sung_max_visible: number;
}

// The song library. Optional fields may arrive absent or as null; both mean "none".

export type { Era, Genre, SortField, Visibility };

/** The stored key, tempo and chord analysis; kept whole, only these fields are read here. */
export interface TonalisAnalysis {
  music_key?: string | null;
  bpm?: number | null;
  [field: string]: unknown;
}

export interface SongEntry {
  id: string;
  title: string;
  artist: string;
  genre: Genre;
  era: Era;
  release_year?: number | null;
  lyrics_url?: string | null;
  memo: string;
  credit: string;
  shared_with: string[];
  local_file_path?: string | null;
  youtube_url?: string | null;
  visibility: Visibility;
  is_favorite: boolean;
  last_sung_at?: string | null;
  sing_count: number;
  tags: string[];
  tonalis?: TonalisAnalysis | null;
  lowest_note?: string | null;
  chest_max_note?: string | null;
  falsetto_max_note?: string | null;
  /** Semitones of the backing track against the original key, −6..+6. */
  oke_key_offset?: number | null;
  /** UTC "YYYY-MM-DDTHH:MM:SSZ". */
  created_at: string;
  updated_at: string;
}

/** The fields that adding and updating share; each is left out unless given. */
interface SongFields {
  genre?: Genre;
  era?: Era;
  release_year?: number;
  lyrics_url?: string;
  memo?: string;
  credit?: string;
  shared_with?: string[];
  local_file_path?: string;
  youtube_url?: string;
  visibility?: Visibility;
  is_favorite?: boolean;
  tags?: string[];
  lowest_note?: string;
  chest_max_note?: string;
  falsetto_max_note?: string;
  oke_key_offset?: number;
}

export interface AddSongPayload extends SongFields {
  title: string;
  artist: string;
}

/** A patch: only the keys given change; an empty text clears, `release_year` 0 clears. */
export interface UpdateSongPayload extends SongFields {
  title?: string;
  artist?: string;
  /** null clears the stored analysis. */
  tonalis?: TonalisAnalysis | null;
}

export interface MelodexFilterPayload {
  genre?: Genre;
  era?: Era;
  keyword?: string;
  sort_by?: SortField;
  sort_asc?: boolean;
  favorites_only?: boolean;
  tags_any?: string[];
}

export interface GenreCount {
  genre: Genre;
  label: string;
  count: number;
}

export interface MelodexStats {
  total_songs: number;
  genre_counts: GenreCount[];
}

/** The private fields of a song of an online account, kept on this computer. */
export interface LocalSongDetail {
  song_client_id: string;
  lyrics_url: string | null;
  youtube_url: string | null;
  local_file_path: string | null;
  memo: string;
  credit: string;
  release_year: number | null;
  last_sung_at: string | null;
  sing_count: number;
  tags: string[];
  tonalis: TonalisAnalysis | null;
  lowest_note: string | null;
  chest_max_note: string | null;
  falsetto_max_note: string | null;
  oke_key_offset: number | null;
}

/** A Google sign-in or refresh; `access_token_expires_at` in milliseconds since 1970. */
export interface GoogleAccount {
  id: string;
  email: string;
  name: string;
  picture: string;
  id_token: string;
  access_token: string;
  access_token_expires_at?: number;
  granted_scopes?: string[];
  refresh_token?: string;
}

export interface DiscordAccount {
  id: string;
  username: string;
  global_name: string | null;
  avatar: string | null;
  access_token: string;
}

/** The online settings the page may know; ids and secrets stay in the core. */
export interface OnlineSettings {
  web_service_url: string;
  /** Where the public pages live; the web service's address when no site of its own is set. */
  public_site_url?: string;
  /** The social network under which a profile's X link lives. */
  x_site_url?: string;
  /** The maker's terms-of-service and privacy-policy pages; empty when not set. */
  terms_url?: string;
  privacy_url?: string;
  youtube_api_url: string;
  google_ready: boolean;
  discord_ready: boolean;
}

export interface XAccount {
  x_user_id: string;
  x_username: string;
  x_display_name: string;
  x_profile_image_url: string | null;
  verified: boolean;
  linked_at: string;
}

export interface YouTubeChannel {
  channel_id: string;
  channel_name: string;
  channel_url: string | null;
  linked_at: string;
}

/** A community profile; `public_id` only for an account of the web service. */
export interface UserProfile {
  user_id: string;
  display_name: string;
  avatar?: string;
  bio?: string;
  x_account?: XAccount | null;
  youtube_channel?: YouTubeChannel | null;
  profile_image_url?: string | null;
  created_at?: string;
  updated_at?: string;
  public_id?: string;
}

export type FriendStatus = "accepted" | "pending_sent" | "pending_received";

/** A friend or a request; the service's ids only in remote mode. */
export interface FriendRelation {
  friend_user_id: string;
  friend_display_name: string;
  friend_avatar: string;
  status: FriendStatus;
  created_at: string;
  updated_at: string;
  friend_public_id?: string;
  request_public_id?: string;
}
