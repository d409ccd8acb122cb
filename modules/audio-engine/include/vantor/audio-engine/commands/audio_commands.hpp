#pragma once
/// What the audio commands do, one function a command, for handlers that take the state, call
/// one of these and return its JSON. `AudioPipeline&` functions run under the `AppAudioState`
/// lock; `PollHandles` ones without it. A channel name other than "vocal", "karaoke", "bgm" or
/// "master" fails with "Unknown channel: {}".

#include <optional>
#include <string_view>

#include "vantor/audio-engine/commands/records.hpp"

namespace vantor::audio_engine::commands {

/// The read handles of `AppPollState`: copied from the pipeline once, read without its lock.
struct PollHandles {
    std::shared_ptr<AudioSessionStats> stats;
    std::shared_ptr<gate_engine::GateStatusCell> gate_status;
    AudioPipeline::SharedYtBridge yt_bridge;
};
[[nodiscard]] PollHandles poll_handles(const AudioPipeline& pipeline);

/// Without a configuration, starts with the stored one; with one, restarts with it.
Result<json::Value> start_audio(AudioPipeline& p, std::optional<AudioConfig> config);
Result<json::Value> stop_audio(AudioPipeline& p);

Result<json::Value> set_channel_volume(AudioPipeline& p, std::string_view channel, float volume);
Result<json::Value> set_channel_mute(AudioPipeline& p, std::string_view channel, bool muted);
Result<json::Value> set_gate_config(AudioPipeline& p, const json::Value& config);
json::Value toggle_gate_lock(AudioPipeline& p);
json::Value set_rehearsal_mode(AudioPipeline& p, bool enabled, bool output_in_rehearsal);
json::Value set_monitor_vocal(AudioPipeline& p, bool enabled);
json::Value set_send_active(AudioPipeline& p, bool active);
json::Value set_send_level(AudioPipeline& p, int send, float level);
json::Value send_level(const AudioPipeline& p, int send);
json::Value set_send_pre_insert(AudioPipeline& p, int send, bool pre);
json::Value send_pre_insert(const AudioPipeline& p, int send);
json::Value set_bgm_route_to_oke(AudioPipeline& p, bool oke);
json::Value set_oke_pitch_semitones(AudioPipeline& p, float semitones);
json::Value set_oke_pitch_method(AudioPipeline& p, std::uint32_t method);
json::Value set_limiter_enabled(AudioPipeline& p, bool enabled);
json::Value set_limiter_ceiling(AudioPipeline& p, float ceiling);
json::Value set_limiter_threshold(AudioPipeline& p, float threshold);

/// poll_all's `MetersSnapshot` {levels, gate, loudness, bgm, yt}; the backing player and the
/// YouTube bridge answer their neutral values until they join the engine.
json::Value poll_all(const PollHandles& poll);
json::Value audio_session_stats(const PollHandles& poll);
json::Value reset_audio_session_stats(const PollHandles& poll);

}  // namespace vantor::audio_engine::commands
