#pragma once
/// What the audio commands do, one function a command, for handlers that take the state, call
/// one of these and turn its record into their answer. `AudioPipeline&` functions run under the
/// `AppAudioState` lock; `PollHandles` ones without it. A channel name other than "vocal",
/// "karaoke", "bgm" or "master" fails with "Unknown channel: {}".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vantor/audio-engine/pipeline/audio_pipeline.hpp"

namespace vantor::audio_engine::commands {

/// The read handles of `AppPollState`: copied from the pipeline once, read without its lock.
/// The mixer's and the karaoke shifter's parameters are atomics, so the controls write them
/// through these without the lock too.
struct PollHandles {
    std::shared_ptr<AudioSessionStats> stats;
    std::shared_ptr<MixerParams> mixer;
    std::shared_ptr<PitchParams> pitch;
    std::shared_ptr<gate_engine::GateStatusCell> gate_status;
    AudioPipeline::SharedYtBridge yt_bridge;
};
[[nodiscard]] PollHandles poll_handles(const AudioPipeline& pipeline);

/// The master limiter's settings and its gain reduction now.
struct LimiterState {
    bool enabled = false;
    float ceiling = 0, threshold = 0, gr_db = 0;
};
[[nodiscard]] LimiterState limiter_state(const MixerParams& mixer);

/// The session's counters and what became of the devices asked for. The cable counts as lost
/// (and not open) also when only the audio thread has flagged it so far.
struct AudioDiagnostics {
    std::array<std::uint64_t, kCounterCount> counters{};
    bool audio_api_fell_back = false, stream_error = false;
    /// Plug-ins bypassed for broken output, over all chains.
    std::uint32_t plugins_auto_bypassed = 0;
    MonitorResolution monitor;
    AsioStatus asio;
    CableStatus cable;
    InputStatus input;
};
[[nodiscard]] AudioDiagnostics diagnostics(AudioSessionStats& stats);

/// The configuration in effect; the device names are those of the running streams (null when a
/// stream has none), else those asked for.
struct EffectiveAudioConfig {
    bool running = false;
    AudioConfig config;
    /// "stopped", "master_clock", "duplex" or "separate_streams".
    std::string_view arrangement;
    std::optional<std::string> input_device = {}, output_device = {}, monitor_device = {};
};
[[nodiscard]] EffectiveAudioConfig effective_config(const AudioPipeline& pipeline);

/// Without a configuration, starts with the stored one; with one, restarts with it. Answers
/// the line that says at which rate and buffer size it runs.
Result<std::string> start_audio(AudioPipeline& p, std::optional<AudioConfig> config);
Result<std::string> stop_audio(AudioPipeline& p);

void set_gate_config(AudioPipeline& p, const gate_engine::GateConfig& config);
void toggle_gate_lock(AudioPipeline& p);
void set_rehearsal_mode(AudioPipeline& p, bool enabled, bool output_in_rehearsal);
void set_bgm_route_to_oke(AudioPipeline& p, bool oke);

// The singer's controls that store one atomic each: they never wait for the audio state's lock,
// which a restart or a chain's rebuild holds for long.
Status set_channel_volume(const PollHandles& poll, std::string_view channel, float volume);
/// The four faders as the mixer holds them, linear, by `Channel`.
[[nodiscard]] std::array<float, 4> channel_volumes(const PollHandles& poll);
Status set_channel_mute(const PollHandles& poll, std::string_view channel, bool muted);
void set_monitor_vocal(const PollHandles& poll, bool enabled);
void set_send_active(const PollHandles& poll, bool active);
void set_send_level(const PollHandles& poll, int send, float level);
[[nodiscard]] float send_level(const PollHandles& poll, int send);
void set_send_pre_insert(const PollHandles& poll, int send, bool pre);
[[nodiscard]] bool send_pre_insert(const PollHandles& poll, int send);
void set_oke_pitch_semitones(const PollHandles& poll, float semitones);
void set_oke_pitch_method(const PollHandles& poll, std::uint32_t method);
void set_limiter_enabled(const PollHandles& poll, bool enabled);
void set_limiter_ceiling(const PollHandles& poll, float ceiling);
void set_limiter_threshold(const PollHandles& poll, float threshold);

/// The meters as one poll reads them. The player's state is there while the YouTube bridge
/// runs and its lock is free.
struct MetersSnapshot {
    AudioLevels levels;
    gate_engine::GateStatus gate;
    lufs_meter::LoudnessReadings loudness;
    std::optional<YtPlayerState> yt;
};
[[nodiscard]] MetersSnapshot poll_all(const PollHandles& poll);
void reset_audio_session_stats(const PollHandles& poll);

}  // namespace vantor::audio_engine::commands
