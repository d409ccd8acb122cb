/*
 * Builds one table of record descriptions at compile time, each row holding a name, a sentence and
 * its fields written as "name: type" with semicolons between. The rows stand in one array per
 * subject, and `joined` copies those arrays end to end into `kRecords`. A question mark after a
 * field's name marks a key that may be absent, as in "path?: text"; one after the type marks a
 * value that may be null, as in "true_peak: f64?", and in several payloads also a field that may
 * be left out. Rows refer to each other by name inside the text, so renaming a record means
 * changing those texts too.
 */
#pragma once
/// The records that commands answer, field by field. The page's types for them are written from
/// these rows, and the record tests build each one and hold its JSON to its row, so that a field
/// added to a record and not here fails a test instead of reaching the page untyped.

#include <algorithm>
#include <array>

#include "commands/notation.hpp"

namespace vantor::commands {
namespace rows {

// clang-format off
inline constexpr std::array kAudioRecords = {
    notation::record("AudioLevels", "Linear RMS and peak of the four buses, 0 for silence.",
                     "vocal_rms: f32; vocal_peak: f32; karaoke_rms: f32; karaoke_peak: f32; "
                     "bgm_rms: f32; bgm_peak: f32; master_rms: f32; master_peak: f32"),
    notation::record("LoudnessReadings", "LUFS and dBTP, null until measured; lra in LU.",
                     "momentary: f64?; short_term: f64?; integrated: f64?; true_peak: f64?; lra: f64"),
    notation::record("GateLayers", "Which of the gate's five guards hold it now.",
                     "l1_break_guard: bool; l2_remaining_guard: bool; l3_phrase_guard: bool; "
                     "l4_manual_lock: bool; l5_auto_timeout: bool"),
    notation::record("GateStatus", "The gate's state, its guards, and how long it has been silent or locked (s).",
                     "state: GateState; active_layers: GateLayers; silence_duration_sec: f64; "
                     "lock_duration_sec: f64; smoothed_energy: f64"),
    notation::record("MetersSnapshot", "One reply of the meter poll.",
                     "levels: AudioLevels; gate: GateStatus; loudness: LoudnessReadings; bgm: BgmState; "
                     "yt: YtPlayerState?"),
    notation::record("ChannelVolumes", "The four faders as the mixer holds them, linear gains 0 to 1.",
                     "vocal: f32; karaoke: f32; bgm: f32; master: f32"),
    notation::record("LimiterState",
                     "The master limiter; ceiling and threshold are linear gains, gr_db the last block's reduction.",
                     "enabled: bool; ceiling: f32; threshold: f32; gr_db: f32"),
    notation::record("MonitorResolution", "The monitor device asked for, the one opened, and why they differ.",
                     "requested: text?; actual: text?; mode: text; fell_back: bool; reason: text?"),
    notation::record("AsioStatus", "What became of the ASIO driver asked for.",
                     "attempted: bool; active: bool; fell_back: bool; driver_name: text?; "
                     "available_drivers: list of text; input_format: text?; output_format: text?; "
                     "format_supported: bool; sample_rate: u32; buffer_size: u32; input_channels: u32; "
                     "output_channels: u32; fail_reason: text?"),
    notation::record("CableStatus", "The virtual cable's stream: its device, whether it plays, and why not.",
                     "device: text?; open: bool; lost: bool; error: text?; made: bool"),
    notation::record("InputStatus", "The microphone: the device waited for while it is away.",
                     "device: text?; lost: bool"),
    notation::record("AudioDiagnostics", "The session's counters and what became of the devices asked for.",
                     "vb_cable_underrun: u32; vb_cable_overflow: u32; vb_cable_drift_corrections: u32; "
                     "monitor_vocal_overflow: u32; main_input_underrun: u32; yt_ring_underrun: u32; "
                     "yt_ring_overflow: u32; yt_active_callbacks: u32; audio_api_fell_back: bool; "
                     "stream_error: bool; plugins_auto_bypassed: u32; monitor: MonitorResolution; "
                     "asio: AsioStatus; cable: CableStatus; input: InputStatus"),
    notation::record("EffectiveAudioConfig",
                     "The configuration in effect; the device names are those of the running streams.",
                     "running: bool; audio_api: AudioApi; sample_rate: u32; buffer_size: u32; arrangement: text; "
                     "input_device: text?; output_device: text?; monitor_device: text?; obs_route: text; "
                     "exclusive_input: bool; exclusive_output: bool; ndi_source_name: text"),
    notation::record("AudioDeviceInfo", "One device as an audio API lists it.",
                     "name: text; is_input: bool; is_output: bool; is_default: bool; is_vb_cable: bool; is_virtual: bool; "
                     "max_channels: u32; sample_rates: list of u32; default_sample_rate: u32; interface_id: text"),
    notation::record("DeviceList", "The devices that one API offers; `error` says why the list is empty, when it is.",
                     "api: AudioApi; inputs: list of AudioDeviceInfo; outputs: list of AudioDeviceInfo; "
                     "default_input: text?; default_output: text?; error: text?"),
    notation::record("BufferSizeRange", "The buffer sizes a device allows, in frames.", "min: u32; max: u32"),
    notation::record("DeviceConfig", "A device's own defaults; the range is null when the device gives none.",
                     "name: text; sample_rate: u32; channels: u32; buffer_size_default: BufferSizeRange?; "
                     "preferred_buffer_frames: u32"),
    notation::record("OkeNormalizerState",
                     "The backing track's loudness normaliser: its settings, and what it measures and applies now.",
                     "bypass: bool; target_lufs: f32; max_gain_db: f32; speed: f32; in_lufs: f32; gain_db: f32; "
                     "out_lufs: f32"),
    notation::record("VocalLevelerState",
                     "The vocal leveller: its settings, and what it measures and applies now.",
                     "bypass: bool; target_dbfs: f32; max_boost_db: f32; max_cut_db: f32; speed: f32; "
                     "follow_oke: bool; oke_offset_db: f32; in_dbfs: f32; gain_db: f32; out_dbfs: f32"),
    notation::record("NdiRuntimeStatus",
                     "Whether the NDI runtime was found, where, and the folders its variables named.",
                     "available: bool; path: text?; variable: text?; version: text?; searched: list of text"),
    notation::record("AudioApiInfo", "One audio API and what serves it on this system.",
                     "api: AudioApi; label: text; served_by: text; available: bool"),
    notation::record("CaptureStatus", "Whether the player's sound is being captured, and how much (s).",
                     "capturing: bool; seconds: f32"),
    notation::payload("AudioConfigPayload",
                      "The devices and format asked for; each field left out takes the core's default.",
                      "input_device: text?; output_device: text?; monitor_device: text?; obs_route: text?; "
                      "audio_api: AudioApi?; ndi_source_name: text?; exclusive_input: bool?; "
                      "exclusive_output: bool?; sample_rate: u32?; buffer_size: u32?"),
    notation::payload("GateConfig", "The break gate's timing (s) and energy thresholds, each required.",
                      "max_break_sec: f32; remaining_threshold_sec: f32; energy_threshold: f32; "
                      "energy_smoothing: f32; max_lock_sec: f32"),
};

/// The built-in effects' states as their panels poll them, and the presets of those that keep
/// files (a preset as its file holds it). Gains and thresholds in dB, times in ms, peaks linear.
inline constexpr std::array kEffectRecords = {
    notation::record("VCompState", "The compressor's settings and the last block's meters.",
                     "threshold_db: f32; ratio: f32; attack_ms: f32; release_ms: f32; output_gain_db: f32; "
                     "bypass: bool; release_manual: bool; char_punchy: bool; char_warm: bool; input_peak: f32; "
                     "gr_db: f32; output_peak: f32; limiter_active: bool"),
    notation::record("TesselEqBand",
                     "One band of the equaliser; `filter_type` is \"peak\", \"lowshelf\", … \"lowpass24\".",
                     "freq: f32; gain_db: f32; q: f32; filter_type: text; enabled: bool"),
    notation::record("TesselEqState", "The equaliser's six bands, its settings and the last block's meters.",
                     "bands: list of TesselEqBand; bypass: bool; output_gain_db: f32; auto_gain: bool; "
                     "auto_gain_db: f32; input_peak: f32; output_peak: f32"),
    notation::record("TesselEqPresetData", "The equaliser's settings as a preset or its state file holds them.",
                     "bands: list of TesselEqBand; output_gain_db: f32; auto_gain: bool"),
    notation::record("TesselEqPreset", "A named preset of the equaliser.", "name: text; data: TesselEqPresetData"),
    notation::record("QuinceGateState",
                     "The gate's settings, its learning, and per band (16) the centre in Hz and the levels in dB.",
                     "bypass: bool; master_threshold_db: f32; reduction_db: f32; attack_ms: f32; release_ms: f32; "
                     "sensitivity: f32; noise_mode: text; optimize_mode: text; learn_active: bool; "
                     "learn_progress: f32; has_profile: bool; band_centers: list of f32; profile_db: list of f32; "
                     "live_noise_db: list of f32; band_gr_db: list of f32; input_peak: f32; output_peak: f32; "
                     "avg_gr_db: f32"),
    notation::record("QuinceGatePresetData",
                     "The gate's settings and learned profile as a preset or its state file holds them.",
                     "master_threshold_db: f32; reduction_db: f32; attack_ms: f32; release_ms: f32; "
                     "sensitivity: f32; noise_mode: text; optimize_mode: text; profile_db: list of f32; "
                     "has_profile: bool"),
    notation::record("QuinceGatePreset", "A named preset of the gate.", "name: text; data: QuinceGatePresetData"),
    notation::record("VelourVerbState", "The reverb's mode, colour and settings, and the last block's meters.",
                     "mode: text; color: text; pre_delay_ms: f32; size: f32; decay: f32; bass_freq: f32; "
                     "bass_mult: f32; high_freq: f32; high_mult: f32; mod_depth: f32; mod_rate: f32; "
                     "diffusion: f32; attack: f32; mix: f32; bypass: bool; input_peak: f32; output_peak: f32"),
    notation::record("PitchTuneState", "Pitch correction's settings and what it hears now (Hz, MIDI note).",
                     "bypass: bool; key: u32; scale: u32; scale_mask: u32; retune_ms: f32; humanize: f32; mix: f32; "
                     "engine: u32; detected_hz: f32; target_midi: f32; voiced: bool"),
    notation::record("EnhancerState", "The enhancer's settings (dry, wet, compression in %) and meters.",
                     "bypass: bool; model: u32; dry: f32; wet: f32; compression: f32; output_gain_db: f32; "
                     "input_peak: f32; output_peak: f32; leveler_db: f32"),
};

/// The program and its frame: what a report and the header show, the key bindings, and the online
/// settings the page may know (ids and secrets stay in the core).
inline constexpr std::array kFrameRecords = {
    notation::record("SystemInfo",
                     "What a report says about the program, the system and the audio set-up; the rate in Hz "
                     "and the buffer in frames as last requested.",
                     "app_version: text; os: text; os_version: text; arch: text; shell_version: text; "
                     "audio_api: text; input_device: text?; output_device: text?; monitor_device: text?; "
                     "sample_rate: u32; buffer_size: u32; is_running: bool; is_rehearsal: bool; locale_hint: null"),
    notation::record("AppState", "A short summary of the engine and the overlay server; no port while it is stopped.",
                     "version: text; is_rehearsal: bool; audio_engine_ready: bool; overlay_running: bool; "
                     "overlay_port: u16?"),
    notation::record("ShortcutBinding", "One stored key binding; the accelerator is kept as typed and never checked.",
                     "action: ShortcutAction; accelerator: text; enabled: bool"),
    notation::record("OnlineSettings",
                     "The online settings the page may know. The public site is the web service's address "
                     "when it has none of its own; the terms and privacy pages are empty when not set.",
                     "web_service_url: text; public_site_url?: text; x_site_url?: text; terms_url?: text; "
                     "privacy_url?: text; youtube_api_url: text; google_ready: bool; discord_ready: bool"),
    notation::record("OverlayServerStatus", "The overlay server; `port` and `url` are null while it is stopped.",
                     "running: bool; port: u16?; template: text; url: text?"),
    notation::record("OverlayTheme",
                     "The overlay pages' look, numbers held to their limits: outline in px (0..6), glow 0..3, "
                     "bg_opacity, scale and sung_scale in %; `sung_max_visible` 0 shows every played row.",
                     "preset: text; accent: text; font: text; outline: u16; glow: u16; animation: text; "
                     "bg_opacity: u16; scale: u16; uppercase: bool; sung_color: text; sung_scale: u16; "
                     "sung_max_visible: u16"),
};

/// Set lists and the session snapshot, as their files hold them. Fader levels are linear gains
/// (0 silence, 1 unity); send levels 0..1.
inline constexpr std::array kSessionRecords = {
    notation::record("SetlistEntry",
                     "One song row of a set list: the tempo in beats per minute, the key in semitones (-12..12), "
                     "the last \"played\" mark as UTC text.",
                     "id: text; title: text; artist: text; bgm_path: text?; bgm_loop_in: f64; bgm_loop_out: f64; "
                     "bgm_bpm: f64; oke_path: text?; key_offset: i8; notes: text; played_at: text?; is_played: bool"),
    notation::record("Setlist", "A set list with at most one current entry; `current_index` may point past the end.",
                     "id: text; name: text; entries: list of SetlistEntry; current_index: u64?; created_at: text; "
                     "updated_at: text"),
    notation::record("SetlistSummary", "A stored set list as the list of them shows it.",
                     "id: text; name: text; entry_count: u64; updated_at: text"),
    notation::payload("AddEntryPayload", "A new set-list entry; each field left out takes the core's default.",
                      "title: text; artist: text; bgm_path: text?; key_offset: i8?; notes: text?"),
    notation::record("ChainPluginRef",
                     "One chain slot: a module path or \"builtin:<id>\", and the format text the chain info gave. "
                     "A slot of the send chain names its send (1 or 2), unless saved before it did.",
                     "path: text; format: text; send?: u32"),
    notation::record("FaderLevels", "The four faders.", "vocal: f32; karaoke: f32; bgm: f32; master: f32"),
    notation::record("SessionSnapshot",
                     "The session as last saved, at `timestamp` seconds since 1970; the send chain holds send 1's "
                     "slots, then send 2's.",
                     "current_song_index: u64; gate_state: text; fader_levels: FaderLevels; vst_preset: text?; "
                     "timestamp: u64; generation: u32; setlist_id: text?; is_rehearsal: bool; fx_always_on: bool; "
                     "send_level: f32; send2_level: f32; insert_chain: list of ChainPluginRef; "
                     "send_chain: list of ChainPluginRef; monitor_vocal: bool; send1_active: bool; send2_active: bool"),
    notation::payload("SessionSnapshotPayload",
                      "The session as the page saves it; a field left out takes a fresh session's value (the monitor on, "
                      "the rest off, 0 or empty).",
                      "fader_vocal: f32; fader_karaoke: f32; fader_bgm: f32; fader_master: f32; is_rehearsal: bool; "
                      "fx_always_on?: bool; setlist_id: text?; current_song_index: u64?; send_level?: f32; "
                      "send2_level?: f32; insert_chain?: list of ChainPluginRef; send_chain?: list of ChainPluginRef; "
                      "monitor_vocal?: bool; send1_active?: bool; send2_active?: bool"),
};

/// Plug-ins, the players and the remote ensemble. Gains are linear.
inline constexpr std::array kPlayerRecords = {
    notation::record("VstPluginInfo",
                     "One plug-in the scan found: one audio class of a bundle, or the bundle as a whole; `path` "
                     "is what the add commands take, `category` \"Effect\", \"Instrument\" or \"Audio Module\".",
                     "name: text; path: text; vendor: text; category: text; sub_categories: text; "
                     "format: PluginFormat; has_dll: bool"),
    notation::record("ChainSlotInfo",
                     "One slot of an effect chain, in chain order; `format` is \"VST3\", \"VST2\" or \"Built-in\", "
                     "`path` \"builtin:\" and the id of a built-in effect, absent when unknown; `held` true for a "
                     "saved plug-in not loaded because the program last ended inside it (bypassed, its place kept "
                     "until it is removed or added again), absent for every other slot.",
                     "index: u32; format: text; name: text; bypassed: bool; has_editor: bool; is_vcomp: bool; "
                     "is_tessel_eq: bool; is_quince_gate: bool; is_pitch_tune: bool; is_enhancer: bool; path?: text; "
                     "held?: bool"),
    notation::record("CollaboState",
                     "The remote-ensemble mixer: the bridge, the send levels, and seven member slots (gains 0..2).",
                     "loaded: bool; enabled: bool; bridge_name: text?; bridge_path: text?; out_bus_names: list of text; "
                     "member_count: u32; send_vocal: f32; send_oke: f32; member_gain: list of f32; "
                     "member_mute: list of bool; send_rms: f32; member_rms: list of f32"),
    notation::record("YtPlayerState",
                     "What the YouTube audio bridge last heard from the player page: `state` is \"stopped\" while "
                     "the bridge is stopped and \"\" until the page reports; times in seconds; `logged_in` is null "
                     "until the page says whether the viewer is signed in.",
                     "state: text; current_time: f64; duration: f64; ad_showing: bool; logged_in: bool?"),
    notation::record("BgmState",
                     "The backing-music player: times in seconds (a length of 0 while unknown), the volume 0..1, "
                     "and the file name of the last track loaded.",
                     "state: BgmPlayback; position_sec: f64; duration_sec: f64; volume: f32; loop_enabled: bool; "
                     "track_name: text?"),
};

/// The song library, kept on this computer. Times are UTC "YYYY-MM-DDTHH:MM:SSZ"; notes are
/// written as "A3", "C#4".
inline constexpr Record kSongFields = notation::payload(
    "SongFields", "The fields that adding and updating a song share; each is left out unless given.",
    "genre?: Genre; era?: Era; release_year?: u16; lyrics_url?: text; memo?: text; credit?: text; "
    "shared_with?: list of text; local_file_path?: text; youtube_url?: text; visibility?: Visibility; "
    "is_favorite?: bool; tags?: list of text; lowest_note?: text; chest_max_note?: text; "
    "falsetto_max_note?: text; oke_key_offset?: i8");

// `kSongFields` is a row of its own and is also handed to the add and update payloads, so a field
// added there reaches both. `SongEntry` and `LocalSongDetail` spell their fields out, because
// there the key is present and the value may be null: "release_year?: u16" in the payloads is
// "release_year: u16?" in the entry. A new song field may thus need adding in three places. In the
// update payload "tonalis?: TonalisAnalysis?" carries both marks and gives three cases: no key
// leaves the stored analysis alone, null clears it, and an object is a new one.
inline constexpr std::array kMelodexRecords = {
    notation::open_record("TonalisAnalysis",
                          "A key, tempo and chord analysis, kept whole as stored: old engines, the web service and "
                          "hand edits may give any field any type.",
                          "music_key?: text?; bpm?: f64?"),
    kSongFields,
    notation::record("SongEntry",
                     "One song of the library; `oke_key_offset` is the backing track's key against the original "
                     "in semitones (-6..6).",
                     "id: text; title: text; artist: text; genre: Genre; era: Era; release_year: u16?; "
                     "lyrics_url: text?; memo: text; credit: text; shared_with: list of text; local_file_path: text?; "
                     "youtube_url: text?; visibility: Visibility; is_favorite: bool; last_sung_at: text?; "
                     "sing_count: u32; tags: list of text; tonalis: TonalisAnalysis?; lowest_note: text?; "
                     "chest_max_note: text?; falsetto_max_note: text?; oke_key_offset: i8?; created_at: text; "
                     "updated_at: text"),
    notation::payload("AddSongPayload", "A new song; each field left out takes the library's default.",
                      "title: text; artist: text", kSongFields),
    notation::payload("UpdateSongPayload",
                      "A patch: only the keys given change; an empty text clears, `release_year` 0 clears, a null "
                      "`tonalis` clears the stored analysis.",
                      "title?: text; artist?: text; tonalis?: TonalisAnalysis?", kSongFields),
    notation::payload("MelodexFilterPayload", "Which songs to list, and in what order.",
                      "genre?: Genre; era?: Era; keyword?: text; sort_by?: SortField; sort_asc?: bool; "
                      "favorites_only?: bool; tags_any?: list of text"),
    notation::record("GenreCount", "How many songs of one genre.", "genre: Genre; label: text; count: u32"),
    notation::record("MelodexStats", "The library's size, genre by genre.",
                     "total_songs: u32; genre_counts: list of GenreCount"),
    notation::record("LocalSongDetail", "The private fields of a song of an online account, kept on this computer.",
                     "song_client_id: text; lyrics_url: text?; youtube_url: text?; local_file_path: text?; memo: text; "
                     "credit: text; release_year: u16?; last_sung_at: text?; sing_count: u32; tags: list of text; "
                     "tonalis: TonalisAnalysis?; lowest_note: text?; chest_max_note: text?; falsetto_max_note: text?; "
                     "oke_key_offset: i8?"),
};

/// Accounts as a sign-in or a renewal gives them, and the community's own records.
inline constexpr std::array kAccountRecords = {
    notation::record("GoogleAccount", "A Google sign-in or renewal; the access token's expiry in ms since 1970.",
                     "id: text; email: text; name: text; picture: text; id_token: text; access_token: text; "
                     "access_token_expires_at?: i64; granted_scopes?: list of text; refresh_token?: text"),
    notation::record("DiscordAccount", "A Discord sign-in.",
                     "id: text; username: text; global_name: text?; avatar: text?; access_token: text"),
    notation::record("XAccount", "The X account shown on a profile.",
                     "x_user_id: text; x_username: text; x_display_name: text; x_profile_image_url: text?; "
                     "verified: bool; linked_at: text"),
    notation::record("YouTubeChannel", "The YouTube channel shown on a profile.",
                     "channel_id: text; channel_name: text; channel_url: text?; linked_at: text"),
    notation::record("UserProfile", "A community profile; `public_id` only for an account of the web service.",
                     "user_id: text; display_name: text; avatar?: text; bio?: text; x_account?: XAccount?; "
                     "youtube_channel?: YouTubeChannel?; profile_image_url?: text?; created_at?: text; "
                     "updated_at?: text; public_id?: text"),
    notation::record("FriendRelation", "A friend or a request; the service's ids only for an account of the web service.",
                     "friend_user_id: text; friend_display_name: text; friend_avatar: text; status: FriendStatus; "
                     "created_at: text; updated_at: text; friend_public_id?: text; request_public_id?: text"),
};

/// What the page sends to the community commands; the texts pass unchanged to the operations.
inline constexpr std::array kCommunityRecords = {
    notation::payload("CreateProfilePayload", "A new own profile.", "user_id: text; display_name: text"),
    notation::payload("UpdateProfilePayload", "A patch of the own profile: only the fields given change.",
                      "display_name: text?; avatar: text?; bio: text?; profile_image_url: text?"),
    notation::payload("LinkXAccountPayload", "The X account to show on the own profile.",
                      "x_user_id: text; x_username: text; x_display_name: text; x_profile_image_url: text?"),
    notation::payload("LinkYouTubePayload", "The YouTube channel to show on the own profile.",
                      "channel_id: text; channel_name: text; channel_url: text?"),
    notation::payload("SendFriendRequestPayload", "The user asked to be a friend, as the page shows them.",
                      "target_user_id: text; target_display_name: text; target_avatar: text"),
};
// clang-format on

template <std::size_t... N>
consteval auto joined(const std::array<Record, N>&... tables) {
    // The length is the sum of the tables' lengths, worked out by a fold over N: the five player
    // rows and the five community rows alone would give 10. A fold over + has no value for an
    // empty pack, so at least one table must be passed. The braces give each element a value
    // first, which requires that a Record can be made without arguments and then assigned to.
    std::array<Record, (N + ...)> out{};
    // The place where the next table's rows go. std::copy returns the position after the last row
    // it wrote, and the fold over the comma runs from left to right, so each table starts where
    // the one before it ended and the rows keep the order of the arguments. With the audio table's
    // 24 rows and the effects' 11, the position moves from 0 to 24 and then to 35.
    auto at = out.begin();
    ((at = std::copy(tables.begin(), tables.end(), at)), ...);
    // By now the position has reached the end of the array, since the same lengths made up its
    // size: each element has been overwritten exactly once and no default row is left. Rows are
    // copied as they are; two rows of the same name would both be kept, as nothing here compares
    // them.
    return out;
}

}  // namespace rows

// The whole table, 74 rows in the order of the arguments: audio from index 0, effects from 24, the
// frame from 35, sessions from 41, players from 49, the song library from 54, accounts from 63 and
// the community from 69. A row added to one of these arrays appears here by itself and moves the
// later ones along, so a fixed index into the table does not last. A new array has to be added to
// this call as well: left out, it still compiles, but its rows are missing from `kRecords`.
inline constexpr std::array kRecords =
    rows::joined(rows::kAudioRecords, rows::kEffectRecords, rows::kFrameRecords, rows::kSessionRecords,
                 rows::kPlayerRecords, rows::kMelodexRecords, rows::kAccountRecords, rows::kCommunityRecords);

}  // namespace vantor::commands
