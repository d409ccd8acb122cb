// Written by vantor-commands-ts from the core's declarations of commands, enumerations and
// records (app/commands/table.hpp, enumerations.hpp, record_table.hpp). Do not edit: change the
// declaration and run
//     build/release/bin/vantor-commands-ts --write frontend/src/shared/ipc
// It imports nothing, so that whatever calls the core may name these types.

/** The name of every command the core answers. */
export type CommandName =
  | "log_frontend"
  | "open_external_url"
  | "save_report_image"
  | "collect_system_info"
  | "get_app_state"
  | "page_start"
  | "get_shortcut_bindings"
  | "save_shortcut_bindings"
  | "stored_files_set_aside"
  | "log_file_problem"
  | "list_audio_apis"
  | "get_audio_devices"
  | "get_audio_devices_for_api"
  | "get_device_default_config"
  | "get_device_actual_latency_ms"
  | "get_effective_audio_config"
  | "get_audio_session_stats"
  | "reset_audio_session_stats"
  | "check_ndi_runtime"
  | "device_has_vendor_panel"
  | "open_device_properties"
  | "open_sound_control_panel"
  | "yt_bridge_start"
  | "yt_bridge_stop"
  | "yt_bridge_port"
  | "yt_bridge_state"
  | "yt_webview_eval"
  | "start_audio"
  | "stop_audio"
  | "poll_all"
  | "get_audio_levels"
  | "get_loudness"
  | "set_channel_volume"
  | "get_channel_volumes"
  | "set_channel_mute"
  | "get_gate_status"
  | "set_gate_config"
  | "toggle_gate_lock"
  | "get_rehearsal_mode"
  | "set_rehearsal_mode"
  | "get_monitor_vocal"
  | "set_monitor_vocal"
  | "set_send_active"
  | "fx_send_get_level"
  | "fx_send_set_level"
  | "fx_send2_get_level"
  | "fx_send2_set_level"
  | "fx_send1_is_pre_insert"
  | "fx_send1_set_pre_insert"
  | "fx_send2_is_pre_insert"
  | "fx_send2_set_pre_insert"
  | "set_bgm_route_to_oke"
  | "get_oke_pitch_semitones"
  | "set_oke_pitch_semitones"
  | "get_oke_pitch_method"
  | "set_oke_pitch_method"
  | "master_limiter_get_state"
  | "master_limiter_set_enabled"
  | "master_limiter_set_ceiling"
  | "master_limiter_set_threshold"
  | "bgm_load"
  | "bgm_play"
  | "bgm_pause"
  | "bgm_stop"
  | "bgm_seek"
  | "bgm_seek_ratio"
  | "bgm_set_loop"
  | "bgm_set_volume"
  | "bgm_status"
  | "list_audio_files_in_folder"
  | "collabo_find_bridges"
  | "collabo_load_bridge"
  | "collabo_unload"
  | "collabo_get_state"
  | "collabo_set_enabled"
  | "collabo_set_member"
  | "collabo_set_send"
  | "collabo_launch_syncroom"
  | "vcomp_add_to_chain"
  | "vcomp_remove_from_chain"
  | "vcomp_in_chain"
  | "vcomp_get_state"
  | "vcomp_set_params"
  | "tessel_eq_add_to_chain"
  | "tessel_eq_remove_from_chain"
  | "tessel_eq_in_chain"
  | "tessel_eq_get_state"
  | "tessel_eq_set_band"
  | "tessel_eq_set_global"
  | "tessel_eq_save_state"
  | "tessel_eq_list_presets"
  | "tessel_eq_load_preset"
  | "tessel_eq_save_preset"
  | "tessel_eq_delete_preset"
  | "quince_gate_add_to_chain"
  | "quince_gate_remove_from_chain"
  | "quince_gate_in_chain"
  | "quince_gate_get_state"
  | "quince_gate_set_params"
  | "quince_gate_start_learn"
  | "quince_gate_clear_profile"
  | "quince_gate_save_state"
  | "quince_gate_list_presets"
  | "quince_gate_load_preset"
  | "quince_gate_save_preset"
  | "quince_gate_delete_preset"
  | "velour_verb_add_to_send"
  | "velour_verb_remove_from_send"
  | "velour_verb_in_send"
  | "velour_verb_get_state"
  | "velour_verb_set_params"
  | "enhancer_add_to_chain"
  | "enhancer_remove_from_chain"
  | "enhancer_in_chain"
  | "enhancer_get_state"
  | "enhancer_set_params"
  | "pitch_tune_add_to_chain"
  | "pitch_tune_remove_from_chain"
  | "pitch_tune_in_chain"
  | "pitch_tune_get_state"
  | "pitch_tune_set_params"
  | "oke_norm_get_state"
  | "oke_norm_set_bypass"
  | "oke_norm_set_target_lufs"
  | "oke_norm_set_max_gain_db"
  | "oke_norm_set_speed"
  | "vocal_leveler_get_state"
  | "vocal_leveler_set_bypass"
  | "vocal_leveler_set_target_dbfs"
  | "vocal_leveler_set_max_boost_db"
  | "vocal_leveler_set_max_cut_db"
  | "vocal_leveler_set_speed"
  | "vocal_leveler_set_follow_oke"
  | "vocal_leveler_set_oke_offset_db"
  | "scan_vst3_plugins"
  | "test_all_plugins"
  | "add_vst3_plugin"
  | "remove_vst3_plugin"
  | "move_insert_plugin"
  | "set_plugin_bypass"
  | "get_effect_bypass"
  | "set_effect_bypass"
  | "get_effect_chain_status"
  | "get_effect_chain_info"
  | "open_plugin_editor"
  | "close_plugin_editor"
  | "add_send_plugin"
  | "remove_send_plugin"
  | "move_send_plugin"
  | "set_send_plugin_bypass"
  | "get_send_chain_status"
  | "get_send_chain_info"
  | "open_send_plugin_editor"
  | "close_send_plugin_editor"
  | "add_send2_plugin"
  | "remove_send2_plugin"
  | "move_send2_plugin"
  | "get_send2_chain_status"
  | "get_send2_chain_info"
  | "open_send2_plugin_editor"
  | "close_send2_plugin_editor"
  | "setlist_list"
  | "setlist_create"
  | "setlist_load"
  | "setlist_import"
  | "setlist_replaced_copies"
  | "setlist_delete"
  | "setlist_save"
  | "setlist_get_active"
  | "setlist_reset"
  | "setlist_next_song"
  | "setlist_prev_song"
  | "setlist_jump_to"
  | "setlist_add_entry"
  | "setlist_remove_entry"
  | "setlist_move_entry"
  | "setlist_set_entry_key_offset"
  | "setlist_export_file"
  | "setlist_import_file"
  | "melodex_import_to_setlist"
  | "load_session_snapshot"
  | "save_session_snapshot"
  | "melodex_list"
  | "melodex_search"
  | "melodex_get"
  | "melodex_add"
  | "melodex_update"
  | "melodex_delete"
  | "melodex_mark_sung"
  | "melodex_get_stats"
  | "melodex_clear_all"
  | "local_detail_load_all"
  | "local_detail_upsert"
  | "local_detail_delete"
  | "overlay_server_start"
  | "overlay_server_stop"
  | "overlay_server_status"
  | "overlay_list_templates"
  | "overlay_get_template"
  | "overlay_set_template"
  | "overlay_get_url"
  | "overlay_get_theme"
  | "overlay_set_theme"
  | "overlay_set_preferred_port"
  | "tonalis_analyze_file"
  | "tonalis_capture_start"
  | "tonalis_capture_status"
  | "tonalis_capture_cancel"
  | "tonalis_capture_finish"
  | "online_settings"
  | "google_auth_start"
  | "google_token_refresh"
  | "discord_auth_start"
  | "sign_in_cancel"
  | "auth_refresh_token_save"
  | "auth_refresh_token_load"
  | "auth_refresh_token_clear"
  | "youtube_link_save"
  | "youtube_link_load"
  | "youtube_link_clear"
  | "community_get_profile"
  | "community_create_profile"
  | "community_update_profile"
  | "community_rename_handle"
  | "community_check_id_available"
  | "community_link_x_account"
  | "community_unlink_x_account"
  | "community_link_youtube"
  | "community_unlink_youtube"
  | "community_search_users"
  | "community_list_friends"
  | "community_send_friend_request"
  | "community_accept_friend"
  | "community_remove_friend"
  | "account_token_save"
  | "account_token_load"
  | "account_token_remove"
  | "account_tokens_clear";

export type AudioApi = "wasapi_shared" | "wasapi_exclusive" | "asio";

export const ALL_GENRES = [
  "jpop",
  "anisong",
  "vocaloid",
  "western",
  "kpop",
  "enka",
  "game",
  "other",
] as const;
export type Genre = (typeof ALL_GENRES)[number];

export const ALL_ERAS = ["before2000", "2000s", "2010s", "2020s", "unknown"] as const;
export type Era = (typeof ALL_ERAS)[number];

export const ALL_VISIBILITIES = ["public", "friends_only", "private"] as const;
export type Visibility = (typeof ALL_VISIBILITIES)[number];

export type SortField =
  "title" | "artist" | "created_at" | "updated_at" | "is_favorite" | "last_sung_at" | "sing_count";

export type GateState = "Idle" | "Playing" | "Break" | "Locked";

export const ALL_CHANNELS = ["vocal", "karaoke", "bgm", "master"] as const;
export type Channel = (typeof ALL_CHANNELS)[number];

export type ShortcutAction =
  | "NextSong"
  | "PrevSong"
  | "BreakLock"
  | "BgmToggle"
  | "MuteAll"
  | "VolumeUp"
  | "VolumeDown"
  | "RehearsalToggle";

export type PluginFormat = "Vst3" | "Vst2";

export type BgmPlayback = "Playing" | "Paused" | "Stopped";

export type FriendStatus = "accepted" | "pending_sent" | "pending_received";

/** Linear RMS and peak of the four buses, 0 for silence. */
export type AudioLevels = {
  vocal_rms: number;
  vocal_peak: number;
  karaoke_rms: number;
  karaoke_peak: number;
  bgm_rms: number;
  bgm_peak: number;
  master_rms: number;
  master_peak: number;
};

/** LUFS and dBTP, null until measured; lra in LU. */
export type LoudnessReadings = {
  momentary: number | null;
  short_term: number | null;
  integrated: number | null;
  true_peak: number | null;
  lra: number;
};

/** Which of the gate's five guards hold it now. */
export type GateLayers = {
  l1_break_guard: boolean;
  l2_remaining_guard: boolean;
  l3_phrase_guard: boolean;
  l4_manual_lock: boolean;
  l5_auto_timeout: boolean;
};

/** The gate's state, its guards, and how long it has been silent or locked (s). */
export type GateStatus = {
  state: GateState;
  active_layers: GateLayers;
  silence_duration_sec: number;
  lock_duration_sec: number;
  smoothed_energy: number;
};

/** One reply of the meter poll. */
export type MetersSnapshot = {
  levels: AudioLevels;
  gate: GateStatus;
  loudness: LoudnessReadings;
  bgm: BgmState;
  yt: YtPlayerState | null;
};

/** The four faders as the mixer holds them, linear gains 0 to 1. */
export type ChannelVolumes = {
  vocal: number;
  karaoke: number;
  bgm: number;
  master: number;
};

/** The master limiter; ceiling and threshold are linear gains, gr_db the last block's reduction. */
export type LimiterState = {
  enabled: boolean;
  ceiling: number;
  threshold: number;
  gr_db: number;
};

/** The monitor device asked for, the one opened, and why they differ. */
export type MonitorResolution = {
  requested: string | null;
  actual: string | null;
  mode: string;
  fell_back: boolean;
  reason: string | null;
};

/** What became of the ASIO driver asked for. */
export type AsioStatus = {
  attempted: boolean;
  active: boolean;
  fell_back: boolean;
  driver_name: string | null;
  available_drivers: string[];
  input_format: string | null;
  output_format: string | null;
  format_supported: boolean;
  sample_rate: number;
  buffer_size: number;
  input_channels: number;
  output_channels: number;
  fail_reason: string | null;
};

/** The virtual cable's stream: its device, whether it plays, and why not. */
export type CableStatus = {
  device: string | null;
  open: boolean;
  lost: boolean;
  error: string | null;
  made: boolean;
};

/** The microphone: the device waited for while it is away. */
export type InputStatus = {
  device: string | null;
  lost: boolean;
};

/** The session's counters and what became of the devices asked for. */
export type AudioDiagnostics = {
  vb_cable_underrun: number;
  vb_cable_overflow: number;
  vb_cable_drift_corrections: number;
  monitor_vocal_overflow: number;
  main_input_underrun: number;
  yt_ring_underrun: number;
  yt_ring_overflow: number;
  yt_active_callbacks: number;
  audio_api_fell_back: boolean;
  stream_error: boolean;
  plugins_auto_bypassed: number;
  monitor: MonitorResolution;
  asio: AsioStatus;
  cable: CableStatus;
  input: InputStatus;
};

/** The configuration in effect; the device names are those of the running streams. */
export type EffectiveAudioConfig = {
  running: boolean;
  audio_api: AudioApi;
  sample_rate: number;
  buffer_size: number;
  arrangement: string;
  input_device: string | null;
  output_device: string | null;
  monitor_device: string | null;
  obs_route: string;
  exclusive_input: boolean;
  exclusive_output: boolean;
  ndi_source_name: string;
};

/** One device as an audio API lists it. */
export type AudioDeviceInfo = {
  name: string;
  is_input: boolean;
  is_output: boolean;
  is_default: boolean;
  is_vb_cable: boolean;
  is_virtual: boolean;
  max_channels: number;
  sample_rates: number[];
  default_sample_rate: number;
  interface_id: string;
};

/** The devices that one API offers; `error` says why the list is empty, when it is. */
export type DeviceList = {
  api: AudioApi;
  inputs: AudioDeviceInfo[];
  outputs: AudioDeviceInfo[];
  default_input: string | null;
  default_output: string | null;
  error: string | null;
};

/** The buffer sizes a device allows, in frames. */
export type BufferSizeRange = {
  min: number;
  max: number;
};

/** A device's own defaults; the range is null when the device gives none. */
export type DeviceConfig = {
  name: string;
  sample_rate: number;
  channels: number;
  buffer_size_default: BufferSizeRange | null;
  preferred_buffer_frames: number;
};

/** The backing track's loudness normaliser: its settings, and what it measures and applies now. */
export type OkeNormalizerState = {
  bypass: boolean;
  target_lufs: number;
  max_gain_db: number;
  speed: number;
  in_lufs: number;
  gain_db: number;
  out_lufs: number;
};

/** The vocal leveller: its settings, and what it measures and applies now. */
export type VocalLevelerState = {
  bypass: boolean;
  target_dbfs: number;
  max_boost_db: number;
  max_cut_db: number;
  speed: number;
  follow_oke: boolean;
  oke_offset_db: number;
  in_dbfs: number;
  gain_db: number;
  out_dbfs: number;
};

/** Whether the NDI runtime was found, where, and the folders its variables named. */
export type NdiRuntimeStatus = {
  available: boolean;
  path: string | null;
  variable: string | null;
  version: string | null;
  searched: string[];
};

/** One audio API and what serves it on this system. */
export type AudioApiInfo = {
  api: AudioApi;
  label: string;
  served_by: string;
  available: boolean;
};

/** Whether the player's sound is being captured, and how much (s). */
export type CaptureStatus = {
  capturing: boolean;
  seconds: number;
};

/** The devices and format asked for; each field left out takes the core's default. */
export type AudioConfigPayload = {
  input_device?: string | null;
  output_device?: string | null;
  monitor_device?: string | null;
  obs_route?: string | null;
  audio_api?: AudioApi | null;
  ndi_source_name?: string | null;
  exclusive_input?: boolean | null;
  exclusive_output?: boolean | null;
  sample_rate?: number | null;
  buffer_size?: number | null;
};

/** The break gate's timing (s) and energy thresholds, each required. */
export type GateConfig = {
  max_break_sec: number;
  remaining_threshold_sec: number;
  energy_threshold: number;
  energy_smoothing: number;
  max_lock_sec: number;
};

/** The compressor's settings and the last block's meters. */
export type VCompState = {
  threshold_db: number;
  ratio: number;
  attack_ms: number;
  release_ms: number;
  output_gain_db: number;
  bypass: boolean;
  release_manual: boolean;
  char_punchy: boolean;
  char_warm: boolean;
  input_peak: number;
  gr_db: number;
  output_peak: number;
  limiter_active: boolean;
};

/** One band of the equaliser; `filter_type` is "peak", "lowshelf", … "lowpass24". */
export type TesselEqBand = {
  freq: number;
  gain_db: number;
  q: number;
  filter_type: string;
  enabled: boolean;
};

/** The equaliser's six bands, its settings and the last block's meters. */
export type TesselEqState = {
  bands: TesselEqBand[];
  bypass: boolean;
  output_gain_db: number;
  auto_gain: boolean;
  auto_gain_db: number;
  input_peak: number;
  output_peak: number;
};

/** The equaliser's settings as a preset or its state file holds them. */
export type TesselEqPresetData = {
  bands: TesselEqBand[];
  output_gain_db: number;
  auto_gain: boolean;
};

/** A named preset of the equaliser. */
export type TesselEqPreset = {
  name: string;
  data: TesselEqPresetData;
};

/** The gate's settings, its learning, and per band (16) the centre in Hz and the levels in dB. */
export type QuinceGateState = {
  bypass: boolean;
  master_threshold_db: number;
  reduction_db: number;
  attack_ms: number;
  release_ms: number;
  sensitivity: number;
  noise_mode: string;
  optimize_mode: string;
  learn_active: boolean;
  learn_progress: number;
  has_profile: boolean;
  band_centers: number[];
  profile_db: number[];
  live_noise_db: number[];
  band_gr_db: number[];
  input_peak: number;
  output_peak: number;
  avg_gr_db: number;
};

/** The gate's settings and learned profile as a preset or its state file holds them. */
export type QuinceGatePresetData = {
  master_threshold_db: number;
  reduction_db: number;
  attack_ms: number;
  release_ms: number;
  sensitivity: number;
  noise_mode: string;
  optimize_mode: string;
  profile_db: number[];
  has_profile: boolean;
};

/** A named preset of the gate. */
export type QuinceGatePreset = {
  name: string;
  data: QuinceGatePresetData;
};

/** The reverb's mode, colour and settings, and the last block's meters. */
export type VelourVerbState = {
  mode: string;
  color: string;
  pre_delay_ms: number;
  size: number;
  decay: number;
  bass_freq: number;
  bass_mult: number;
  high_freq: number;
  high_mult: number;
  mod_depth: number;
  mod_rate: number;
  diffusion: number;
  attack: number;
  mix: number;
  bypass: boolean;
  input_peak: number;
  output_peak: number;
};

/** Pitch correction's settings and what it hears now (Hz, MIDI note). */
export type PitchTuneState = {
  bypass: boolean;
  key: number;
  scale: number;
  scale_mask: number;
  retune_ms: number;
  humanize: number;
  mix: number;
  engine: number;
  detected_hz: number;
  target_midi: number;
  voiced: boolean;
};

/** The enhancer's settings (dry, wet, compression in %) and meters. */
export type EnhancerState = {
  bypass: boolean;
  model: number;
  dry: number;
  wet: number;
  compression: number;
  output_gain_db: number;
  input_peak: number;
  output_peak: number;
  leveler_db: number;
};

/**
 * What a report says about the program, the system and the audio set-up; the rate in Hz and the
 * buffer in frames as last requested.
 */
export type SystemInfo = {
  app_version: string;
  os: string;
  os_version: string;
  arch: string;
  shell_version: string;
  audio_api: string;
  input_device: string | null;
  output_device: string | null;
  monitor_device: string | null;
  sample_rate: number;
  buffer_size: number;
  is_running: boolean;
  is_rehearsal: boolean;
  locale_hint: null;
};

/** A short summary of the engine and the overlay server; no port while it is stopped. */
export type AppState = {
  version: string;
  is_rehearsal: boolean;
  audio_engine_ready: boolean;
  overlay_running: boolean;
  overlay_port: number | null;
};

/** One stored key binding; the accelerator is kept as typed and never checked. */
export type ShortcutBinding = {
  action: ShortcutAction;
  accelerator: string;
  enabled: boolean;
};

/**
 * The online settings the page may know. The public site is the web service's address when it has
 * none of its own; the terms and privacy pages are empty when not set.
 */
export type OnlineSettings = {
  web_service_url: string;
  public_site_url?: string;
  x_site_url?: string;
  terms_url?: string;
  privacy_url?: string;
  youtube_api_url: string;
  google_ready: boolean;
  discord_ready: boolean;
};

/** The overlay server; `port` and `url` are null while it is stopped. */
export type OverlayServerStatus = {
  running: boolean;
  port: number | null;
  template: string;
  url: string | null;
};

/**
 * The overlay pages' look, numbers held to their limits: outline in px (0..6), glow 0..3,
 * bg_opacity, scale and sung_scale in %; `sung_max_visible` 0 shows every played row.
 */
export type OverlayTheme = {
  preset: string;
  accent: string;
  font: string;
  outline: number;
  glow: number;
  animation: string;
  bg_opacity: number;
  scale: number;
  uppercase: boolean;
  sung_color: string;
  sung_scale: number;
  sung_max_visible: number;
};

/**
 * One song row of a set list: the tempo in beats per minute, the key in semitones (-12..12), the
 * last "played" mark as UTC text.
 */
export type SetlistEntry = {
  id: string;
  title: string;
  artist: string;
  bgm_path: string | null;
  bgm_loop_in: number;
  bgm_loop_out: number;
  bgm_bpm: number;
  oke_path: string | null;
  key_offset: number;
  notes: string;
  played_at: string | null;
  is_played: boolean;
};

/** A set list with at most one current entry; `current_index` may point past the end. */
export type Setlist = {
  id: string;
  name: string;
  entries: SetlistEntry[];
  current_index: number | null;
  created_at: string;
  updated_at: string;
};

/** A stored set list as the list of them shows it. */
export type SetlistSummary = {
  id: string;
  name: string;
  entry_count: number;
  updated_at: string;
};

/** A new set-list entry; each field left out takes the core's default. */
export type AddEntryPayload = {
  title: string;
  artist: string;
  bgm_path?: string | null;
  key_offset?: number | null;
  notes?: string | null;
};

/**
 * One chain slot: a module path or "builtin:<id>", and the format text the chain info gave. A slot
 * of the send chain names its send (1 or 2), unless saved before it did.
 */
export type ChainPluginRef = {
  path: string;
  format: string;
  send?: number;
};

/** The four faders. */
export type FaderLevels = {
  vocal: number;
  karaoke: number;
  bgm: number;
  master: number;
};

/**
 * The session as last saved, at `timestamp` seconds since 1970; the send chain holds send 1's
 * slots, then send 2's.
 */
export type SessionSnapshot = {
  current_song_index: number;
  gate_state: string;
  fader_levels: FaderLevels;
  vst_preset: string | null;
  timestamp: number;
  generation: number;
  setlist_id: string | null;
  is_rehearsal: boolean;
  fx_always_on: boolean;
  send_level: number;
  send2_level: number;
  insert_chain: ChainPluginRef[];
  send_chain: ChainPluginRef[];
  monitor_vocal: boolean;
  send1_active: boolean;
  send2_active: boolean;
};

/**
 * The session as the page saves it; a field left out takes a fresh session's value (the monitor on,
 * the rest off, 0 or empty).
 */
export type SessionSnapshotPayload = {
  fader_vocal: number;
  fader_karaoke: number;
  fader_bgm: number;
  fader_master: number;
  is_rehearsal: boolean;
  fx_always_on?: boolean;
  setlist_id?: string | null;
  current_song_index?: number | null;
  send_level?: number;
  send2_level?: number;
  insert_chain?: ChainPluginRef[];
  send_chain?: ChainPluginRef[];
  monitor_vocal?: boolean;
  send1_active?: boolean;
  send2_active?: boolean;
};

/**
 * One plug-in the scan found: one audio class of a bundle, or the bundle as a whole; `path` is what
 * the add commands take, `category` "Effect", "Instrument" or "Audio Module".
 */
export type VstPluginInfo = {
  name: string;
  path: string;
  vendor: string;
  category: string;
  sub_categories: string;
  format: PluginFormat;
  has_dll: boolean;
};

/**
 * One slot of an effect chain, in chain order; `format` is "VST3", "VST2" or "Built-in", `path`
 * "builtin:" and the id of a built-in effect, absent when unknown; `held` true for a saved plug-in
 * not loaded because the program last ended inside it (bypassed, its place kept until it is removed
 * or added again), absent for every other slot.
 */
export type ChainSlotInfo = {
  index: number;
  format: string;
  name: string;
  bypassed: boolean;
  has_editor: boolean;
  is_vcomp: boolean;
  is_tessel_eq: boolean;
  is_quince_gate: boolean;
  is_pitch_tune: boolean;
  is_enhancer: boolean;
  path?: string;
  held?: boolean;
};

/** The remote-ensemble mixer: the bridge, the send levels, and seven member slots (gains 0..2). */
export type CollaboState = {
  loaded: boolean;
  enabled: boolean;
  bridge_name: string | null;
  bridge_path: string | null;
  out_bus_names: string[];
  member_count: number;
  send_vocal: number;
  send_oke: number;
  member_gain: number[];
  member_mute: boolean[];
  send_rms: number;
  member_rms: number[];
};

/**
 * What the YouTube audio bridge last heard from the player page: `state` is "stopped" while the
 * bridge is stopped and "" until the page reports; times in seconds; `logged_in` is null until the
 * page says whether the viewer is signed in.
 */
export type YtPlayerState = {
  state: string;
  current_time: number;
  duration: number;
  ad_showing: boolean;
  logged_in: boolean | null;
};

/**
 * The backing-music player: times in seconds (a length of 0 while unknown), the volume 0..1, and
 * the file name of the last track loaded.
 */
export type BgmState = {
  state: BgmPlayback;
  position_sec: number;
  duration_sec: number;
  volume: number;
  loop_enabled: boolean;
  track_name: string | null;
};

/**
 * A key, tempo and chord analysis, kept whole as stored: old engines, the web service and hand
 * edits may give any field any type.
 */
export type TonalisAnalysis = {
  music_key?: string | null;
  bpm?: number | null;
  [field: string]: unknown;
};

/** The fields that adding and updating a song share; each is left out unless given. */
export type SongFields = {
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
};

/**
 * One song of the library; `oke_key_offset` is the backing track's key against the original in
 * semitones (-6..6).
 */
export type SongEntry = {
  id: string;
  title: string;
  artist: string;
  genre: Genre;
  era: Era;
  release_year: number | null;
  lyrics_url: string | null;
  memo: string;
  credit: string;
  shared_with: string[];
  local_file_path: string | null;
  youtube_url: string | null;
  visibility: Visibility;
  is_favorite: boolean;
  last_sung_at: string | null;
  sing_count: number;
  tags: string[];
  tonalis: TonalisAnalysis | null;
  lowest_note: string | null;
  chest_max_note: string | null;
  falsetto_max_note: string | null;
  oke_key_offset: number | null;
  created_at: string;
  updated_at: string;
};

/** A new song; each field left out takes the library's default. */
export type AddSongPayload = SongFields & {
  title: string;
  artist: string;
};

/**
 * A patch: only the keys given change; an empty text clears, `release_year` 0 clears, a null
 * `tonalis` clears the stored analysis.
 */
export type UpdateSongPayload = SongFields & {
  title?: string;
  artist?: string;
  tonalis?: TonalisAnalysis | null;
};

/** Which songs to list, and in what order. */
export type MelodexFilterPayload = {
  genre?: Genre;
  era?: Era;
  keyword?: string;
  sort_by?: SortField;
  sort_asc?: boolean;
  favorites_only?: boolean;
  tags_any?: string[];
};

/** How many songs of one genre. */
export type GenreCount = {
  genre: Genre;
  label: string;
  count: number;
};

/** The library's size, genre by genre. */
export type MelodexStats = {
  total_songs: number;
  genre_counts: GenreCount[];
};

/** The private fields of a song of an online account, kept on this computer. */
export type LocalSongDetail = {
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
};

/** A Google sign-in or renewal; the access token's expiry in ms since 1970. */
export type GoogleAccount = {
  id: string;
  email: string;
  name: string;
  picture: string;
  id_token: string;
  access_token: string;
  access_token_expires_at?: number;
  granted_scopes?: string[];
  refresh_token?: string;
};

/** A Discord sign-in. */
export type DiscordAccount = {
  id: string;
  username: string;
  global_name: string | null;
  avatar: string | null;
  access_token: string;
};

/** The X account shown on a profile. */
export type XAccount = {
  x_user_id: string;
  x_username: string;
  x_display_name: string;
  x_profile_image_url: string | null;
  verified: boolean;
  linked_at: string;
};

/** The YouTube channel shown on a profile. */
export type YouTubeChannel = {
  channel_id: string;
  channel_name: string;
  channel_url: string | null;
  linked_at: string;
};

/** A community profile; `public_id` only for an account of the web service. */
export type UserProfile = {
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
};

/** A friend or a request; the service's ids only for an account of the web service. */
export type FriendRelation = {
  friend_user_id: string;
  friend_display_name: string;
  friend_avatar: string;
  status: FriendStatus;
  created_at: string;
  updated_at: string;
  friend_public_id?: string;
  request_public_id?: string;
};

/** A new own profile. */
export type CreateProfilePayload = {
  user_id: string;
  display_name: string;
};

/** A patch of the own profile: only the fields given change. */
export type UpdateProfilePayload = {
  display_name?: string | null;
  avatar?: string | null;
  bio?: string | null;
  profile_image_url?: string | null;
};

/** The X account to show on the own profile. */
export type LinkXAccountPayload = {
  x_user_id: string;
  x_username: string;
  x_display_name: string;
  x_profile_image_url?: string | null;
};

/** The YouTube channel to show on the own profile. */
export type LinkYouTubePayload = {
  channel_id: string;
  channel_name: string;
  channel_url?: string | null;
};

/** The user asked to be a friend, as the page shows them. */
export type SendFriendRequestPayload = {
  target_user_id: string;
  target_display_name: string;
  target_avatar: string;
};
