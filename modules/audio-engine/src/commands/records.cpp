#include "vantor/audio-engine/commands/records.hpp"

#include "vantor/audio-device/api.hpp"

namespace vantor::audio_engine::records {
namespace {

json::Value optional_text(const std::optional<std::string>& text) {
    return text ? json::Value(*text) : json::Value(nullptr);
}

json::Value name_or_null(const std::string& name) {
    return name.empty() ? json::Value(nullptr) : json::Value(name);
}

}  // namespace

json::Value yt_player_state(const YtPlayerState& s) {
    return json::object({{"state", s.state.value_or("")},
                         {"current_time", s.current_time},
                         {"duration", s.duration},
                         {"ad_showing", s.ad_showing},
                         {"logged_in", s.logged_in ? json::Value(*s.logged_in) : json::Value(nullptr)}});
}

json::Value levels(const AudioLevels& l) {
    return json::object({{"vocal_rms", l.vocal_rms},
                         {"vocal_peak", l.vocal_peak},
                         {"karaoke_rms", l.karaoke_rms},
                         {"karaoke_peak", l.karaoke_peak},
                         {"bgm_rms", l.bgm_rms},
                         {"bgm_peak", l.bgm_peak},
                         {"master_rms", l.master_rms},
                         {"master_peak", l.master_peak}});
}

json::Value loudness(const lufs_meter::LoudnessReadings& r) {
    return json::object({{"momentary", r.momentary},
                         {"short_term", r.short_term},
                         {"integrated", r.integrated},
                         {"true_peak", r.true_peak},
                         {"lra", r.lra}});
}

json::Value gate_status(const gate_engine::GateStatus& s) {
    const auto& l = s.active_layers;
    return json::object({{"state", gate_engine::state_name(s.state)},
                         {"active_layers", json::object({{"l1_break_guard", l.l1_break_guard},
                                                         {"l2_remaining_guard", l.l2_remaining_guard},
                                                         {"l3_phrase_guard", l.l3_phrase_guard},
                                                         {"l4_manual_lock", l.l4_manual_lock},
                                                         {"l5_auto_timeout", l.l5_auto_timeout}})},
                         {"silence_duration_sec", s.silence_duration_sec},
                         {"lock_duration_sec", s.lock_duration_sec},
                         {"smoothed_energy", s.smoothed_energy}});
}

json::Value limiter_state(const MixerParams& m) {
    return json::object({{"enabled", m.limiter_enabled.load()},
                         {"ceiling", m.limiter_ceiling.load()},
                         {"threshold", m.limiter_threshold.load()},
                         {"gr_db", m.limiter_gr_db.load()}});
}

json::Value diagnostics(AudioSessionStats& stats) {
    json::Value out = json::object();
    for (std::size_t i = 0; i < kCounterCount; ++i) {
        auto c = static_cast<Counter>(i);
        out.set(std::string(counter_name(c)), stats.counter(c));
    }
    out.set("audio_api_fell_back", stats.audio_api_fell_back.load());
    out.set("stream_error", stats.stream_error.load());
    std::uint32_t auto_bypassed = 0;
    for (const auto& chain : stats.auto_bypassed_slots) auto_bypassed += chain.load();
    out.set("plugins_auto_bypassed", auto_bypassed);
    out.set("monitor", stats.monitor.with_even_if_poisoned([](const MonitorResolution& m) {
        return json::object({{"requested", optional_text(m.requested)},
                             {"actual", optional_text(m.actual)},
                             {"mode", m.mode},
                             {"fell_back", m.fell_back},
                             {"reason", optional_text(m.reason)}});
    }));
    out.set("asio", stats.asio.with_even_if_poisoned([](const AsioStatus& a) {
        json::Array drivers;
        for (const auto& d : a.available_drivers) drivers.emplace_back(d);
        return json::object({{"attempted", a.attempted},
                             {"active", a.active},
                             {"fell_back", a.fell_back},
                             {"driver_name", optional_text(a.driver_name)},
                             {"available_drivers", std::move(drivers)},
                             {"input_format", optional_text(a.input_format)},
                             {"output_format", optional_text(a.output_format)},
                             {"format_supported", a.format_supported},
                             {"sample_rate", a.sample_rate},
                             {"buffer_size", a.buffer_size},
                             {"input_channels", a.input_channels},
                             {"output_channels", a.output_channels},
                             {"fail_reason", optional_text(a.fail_reason)}});
    }));
    bool flagged = stats.cable_lost.load();
    out.set("cable", stats.cable.with_even_if_poisoned([flagged](const CableStatus& c) {
        const bool lost = flagged || c.lost;
        return json::object(
            {{"device", optional_text(c.device)},
             {"open", c.open && !lost},
             {"lost", lost},
             {"error", lost && !c.error ? json::Value("the cable's stream failed") : optional_text(c.error)}});
    }));
    return out;
}

json::Value effective_config(const AudioPipeline& p) {
    const AudioConfig& c = p.config();
    auto devices = p.running_devices();
    auto arrangement = p.arrangement();
    std::string_view arrangement_name = !arrangement                                ? "stopped"
                                        : *arrangement == Arrangement::master_clock ? "master_clock"
                                        : *arrangement == Arrangement::duplex       ? "duplex"
                                                                                    : "separate_streams";
    return json::object(
        {{"running", p.running()},
         {"audio_api", audio_device::wire_name(c.audio_api)},
         {"sample_rate", c.sample_rate},
         {"buffer_size", c.buffer_size},
         {"arrangement", arrangement_name},
         {"input_device", p.running() ? name_or_null(devices.input) : optional_text(c.input_device)},
         {"output_device", p.running() ? name_or_null(devices.output) : optional_text(c.output_device)},
         {"monitor_device", p.running() ? name_or_null(devices.monitor) : optional_text(c.monitor_device)},
         {"obs_route", obs_route_name(c.obs_route)},
         {"exclusive_input", c.exclusive_input},
         {"exclusive_output", c.exclusive_output},
         {"ndi_source_name", c.ndi_source_name}});
}

json::Value collabo_state(const CollaboState& s) {
    auto list = [](const auto& values) {
        json::Array out;
        for (const auto& v : values) out.emplace_back(v);
        return json::Value(std::move(out));
    };
    return json::object({{"loaded", s.loaded},
                         {"enabled", s.enabled},
                         {"bridge_name", optional_text(s.bridge_name)},
                         {"bridge_path", optional_text(s.bridge_path)},
                         {"out_bus_names", list(s.out_bus_names)},
                         {"member_count", static_cast<std::uint64_t>(s.member_count)},
                         {"send_vocal", s.send_vocal},
                         {"send_oke", s.send_oke},
                         {"member_gain", list(s.member_gain)},
                         {"member_mute", list(s.member_mute)},
                         {"send_rms", s.send_rms},
                         {"member_rms", list(s.member_rms)}});
}

}  // namespace vantor::audio_engine::records
