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
    return {p.stats(), p.mixer(), p.pitch(), p.gate_status_cell(), p.yt_bridge()};
}

LimiterState limiter_state(const MixerParams& m) {
    return {.enabled = m.limiter_enabled.load(),
            .ceiling = m.limiter_ceiling.load(),
            .threshold = m.limiter_threshold.load(),
            .gr_db = m.limiter_gr_db.load()};
}

AudioDiagnostics diagnostics(AudioSessionStats& stats) {
    AudioDiagnostics d;
    for (std::size_t i = 0; i < kCounterCount; ++i) d.counters[i] = stats.counter(static_cast<Counter>(i));
    d.audio_api_fell_back = stats.audio_api_fell_back.load();
    d.stream_error = stats.stream_error.load();
    for (const auto& chain : stats.auto_bypassed_slots) d.plugins_auto_bypassed += chain.load();
    d.monitor = stats.monitor.with_even_if_poisoned([](const MonitorResolution& m) { return m; });
    d.asio = stats.asio.with_even_if_poisoned([](const AsioStatus& a) { return a; });
    d.cable = stats.cable.with_even_if_poisoned([](const CableStatus& c) { return c; });
    d.input = stats.input.with_even_if_poisoned([](const InputStatus& i) { return i; });
    if (stats.cable_lost.load() || d.cable.lost) {
        d.cable.lost = true;
        d.cable.open = false;
        if (!d.cable.error) d.cable.error = "the cable's stream failed";
    }
    return d;
}

EffectiveAudioConfig effective_config(const AudioPipeline& p) {
    const auto arrangement = p.arrangement();
    EffectiveAudioConfig e{.running = p.running(),
                           .config = p.config(),
                           .arrangement = !arrangement                                ? "stopped"
                                          : *arrangement == Arrangement::master_clock ? "master_clock"
                                          : *arrangement == Arrangement::duplex       ? "duplex"
                                                                                      : "separate_streams"};
    if (!e.running) {
        e.input_device = e.config.input_device;
        e.output_device = e.config.output_device;
        e.monitor_device = e.config.monitor_device;
        return e;
    }
    const auto devices = p.running_devices();
    auto name_or_none = [](const std::string& name) { return name.empty() ? std::nullopt : std::optional(name); };
    e.input_device = name_or_none(devices.input);
    e.output_device = name_or_none(devices.output);
    e.monitor_device = name_or_none(devices.monitor);
    return e;
}

Result<std::string> start_audio(AudioPipeline& p, std::optional<AudioConfig> config) {
    Status done;
    if (!config) {
        kLog.info("Starting pipeline with default config...");
        done = p.start();
    } else {
        kLog.info("Restarting pipeline with new config...");
        done = p.restart_as_requested(std::move(*config));
    }
    if (!done) return tl::unexpected(done.error());
    return fmt::format("Audio pipeline started: {}Hz, {} samples buffer", p.config().sample_rate,
                       p.config().buffer_size);
}

Result<std::string> stop_audio(AudioPipeline& p) {
    if (auto stopped = p.stop(); !stopped) return tl::unexpected(stopped.error());
    return std::string("Audio pipeline stopped");
}

Status set_channel_volume(const PollHandles& poll, std::string_view channel, float volume) {
    auto c = channel_of(channel);
    if (!c) return tl::unexpected(c.error());
    poll.mixer->set_volume(*c, volume);
    return ok();
}

std::array<float, 4> channel_volumes(const PollHandles& poll) {
    std::array<float, 4> volumes{};
    for (std::size_t i = 0; i < volumes.size(); ++i) volumes[i] = poll.mixer->volume[i].load();
    return volumes;
}

Status set_channel_mute(const PollHandles& poll, std::string_view channel, bool muted) {
    auto c = channel_of(channel);
    if (!c) return tl::unexpected(c.error());
    poll.mixer->set_muted(*c, muted);
    return ok();
}

void set_gate_config(AudioPipeline& p, const gate_engine::GateConfig& config) {
    p.set_gate_config(config);
}

void toggle_gate_lock(AudioPipeline& p) {
    p.request_gate_lock_toggle();
}

void set_rehearsal_mode(AudioPipeline& p, bool enabled, bool output_in_rehearsal) {
    p.set_rehearsal(enabled, output_in_rehearsal);
}

void set_monitor_vocal(const PollHandles& poll, bool enabled) {
    poll.stats->monitor_vocal.store(enabled);
}

void set_send_active(const PollHandles& poll, bool active) {
    poll.mixer->sends_active.store(active);
}

void set_send_level(const PollHandles& poll, int send, float level) {
    send == 1 ? poll.mixer->set_send1_level(level) : poll.mixer->set_send2_level(level);
}

float send_level(const PollHandles& poll, int send) {
    return send == 1 ? poll.mixer->send1_level.load() : poll.mixer->send2_level.load();
}

void set_send_pre_insert(const PollHandles& poll, int send, bool pre) {
    (send == 1 ? poll.mixer->send1_pre_insert : poll.mixer->send2_pre_insert).store(pre);
}

bool send_pre_insert(const PollHandles& poll, int send) {
    return (send == 1 ? poll.mixer->send1_pre_insert : poll.mixer->send2_pre_insert).load();
}

void set_bgm_route_to_oke(AudioPipeline& p, bool oke) {
    p.set_bgm_route_to_oke(oke);
}

void set_oke_pitch_semitones(const PollHandles& poll, float semitones) {
    poll.pitch->set_semitones(semitones);
}

void set_oke_pitch_method(const PollHandles& poll, std::uint32_t method) {
    poll.pitch->set_method(method);
}

void set_limiter_enabled(const PollHandles& poll, bool enabled) {
    poll.mixer->limiter_enabled.store(enabled);
}

void set_limiter_ceiling(const PollHandles& poll, float ceiling) {
    poll.mixer->set_limiter_ceiling(ceiling);
}

void set_limiter_threshold(const PollHandles& poll, float threshold) {
    poll.mixer->set_limiter_threshold(threshold);
}

namespace {
/// The player's state while the bridge runs; none while it is stopped or its lock is busy.
std::optional<YtPlayerState> yt_state(const PollHandles& poll) {
    if (!poll.yt_bridge) return std::nullopt;
    auto state = poll.yt_bridge->try_with([](YtAudioBridge& b) -> std::optional<YtPlayerState> {
        if (!b.running()) return std::nullopt;
        return b.player_state();
    });
    if (!state) return std::nullopt;
    return *state;
}
}  // namespace

MetersSnapshot poll_all(const PollHandles& poll) {
    return {.levels = poll.stats->levels(),
            .gate = poll.gate_status->unpack(),
            .loudness = poll.stats->loudness(),
            .yt = yt_state(poll)};
}

void reset_audio_session_stats(const PollHandles& poll) {
    poll.stats->reset_counters();
}

}  // namespace vantor::audio_engine::commands
