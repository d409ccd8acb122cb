#pragma once
/// The audio engine's records as the commands answer them (JSON, snake_case fields), and the
/// records that commands take as arguments.
///
///   AudioLevels        {vocal_rms, vocal_peak, karaoke_rms, karaoke_peak, bgm_rms, bgm_peak,
///                       master_rms, master_peak}
///   LoudnessReadings   {momentary, short_term, integrated, true_peak, lra}; unmeasured is null
///   GateStatus         {state, active_layers {l1_break_guard … l5_auto_timeout},
///                       silence_duration_sec, lock_duration_sec, smoothed_energy}
///   LimiterState       {enabled, ceiling, threshold, gr_db}
///   AudioDiagnostics   {counters by name…, audio_api_fell_back, stream_error, monitor
///                       (MonitorResolution), asio (AsioStatus), cable {device, open, lost, error}}
///   EffectiveAudioConfig {running, audio_api, sample_rate, buffer_size, arrangement, input_device,
///                       output_device, monitor_device, obs_route, exclusive_input, exclusive_output,
///                       ndi_source_name}; the device names are those of the running streams
///   YtPlayerState      {state, current_time, duration, ad_showing, logged_in (null: unreported)}
///   CollaboState       {loaded, enabled, bridge_name, bridge_path, out_bus_names, member_count,
///                       send_vocal, send_oke, member_gain[7], member_mute[7], send_rms,
///                       member_rms[7]}; name and path null without a bridge

#include "vantor/audio-engine/commands/audio_commands.hpp"
#include "vantor/base/json.hpp"
#include "vantor/bgm-player/bgm_player.hpp"

namespace vantor::commands::records {

using audio_engine::AudioConfig;
using audio_engine::AudioLevels;
using audio_engine::CollaboState;
using audio_engine::YtPlayerState;

[[nodiscard]] json::Value levels(const AudioLevels& levels);
[[nodiscard]] json::Value loudness(const lufs_meter::LoudnessReadings& readings);
[[nodiscard]] json::Value gate_status(const gate_engine::GateStatus& status);
[[nodiscard]] json::Value limiter_state(const audio_engine::commands::LimiterState& state);
[[nodiscard]] json::Value diagnostics(const audio_engine::commands::AudioDiagnostics& diagnostics);
[[nodiscard]] json::Value effective_config(const audio_engine::commands::EffectiveAudioConfig& config);
[[nodiscard]] json::Value yt_player_state(const YtPlayerState& state);
[[nodiscard]] json::Value collabo_state(const CollaboState& state);
/// `BgmState` {state, position_sec, duration_sec, volume, loop_enabled, track_name (null: none)}
[[nodiscard]] json::Value bgm_state(const bgm_player::BgmState& state);
/// `MetersSnapshot` {levels, gate, loudness, bgm, yt}; the backing player's part is the neutral
/// one here and filled in by the caller.
[[nodiscard]] json::Value meters(const audio_engine::commands::MetersSnapshot& snapshot);

/// `AudioConfigPayload` (snake_case fields, each optional) with the defaults applied: 48000 Hz,
/// 256 frames, the cable route, the shared API. Fails naming a field of the wrong type, or a rate
/// or buffer size outside `kMinSampleRate`..`kMaxSampleRate` and `kMinBufferFrames`..
/// `kMaxBufferFrames` (a buffer of 0 leaves the size to the device).
[[nodiscard]] Result<AudioConfig> config_from_payload(const json::Value& payload);

/// `GateConfig`: the five numbers, each required.
[[nodiscard]] Result<gate_engine::GateConfig> gate_config_from(const json::Value& value);

}  // namespace vantor::commands::records
