#include "vantor/audio-engine/commands/audio_commands.hpp"

#include "vantor/base/log.hpp"

namespace vantor::audio_engine::commands {
namespace {

constexpr log::Target kLog{"audio_engine::pipeline"};

Result<Channel> channel_of(std::string_view name) {
    if (auto c = parse_channel(name)) return *c;
    return fail("Unknown channel: {}", name);
}

}  // namespace

PollHandles poll_handles(const AudioPipeline& p) {
    return {p.stats(), p.gate_status_cell(), p.yt_bridge()};
}

Result<json::Value> start_audio(AudioPipeline& p, std::optional<AudioConfig> config) {
    Status done;
    if (!config) {
        kLog.info("Starting pipeline with default config...");
        done = p.start();
    } else {
        kLog.info("Restarting pipeline with new config...");
        done = p.restart_as_requested(std::move(*config));
    }
    if (!done) return tl::unexpected(done.error());
    return json::Value(
        fmt::format("Audio pipeline started: {}Hz, {} samples buffer", p.config().sample_rate, p.config().buffer_size));
}

Result<json::Value> stop_audio(AudioPipeline& p) {
    if (auto stopped = p.stop(); !stopped) return tl::unexpected(stopped.error());
    return json::Value("Audio pipeline stopped");
}

Result<json::Value> set_channel_volume(AudioPipeline& p, std::string_view channel, float volume) {
    auto c = channel_of(channel);
    if (!c) return tl::unexpected(c.error());
    p.set_channel_volume(*c, volume);
    return nullptr;
}

Result<json::Value> set_channel_mute(AudioPipeline& p, std::string_view channel, bool muted) {
    auto c = channel_of(channel);
    if (!c) return tl::unexpected(c.error());
    p.set_channel_mute(*c, muted);
    return nullptr;
}

Result<json::Value> set_gate_config(AudioPipeline& p, const json::Value& config) {
    auto parsed = records::gate_config_from(config);
    if (!parsed) return tl::unexpected(parsed.error());
    p.set_gate_config(*parsed);
    return nullptr;
}

json::Value toggle_gate_lock(AudioPipeline& p) {
    p.request_gate_lock_toggle();
    return nullptr;
}

json::Value set_rehearsal_mode(AudioPipeline& p, bool enabled, bool output_in_rehearsal) {
    p.set_rehearsal(enabled, output_in_rehearsal);
    return nullptr;
}

json::Value set_monitor_vocal(AudioPipeline& p, bool enabled) {
    p.stats()->monitor_vocal.store(enabled);
    return nullptr;
}

json::Value set_send_active(AudioPipeline& p, bool active) {
    p.mixer()->sends_active.store(active);
    return nullptr;
}

json::Value set_send_level(AudioPipeline& p, int send, float level) {
    send == 1 ? p.mixer()->set_send1_level(level) : p.mixer()->set_send2_level(level);
    return nullptr;
}

json::Value send_level(const AudioPipeline& p, int send) {
    return send == 1 ? p.mixer()->send1_level.load() : p.mixer()->send2_level.load();
}

json::Value set_send_pre_insert(AudioPipeline& p, int send, bool pre) {
    (send == 1 ? p.mixer()->send1_pre_insert : p.mixer()->send2_pre_insert).store(pre);
    return nullptr;
}

json::Value send_pre_insert(const AudioPipeline& p, int send) {
    return (send == 1 ? p.mixer()->send1_pre_insert : p.mixer()->send2_pre_insert).load();
}

json::Value set_bgm_route_to_oke(AudioPipeline& p, bool oke) {
    p.set_bgm_route_to_oke(oke);
    return nullptr;
}

json::Value set_oke_pitch_semitones(AudioPipeline& p, float semitones) {
    p.pitch()->set_semitones(semitones);
    return nullptr;
}

json::Value set_oke_pitch_method(AudioPipeline& p, std::uint32_t method) {
    p.pitch()->set_method(method);
    return nullptr;
}

json::Value set_limiter_enabled(AudioPipeline& p, bool enabled) {
    p.mixer()->limiter_enabled.store(enabled);
    return nullptr;
}

json::Value set_limiter_ceiling(AudioPipeline& p, float ceiling) {
    p.mixer()->set_limiter_ceiling(ceiling);
    return nullptr;
}

json::Value set_limiter_threshold(AudioPipeline& p, float threshold) {
    p.mixer()->set_limiter_threshold(threshold);
    return nullptr;
}

namespace {
/// The player's state while the bridge runs; null while it is stopped or its lock is busy.
json::Value yt_state(const PollHandles& poll) {
    if (!poll.yt_bridge) return nullptr;
    auto state = poll.yt_bridge->try_with([](YtAudioBridge& b) -> std::optional<YtPlayerState> {
        if (!b.running()) return std::nullopt;
        return b.player_state();
    });
    if (!state || !*state) return nullptr;
    return records::yt_player_state(**state);
}
}  // namespace

json::Value poll_all(const PollHandles& poll) {
    return json::object({{"levels", records::levels(poll.stats->levels())},
                         {"gate", records::gate_status(poll.gate_status->unpack())},
                         {"loudness", records::loudness(poll.stats->loudness())},
                         {"bgm", json::object({{"state", "Stopped"}, {"position_sec", 0.0}, {"duration_sec", 0.0}})},
                         {"yt", yt_state(poll)}});
}

json::Value audio_session_stats(const PollHandles& poll) {
    return records::diagnostics(*poll.stats);
}

json::Value reset_audio_session_stats(const PollHandles& poll) {
    poll.stats->reset_counters();
    return nullptr;
}

}  // namespace vantor::audio_engine::commands
