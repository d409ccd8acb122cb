/*
 * Builds the command table at compile time: one row per command, each written through one of five
 * small helpers. A helper hands four texts (name, arguments, states, result) and a mode to
 * notation::command, and three of the helpers then set one extra flag on the Command they get
 * back. The finished kCommands array is constant and one object for the whole program, so reading
 * it needs no lock and no start-up order. Handlers meet their rows by text alone: they are bound
 * under the row's name and read arguments by the names spelled in the row, so renaming either
 * means changing both sides together.
 */
#pragma once
/// Every command that the core answers. The dispatcher, the argument checks and the page's typed
/// wrappers are all built from this one table; a feature adds its handlers by name elsewhere.

#include <array>
#include <string_view>

#include "commands/notation.hpp"

namespace vantor::commands {
namespace rows {

// The texts follow a small notation. Arguments are "name: type" pairs parted by semicolons, a
// trailing question mark marks a value that may be missing, "list of" marks a sequence, and states
// are parted by commas. Thus "channel: Channel; volume: f32" with "poll" and "null" describes two
// required arguments, one state and an answer that carries no value. The type has to suit how the
// handler reads it: tessel_eq_set_band declares "bandIndex: index" and "freq: f32?", and its
// handler calls unsigned_integer("bandIndex") and optional_f32("freq").
consteval Command sync(std::string_view name, std::string_view arguments, std::string_view states,
                       std::string_view result) {
    // Being consteval, the helper runs wholly in the compiler, so a text that notation::command
    // cannot turn into a constant stops the build and never reaches a running program. The mode
    // goes between states and result here, while the helper's own fourth parameter is the result.
    // All four parameters share one type, so the compiler's type check cannot notice two texts
    // passed in the wrong order; compare a new row with its neighbours.
    return notation::command(name, arguments, states, Mode::sync, result);
}

// Meant for commands whose handler may take long. The analysis commands show the split:
// tonalis_analyze_file and tonalis_capture_finish are async because their handlers block until a
// pool job delivers its result, while tonalis_capture_start, tonalis_capture_status and
// tonalis_capture_cancel make one short call on the bridge and are sync. The handlers of both
// kinds have the same signature, so the compiler does not object when a row's mode no longer fits
// what its handler does; recheck the row whenever a handler gains a wait.
consteval Command async(std::string_view name, std::string_view arguments, std::string_view states,
                        std::string_view result) {
    // Only the mode differs from sync, so a row changes mode by changing the helper's name while
    // its four texts stay as they are. States are declared in the same way in both modes and
    // should follow what the handler reaches for: tonalis_capture_finish names "poll" because its
    // handler gets the bridge through context.states.poll(), and open_plugin_editor names both
    // "app" and "audio".
    return notation::command(name, arguments, states, Mode::async, result);
}

/// Waits on the user, on a thread of its own.
consteval Command async_waiting_on_user(std::string_view name, std::string_view arguments, std::string_view states,
                                        std::string_view result) {
    // Starting from async keeps the notation in one place: the texts are already read and the mode
    // is already set when the flag is added, so a change to either reaches these rows too. The
    // local copy may be modified although everything happens at compile time, because constant
    // evaluation allows changes to objects that it creates itself.
    Command command = async(name, arguments, states, result);
    // Two rows carry this flag, google_auth_start and discord_auth_start, which cannot finish
    // until a person has acted, and that may take any length of time. google_token_refresh works
    // from a token given as its argument and stays plain async. The mode of all three is
    // Mode::async, so code that must tell a wait on a person from ordinary slow work has to look
    // at this flag as well as the mode.
    command.waits_on_user = true;
    // Each helper returns a plain Command by value, and the array relies on it: kCommands names
    // neither element type nor length, so both are deduced from the rows. A new row therefore
    // needs no count to be updated, but a helper that returned some other type, even one derived
    // from Command, would make the deduction fail for the whole table.
    return command;
}

/// A read that only copies a value out: it answers through a poisoned lock.
consteval Command sync_reading_through_poison(std::string_view name, std::string_view arguments,
                                              std::string_view states, std::string_view result) {
    // Built on sync, so these rows keep Mode::sync and differ from ordinary ones in the flag
    // alone. The choice is made per command, not per feature: tessel_eq_in_chain and
    // get_effect_chain_info are written with this helper, whereas tessel_eq_get_state and
    // get_loudness use plain sync although they read the same "audio" state. Check the row itself;
    // a name that begins with "get" does not tell which kind it is.
    Command command = sync(name, arguments, states, result);
    // A lock is poisoned when a holder failed while it had the lock, so the data behind it may be
    // half changed. Copying out a flag or a list is still useful then, and the page can go on
    // showing it. A command that changes state does not belong here: it would build on data that
    // the failure may have left inconsistent, which is why controls have a helper and a flag of
    // their own.
    command.reads_through_poison = true;
    // The poison rule travels with the row and not with the handler: binding passes just a name
    // and a function, as in table.bind("tessel_eq_in_chain", ...). Moving a command to another
    // helper therefore changes how it is declared without any edit at the place where it is bound,
    // and anyone who reads only the handler will not see the rule. Look up the row before adding a
    // write to such a handler.
    return command;
}

/// A control that must answer through a poisoned lock (mute, stop, start).
consteval Command sync_acting_through_poison(std::string_view name, std::string_view arguments, std::string_view states,
                                             std::string_view result) {
    // The rows built here are start_audio and stop_audio. They change state, yet refusing them
    // after an earlier failure would take away the very controls a user needs to stop the sound or
    // to start it afresh. Other changes to the same state, such as bgm_play or set_gate_config,
    // use plain sync and so do not ask for this exception.
    Command command = sync(name, arguments, states, result);
    // Kept apart from reads_through_poison, which this helper leaves as notation::command set it.
    // Code that asks whether a command may pass a poisoned lock has to consider both flags, since
    // testing one would miss the rows of the other kind. A handler given this flag must not assume
    // that the state it finds is complete, because the holder before it may have stopped partway
    // through a change.
    command.acts_through_poison = true;
    // Each of the three flag helpers follows the same pattern: take a finished row from sync or
    // async, set one flag, return it. No helper here joins async with a poison flag, so a command
    // needing both calls for a new helper of this shape, which keeps the exception visible by name
    // in the table.
    return command;
}

}  // namespace rows

// clang-format off
inline constexpr std::array kCommands = {
    // Application shell, start-up and front-end frame
    rows::sync("log_frontend", "level: text; msg: text", "", "null"),
    rows::sync("open_external_url", "url: text", "app", "null"),
    rows::sync("save_report_image", "path: text; mime: text; base64: text", "", "null"),
    rows::sync_reading_through_poison("collect_system_info", "", "audio", "SystemInfo"),
    rows::sync_reading_through_poison("get_app_state", "", "audio, overlay", "AppState"),
    rows::sync("page_start", "step: text", "", "bool"),
    rows::sync("get_shortcut_bindings", "", "", "list of ShortcutBinding"),
    rows::sync("save_shortcut_bindings", "bindings: list of ShortcutBinding", "", "null"),
    rows::sync("stored_files_set_aside", "", "", "list of text"),
    rows::sync("log_file_problem", "", "", "text?"),

    // Audio devices and streams
    rows::sync("list_audio_apis", "", "", "list of AudioApiInfo"),
    rows::sync("get_audio_devices", "", "", "list of AudioDeviceInfo"),
    rows::sync("get_audio_devices_for_api", "api: AudioApi", "", "DeviceList"),
    rows::sync("get_device_default_config", "deviceName: text; isInput: bool", "", "DeviceConfig"),
    rows::sync("get_device_actual_latency_ms", "deviceName: text; isInput: bool; api: AudioApi", "", "f32?"),
    rows::sync("get_effective_audio_config", "", "audio", "EffectiveAudioConfig"),
    rows::sync("get_audio_session_stats", "", "poll", "AudioDiagnostics"),
    rows::sync("reset_audio_session_stats", "", "poll", "null"),
    rows::sync("check_ndi_runtime", "", "", "NdiRuntimeStatus"),
    rows::sync("device_has_vendor_panel", "deviceName: text", "", "bool"),
    rows::sync("open_device_properties", "deviceName: text; isInput: bool", "", "null"),
    rows::sync("open_sound_control_panel", "tab: text?", "", "null"),
    rows::sync("yt_bridge_start", "", "audio", "u16"),
    rows::sync("yt_bridge_stop", "", "audio", "null"),
    rows::sync("yt_bridge_port", "", "audio", "u16"),
    rows::sync("yt_bridge_state", "", "audio", "YtPlayerState"),
    rows::sync("yt_webview_eval", "js: text", "app", "null"),

    // Audio pipeline and mix
    rows::sync_acting_through_poison("start_audio", "config: AudioConfigPayload?", "audio", "text"),
    rows::sync_acting_through_poison("stop_audio", "", "audio", "text"),
    rows::sync("poll_all", "", "poll", "MetersSnapshot"),
    rows::sync_reading_through_poison("get_audio_levels", "", "audio", "AudioLevels"),
    rows::sync("get_loudness", "", "audio", "LoudnessReadings"),
    rows::sync("set_channel_volume", "channel: Channel; volume: f32", "poll", "null"),
    rows::sync("get_channel_volumes", "", "poll", "ChannelVolumes"),
    rows::sync("set_channel_mute", "channel: Channel; muted: bool", "poll", "null"),
    rows::sync("get_gate_status", "", "audio", "GateStatus"),
    rows::sync("set_gate_config", "config: GateConfig", "audio", "null"),
    rows::sync("toggle_gate_lock", "", "audio", "null"),
    rows::sync("get_rehearsal_mode", "", "audio", "bool"),
    rows::sync("set_rehearsal_mode", "enabled: bool; outputInRehearsal: bool", "audio", "null"),
    rows::sync("get_monitor_vocal", "", "poll", "bool"),
    rows::sync("set_monitor_vocal", "enabled: bool", "poll", "null"),
    rows::sync("set_send_active", "active: bool", "poll", "null"),
    rows::sync("fx_send_get_level", "", "poll", "f32"),
    rows::sync("fx_send_set_level", "level: f32", "poll", "null"),
    rows::sync("fx_send2_get_level", "", "poll", "f32"),
    rows::sync("fx_send2_set_level", "level: f32", "poll", "null"),
    rows::sync("fx_send1_is_pre_insert", "", "poll", "bool"),
    rows::sync("fx_send1_set_pre_insert", "pre: bool", "poll", "null"),
    rows::sync("fx_send2_is_pre_insert", "", "poll", "bool"),
    rows::sync("fx_send2_set_pre_insert", "pre: bool", "poll", "null"),
    rows::sync("set_bgm_route_to_oke", "oke: bool", "audio", "null"),
    rows::sync("get_oke_pitch_semitones", "", "poll", "f32"),
    rows::sync("set_oke_pitch_semitones", "semitones: f32", "poll", "null"),
    rows::sync("get_oke_pitch_method", "", "poll", "u32"),
    rows::sync("set_oke_pitch_method", "method: u32", "poll", "null"),
    rows::sync("master_limiter_get_state", "", "poll", "LimiterState"),
    rows::sync("master_limiter_set_enabled", "enabled: bool", "poll", "null"),
    rows::sync("master_limiter_set_ceiling", "ceiling: f32", "poll", "null"),
    rows::sync("master_limiter_set_threshold", "threshold: f32", "poll", "null"),
    rows::sync("bgm_load", "filePath: text; loopIn: f64?; loopOut: f64?; bpm: f64?; volume: f32?", "audio", "null"),
    rows::sync("bgm_play", "", "audio", "null"),
    rows::sync("bgm_pause", "", "audio", "null"),
    rows::sync("bgm_stop", "", "audio", "null"),
    rows::sync("bgm_seek", "positionSec: f64", "audio", "null"),
    rows::sync("bgm_seek_ratio", "ratio: f64", "audio", "null"),
    rows::sync("bgm_set_loop", "enabled: bool", "audio", "null"),
    rows::sync("bgm_set_volume", "volume: f32", "audio", "null"),
    rows::sync("bgm_status", "", "audio", "BgmState"),
    rows::sync("list_audio_files_in_folder", "currentPath: text", "", "list of text"),
    rows::sync("collabo_find_bridges", "", "", "list of VstPluginInfo"),
    rows::sync("collabo_load_bridge", "path: text", "audio", "CollaboState"),
    rows::sync("collabo_unload", "", "audio", "null"),
    rows::sync("collabo_get_state", "", "audio", "CollaboState"),
    rows::sync("collabo_set_enabled", "on: bool", "audio", "null"),
    rows::sync("collabo_set_member", "idx: index; gain: f32?; mute: bool?", "audio", "null"),
    rows::sync("collabo_set_send", "vocal: f32?; oke: f32?", "audio", "null"),
    rows::sync("collabo_launch_syncroom", "", "", "null"),

    // Built-in effects and loudness tools
    rows::sync("vcomp_add_to_chain", "", "audio", "null"),
    rows::sync("vcomp_remove_from_chain", "", "audio", "null"),
    rows::sync_reading_through_poison("vcomp_in_chain", "", "audio", "bool"),
    rows::sync("vcomp_get_state", "", "audio", "VCompState?"),
    rows::sync("vcomp_set_params", "thresholdDb: f32?; ratio: f32?; attackMs: f32?; releaseMs: f32?; outputGainDb: f32?; bypass: bool?; releaseManual: bool?; charPunchy: bool?; charWarm: bool?", "audio", "null"),
    rows::sync("tessel_eq_add_to_chain", "", "audio", "null"),
    rows::sync("tessel_eq_remove_from_chain", "", "audio", "null"),
    rows::sync_reading_through_poison("tessel_eq_in_chain", "", "audio", "bool"),
    rows::sync("tessel_eq_get_state", "", "audio", "TesselEqState?"),
    rows::sync("tessel_eq_set_band", "bandIndex: index; freq: f32?; gainDb: f32?; q: f32?; filterType: text?; enabled: bool?", "audio", "null"),
    rows::sync("tessel_eq_set_global", "bypass: bool?; outputGainDb: f32?; autoGain: bool?", "audio", "null"),
    rows::sync("tessel_eq_save_state", "", "audio", "null"),
    rows::sync("tessel_eq_list_presets", "", "", "list of TesselEqPreset"),
    rows::sync("tessel_eq_load_preset", "name: text", "audio", "TesselEqPresetData"),
    rows::sync("tessel_eq_save_preset", "name: text", "audio", "null"),
    rows::sync("tessel_eq_delete_preset", "name: text", "", "bool"),
    rows::sync("quince_gate_add_to_chain", "", "audio", "null"),
    rows::sync("quince_gate_remove_from_chain", "", "audio", "null"),
    rows::sync_reading_through_poison("quince_gate_in_chain", "", "audio", "bool"),
    rows::sync("quince_gate_get_state", "", "audio", "QuinceGateState?"),
    rows::sync("quince_gate_set_params", "bypass: bool?; masterThresholdDb: f32?; reductionDb: f32?; attackMs: f32?; releaseMs: f32?; sensitivity: f32?; noiseMode: text?; optimizeMode: text?", "audio", "null"),
    rows::sync("quince_gate_start_learn", "", "audio", "null"),
    rows::sync("quince_gate_clear_profile", "", "audio", "null"),
    rows::sync("quince_gate_save_state", "", "audio", "null"),
    rows::sync("quince_gate_list_presets", "", "", "list of QuinceGatePreset"),
    rows::sync("quince_gate_load_preset", "name: text", "audio", "QuinceGatePresetData"),
    rows::sync("quince_gate_save_preset", "name: text", "audio", "null"),
    rows::sync("quince_gate_delete_preset", "name: text", "", "bool"),
    rows::sync("velour_verb_add_to_send", "", "audio", "null"),
    rows::sync("velour_verb_remove_from_send", "", "audio", "null"),
    rows::sync_reading_through_poison("velour_verb_in_send", "", "audio", "bool"),
    rows::sync("velour_verb_get_state", "", "audio", "VelourVerbState?"),
    rows::sync("velour_verb_set_params", "mode: text?; color: text?; preDelayMs: f32?; size: f32?; decay: f32?; bassFreq: f32?; bassMult: f32?; highFreq: f32?; highMult: f32?; modDepth: f32?; modRate: f32?; diffusion: f32?; attack: f32?; mix: f32?; bypass: bool?", "audio", "null"),
    rows::sync("enhancer_add_to_chain", "", "audio", "null"),
    rows::sync("enhancer_remove_from_chain", "", "audio", "null"),
    rows::sync_reading_through_poison("enhancer_in_chain", "", "audio", "bool"),
    rows::sync("enhancer_get_state", "", "audio", "EnhancerState?"),
    rows::sync("enhancer_set_params", "bypass: bool?; model: u32?; dry: f32?; wet: f32?; compression: f32?; outputGainDb: f32?", "audio", "null"),
    rows::sync("pitch_tune_add_to_chain", "", "audio", "null"),
    rows::sync("pitch_tune_remove_from_chain", "", "audio", "null"),
    rows::sync_reading_through_poison("pitch_tune_in_chain", "", "audio", "bool"),
    rows::sync("pitch_tune_get_state", "", "audio", "PitchTuneState?"),
    rows::sync("pitch_tune_set_params", "bypass: bool?; key: u32?; scale: u32?; scaleMask: u32?; retuneMs: f32?; humanize: f32?; mix: f32?; engine: u32?", "audio", "null"),
    rows::sync("oke_norm_get_state", "", "audio", "OkeNormalizerState"),
    rows::sync("oke_norm_set_bypass", "bypass: bool", "audio", "null"),
    rows::sync("oke_norm_set_target_lufs", "targetLufs: f32", "audio", "null"),
    rows::sync("oke_norm_set_max_gain_db", "maxGainDb: f32", "audio", "null"),
    rows::sync("oke_norm_set_speed", "speed: f32", "audio", "null"),
    rows::sync("vocal_leveler_get_state", "", "audio", "VocalLevelerState"),
    rows::sync("vocal_leveler_set_bypass", "bypass: bool", "audio", "null"),
    rows::sync("vocal_leveler_set_target_dbfs", "targetDbfs: f32", "audio", "null"),
    rows::sync("vocal_leveler_set_max_boost_db", "maxBoostDb: f32", "audio", "null"),
    rows::sync("vocal_leveler_set_max_cut_db", "maxCutDb: f32", "audio", "null"),
    rows::sync("vocal_leveler_set_speed", "speed: f32", "audio", "null"),
    rows::sync("vocal_leveler_set_follow_oke", "followOke: bool", "audio", "null"),
    rows::sync("vocal_leveler_set_oke_offset_db", "okeOffsetDb: f32", "audio", "null"),

    // Plug-in host
    rows::async("scan_vst3_plugins", "", "", "list of VstPluginInfo"),
    rows::async("test_all_plugins", "", "audio", "list of text"),
    rows::async("add_vst3_plugin", "path: text; format: text?; fromRestore: bool?", "audio", "index"),
    rows::sync("remove_vst3_plugin", "index: index", "audio", "null"),
    rows::sync("move_insert_plugin", "fromIndex: index; toIndex: index", "audio", "null"),
    rows::sync("set_plugin_bypass", "index: index; bypass: bool", "audio", "null"),
    rows::sync_reading_through_poison("get_effect_bypass", "", "audio", "bool"),
    rows::sync("set_effect_bypass", "bypass: bool", "audio", "null"),
    rows::sync_reading_through_poison("get_effect_chain_status", "", "audio", "list of text"),
    rows::sync_reading_through_poison("get_effect_chain_info", "", "audio", "list of ChainSlotInfo"),
    rows::async("open_plugin_editor", "index: index", "app, audio", "null"),
    rows::sync("close_plugin_editor", "index: index", "audio", "null"),
    rows::async("add_send_plugin", "path: text; format: text?; fromRestore: bool?", "audio", "index"),
    rows::sync("remove_send_plugin", "index: index", "audio", "null"),
    rows::sync("move_send_plugin", "fromIndex: index; toIndex: index", "audio", "null"),
    rows::sync("set_send_plugin_bypass", "index: index; bypass: bool", "audio", "null"),
    rows::sync_reading_through_poison("get_send_chain_status", "", "audio", "list of text"),
    rows::sync_reading_through_poison("get_send_chain_info", "", "audio", "list of ChainSlotInfo"),
    rows::async("open_send_plugin_editor", "index: index", "app, audio", "null"),
    rows::sync("close_send_plugin_editor", "index: index", "audio", "null"),
    rows::async("add_send2_plugin", "path: text; format: text?; fromRestore: bool?", "audio", "index"),
    rows::sync("remove_send2_plugin", "index: index", "audio", "null"),
    rows::sync("move_send2_plugin", "fromIndex: index; toIndex: index", "audio", "null"),
    rows::sync_reading_through_poison("get_send2_chain_status", "", "audio", "list of text"),
    rows::sync_reading_through_poison("get_send2_chain_info", "", "audio", "list of ChainSlotInfo"),
    rows::async("open_send2_plugin_editor", "index: index", "app, audio", "null"),
    rows::sync("close_send2_plugin_editor", "index: index", "audio", "null"),

    // Set lists and session snapshots
    rows::sync("setlist_list", "", "", "list of SetlistSummary"),
    rows::sync("setlist_create", "name: text", "setlist, overlay", "Setlist"),
    rows::sync("setlist_load", "id: text", "setlist, overlay", "Setlist"),
    rows::sync("setlist_import", "setlist: Setlist; replace: bool?", "setlist, overlay", "Setlist"),
    rows::sync("setlist_replaced_copies", "", "setlist", "list of text"),
    rows::sync("setlist_delete", "id: text", "", "null"),
    rows::sync("setlist_save", "", "setlist", "null"),
    rows::sync_reading_through_poison("setlist_get_active", "", "setlist", "Setlist?"),
    rows::sync("setlist_reset", "", "setlist, overlay", "Setlist"),
    rows::sync("setlist_next_song", "", "setlist, overlay", "Setlist"),
    rows::sync("setlist_prev_song", "", "setlist, overlay", "Setlist"),
    rows::sync("setlist_jump_to", "index: index", "setlist, overlay", "Setlist"),
    rows::sync("setlist_add_entry", "payload: AddEntryPayload", "setlist, overlay", "Setlist"),
    rows::sync("setlist_remove_entry", "index: index", "setlist, overlay", "Setlist"),
    rows::sync("setlist_move_entry", "from: index; to: index", "setlist, overlay", "Setlist"),
    rows::sync("setlist_set_entry_key_offset", "index: index; keyOffset: i8", "setlist, overlay", "Setlist"),
    rows::sync("setlist_export_file", "path: text; content: text", "", "null"),
    rows::sync("setlist_import_file", "path: text", "", "text"),
    rows::sync("melodex_import_to_setlist", "songId: text", "melodex, setlist", "Setlist"),
    rows::sync("load_session_snapshot", "", "", "SessionSnapshot?"),
    rows::sync("save_session_snapshot", "payload: SessionSnapshotPayload", "", "null"),

    // Song library
    rows::sync("melodex_list", "filter: MelodexFilterPayload?", "melodex", "list of SongEntry"),
    rows::sync("melodex_search", "query: text", "melodex", "list of SongEntry"),
    rows::sync("melodex_get", "id: text", "melodex", "SongEntry"),
    rows::sync("melodex_add", "payload: AddSongPayload", "melodex", "SongEntry"),
    rows::sync("melodex_update", "id: text; payload: UpdateSongPayload", "melodex", "SongEntry"),
    rows::sync("melodex_delete", "id: text", "melodex", "null"),
    rows::sync("melodex_mark_sung", "id: text", "melodex", "SongEntry"),
    rows::sync("melodex_get_stats", "", "melodex", "MelodexStats"),
    rows::sync("melodex_clear_all", "", "melodex", "null"),
    rows::sync("local_detail_load_all", "", "", "list of LocalSongDetail"),
    rows::sync("local_detail_upsert", "detail: LocalSongDetail", "", "null"),
    rows::sync("local_detail_delete", "songClientId: text", "", "null"),

    // Overlay server
    rows::sync("overlay_server_start", "preferredPort: u16?", "overlay, setlist", "OverlayServerStatus"),
    rows::sync("overlay_server_stop", "", "overlay", "null"),
    rows::sync("overlay_server_status", "", "overlay", "OverlayServerStatus"),
    rows::sync("overlay_list_templates", "", "overlay", "list of text"),
    rows::sync("overlay_get_template", "", "overlay", "text"),
    rows::sync("overlay_set_template", "template: text", "overlay", "null"),
    rows::sync("overlay_get_url", "template: text?", "overlay", "text?"),
    rows::sync("overlay_get_theme", "", "overlay", "OverlayTheme"),
    rows::sync("overlay_set_theme", "theme: OverlayTheme", "overlay", "null"),
    rows::sync("overlay_set_preferred_port", "port: u16?", "overlay", "null"),

    // Key, tempo and chord analysis
    rows::async("tonalis_analyze_file", "path: text", "", "TonalisAnalysis"),
    rows::sync("tonalis_capture_start", "", "poll", "null"),
    rows::sync("tonalis_capture_status", "", "poll", "CaptureStatus"),
    rows::sync("tonalis_capture_cancel", "", "poll", "null"),
    rows::async("tonalis_capture_finish", "", "poll", "TonalisAnalysis"),

    // Accounts, sign-in and community
    rows::sync("online_settings", "", "", "OnlineSettings"),
    rows::async_waiting_on_user("google_auth_start", "prompt: text?; youtube: bool?", "app", "GoogleAccount"),
    rows::async("google_token_refresh", "refreshToken: text", "", "GoogleAccount"),
    rows::async_waiting_on_user("discord_auth_start", "", "app", "DiscordAccount"),
    rows::sync("sign_in_cancel", "", "", "null"),
    rows::sync("auth_refresh_token_save", "refreshToken: text", "", "null"),
    rows::sync("auth_refresh_token_load", "", "", "text?"),
    rows::sync("auth_refresh_token_clear", "", "", "null"),
    rows::sync("youtube_link_save", "refreshToken: text", "", "null"),
    rows::sync("youtube_link_load", "", "", "text?"),
    rows::sync("youtube_link_clear", "", "", "null"),
    rows::sync("community_get_profile", "", "community", "UserProfile?"),
    rows::sync("community_create_profile", "payload: CreateProfilePayload", "community", "UserProfile"),
    rows::sync("community_update_profile", "payload: UpdateProfilePayload", "community", "UserProfile"),
    rows::sync("community_rename_handle", "newId: text", "community", "UserProfile"),
    rows::sync("community_check_id_available", "userId: text", "community", "bool"),
    rows::sync("community_link_x_account", "payload: LinkXAccountPayload", "community", "UserProfile"),
    rows::sync("community_unlink_x_account", "", "community", "UserProfile"),
    rows::sync("community_link_youtube", "payload: LinkYouTubePayload", "community", "UserProfile"),
    rows::sync("community_unlink_youtube", "", "community", "UserProfile"),
    rows::sync("community_search_users", "query: text", "community", "list of UserProfile"),
    rows::sync("community_list_friends", "status: text?", "community", "list of FriendRelation"),
    rows::sync("community_send_friend_request", "payload: SendFriendRequestPayload", "community", "FriendRelation"),
    rows::sync("community_accept_friend", "userId: text", "community", "FriendRelation"),
    rows::sync("community_remove_friend", "userId: text", "community", "null"),
    rows::sync("account_token_save", "accountId: text; refreshToken: text", "", "null"),
    rows::sync("account_token_load", "accountId: text", "", "text?"),
    rows::sync("account_token_remove", "accountId: text", "", "null"),
    rows::sync("account_tokens_clear", "", "", "null"),
};
// clang-format on

}  // namespace vantor::commands
