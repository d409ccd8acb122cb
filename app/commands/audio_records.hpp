#pragma once
/// The audio engine's records as the commands answer them (JSON, snake_case fields), and the
/// records that commands take as arguments. Their fields are declared in `record_table.hpp`.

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
[[nodiscard]] json::Value channel_volumes(const std::array<float, 4>& volumes);
[[nodiscard]] json::Value limiter_state(const audio_engine::commands::LimiterState& state);
[[nodiscard]] json::Value diagnostics(const audio_engine::commands::AudioDiagnostics& diagnostics);
[[nodiscard]] json::Value effective_config(const audio_engine::commands::EffectiveAudioConfig& config);
[[nodiscard]] json::Value yt_player_state(const YtPlayerState& state);
[[nodiscard]] json::Value collabo_state(const CollaboState& state);
[[nodiscard]] json::Value bgm_state(const bgm_player::BgmState& state);
/// `MetersSnapshot`; the backing player's part is a neutral placeholder here, for the caller to
/// replace with `bgm_state`.
[[nodiscard]] json::Value meters(const audio_engine::commands::MetersSnapshot& snapshot);

/// `AudioConfigPayload` (snake_case fields, each optional) with the defaults applied: 48000 Hz,
/// 256 frames, the cable route, the shared API. Fails naming a field of the wrong type, or a rate
/// or buffer size outside `kMinSampleRate`..`kMaxSampleRate` and `kMinBufferFrames`..
/// `kMaxBufferFrames` (a buffer of 0 leaves the size to the device).
[[nodiscard]] Result<AudioConfig> config_from_payload(const json::Value& payload);

/// `GateConfig`: the five numbers, each required.
[[nodiscard]] Result<gate_engine::GateConfig> gate_config_from(const json::Value& value);

}  // namespace vantor::commands::records
