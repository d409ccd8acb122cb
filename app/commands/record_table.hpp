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
    std::array<Record, (N + ...)> out{};
    auto at = out.begin();
    ((at = std::copy(tables.begin(), tables.end(), at)), ...);
    return out;
}

}  // namespace rows

inline constexpr std::array kRecords = rows::joined(rows::kAudioRecords, rows::kEffectRecords, rows::kCommunityRecords);

}  // namespace vantor::commands
