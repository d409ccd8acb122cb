/*
 * Turns the structs of the engine and the player into the JSON that the audio commands answer
 * with. Each function maps one struct to one object, takes no lock and keeps nothing, so the
 * caller must hold whatever guards the struct. The poll reply is put together in meters from the
 * smaller functions, and a member renamed in one of those changes it as well. The member names are
 * the contract with the page, and apart from the counters they are spelled out here.
 */
#include "commands/audio_records.hpp"

#include "vantor/audio-device/api.hpp"

namespace vantor::commands::records {

using namespace audio_engine;

namespace {

// Absence becomes a JSON null, so the member stays in the object and a reader finds the same keys
// each time.
json::Value optional_text(const std::optional<std::string>& text) {
    return text ? json::Value(*text) : json::Value(nullptr);
}

}  // namespace

// The full form of the player's state, which poll_all puts in place of the short one that meters
// writes.
json::Value bgm_state(const bgm_player::BgmState& b) {
    return json::object({{"state", bgm_player::state_name(b.state)},
                         {"position_sec", b.position_sec},
                         {"duration_sec", b.duration_sec},
                         {"volume", b.volume},
                         {"loop_enabled", b.loop_enabled},
                         {"track_name", optional_text(b.track_name)}});
}

// A missing state is replaced by a fixed text, while logged_in turns into null, which keeps "not
// known" apart from false.
json::Value yt_player_state(const YtPlayerState& s) {
    return json::object({{"state", s.state.value_or("")},
                         {"current_time", s.current_time},
                         {"duration", s.duration},
                         {"ad_showing", s.ad_showing},
                         {"logged_in", s.logged_in ? json::Value(*s.logged_in) : json::Value(nullptr)}});
}

// The figures are passed on as the engine holds them; nothing is scaled or converted to decibels
// here.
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

// Used both for the loudness command and inside the poll reply, so the two always have the same
// members.
json::Value loudness(const lufs_meter::LoudnessReadings& r) {
    return json::object({{"momentary", r.momentary},
                         {"short_term", r.short_term},
                         {"integrated", r.integrated},
                         {"true_peak", r.true_peak},
                         {"lra", r.lra}});
}

// The state goes out as a name and the layers as five separate flags, so more than one layer can
// show as active at the same time.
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

json::Value channel_volumes(const std::array<float, 4>& v) {
    using audio_engine::Channel;
    // The enumerator's number is the index, so the four channels must keep the values 0 to 3, in
    // the order in which the array was filled. Picking by name keeps the members right even if the
    // enumerators are reordered along with the array.
    auto of = [&](Channel c) { return v[static_cast<std::size_t>(c)]; };
    return json::object({{"vocal", of(Channel::Vocal)},
                         {"karaoke", of(Channel::Karaoke)},
                         {"bgm", of(Channel::Bgm)},
                         {"master", of(Channel::Master)}});
}

// Three settings and one measurement, the gain reduction, which goes out under a name that carries
// its unit.
json::Value limiter_state(const audio_engine::commands::LimiterState& l) {
    return json::object(
        {{"enabled", l.enabled}, {"ceiling", l.ceiling}, {"threshold", l.threshold}, {"gr_db", l.gr_db}});
}

json::Value diagnostics(const audio_engine::commands::AudioDiagnostics& d) {
    json::Value out = json::object();
    // Members are named by the engine's counter table, so a counter added there appears in the
    // reply with no change here. This needs enumerators that run from 0 without gaps up to
    // kCounterCount.
    for (std::size_t i = 0; i < kCounterCount; ++i) {
        out.set(std::string(counter_name(static_cast<Counter>(i))), d.counters[i]);
    }
    out.set("audio_api_fell_back", d.audio_api_fell_back);
    out.set("stream_error", d.stream_error);
    out.set("plugins_auto_bypassed", d.plugins_auto_bypassed);
    // What was requested and what is actually in use are separate members, so after a fallback the
    // reply still shows both, next to the reason.
    const MonitorResolution& m = d.monitor;
    out.set("monitor", json::object({{"requested", optional_text(m.requested)},
                                     {"actual", optional_text(m.actual)},
                                     {"mode", m.mode},
                                     {"fell_back", m.fell_back},
                                     {"reason", optional_text(m.reason)}}));
    const AsioStatus& a = d.asio;
    // The list is built first and moved into the object below. With no drivers it is an empty
    // array and not null, so a reader can loop over it without a test.
    json::Array drivers;
    for (const auto& driver : a.available_drivers) drivers.emplace_back(driver);
    out.set("asio", json::object({{"attempted", a.attempted},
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
                                  {"fail_reason", optional_text(a.fail_reason)}}));
    // The error text is optional and goes out as null when there is none, independently of the
    // open and lost flags.
    const CableStatus& c = d.cable;
    out.set("cable", json::object({{"device", optional_text(c.device)},
                                   {"open", c.open},
                                   {"lost", c.lost},
                                   {"error", optional_text(c.error)},
                                   {"made", c.made}}));
    out.set("input", json::object({{"device", optional_text(d.input.device)}, {"lost", d.input.lost}}));
    return out;
}

json::Value effective_config(const audio_engine::commands::EffectiveAudioConfig& e) {
    // Two sources are mixed below. The running flag, the arrangement and the three device names
    // come from e itself, and the rest from its configuration. The configuration has device names
    // of its own, so taking those instead would report what was asked for and not what e holds.
    const AudioConfig& c = e.config;
    return json::object({{"running", e.running},
                         {"audio_api", audio_device::wire_name(c.audio_api)},
                         {"sample_rate", c.sample_rate},
                         {"buffer_size", c.buffer_size},
                         {"arrangement", e.arrangement},
                         {"input_device", optional_text(e.input_device)},
                         {"output_device", optional_text(e.output_device)},
                         {"monitor_device", optional_text(e.monitor_device)},
                         {"obs_route", obs_route_name(c.obs_route)},
                         {"exclusive_input", c.exclusive_input},
                         {"exclusive_output", c.exclusive_output},
                         {"ndi_source_name", c.ndi_source_name}});
}

// The "bgm" member is a stand-by with only three of the six members that bgm_state writes;
// poll_all replaces it with the full state. Another caller of this function would have to do the
// same or lack volume, loop and track name. Without a video player state "yt" is null.
json::Value meters(const audio_engine::commands::MetersSnapshot& s) {
    return json::object({{"levels", levels(s.levels)},
                         {"gate", gate_status(s.gate)},
                         {"loudness", loudness(s.loudness)},
                         {"bgm", json::object({{"state", "Stopped"}, {"position_sec", 0.0}, {"duration_sec", 0.0}})},
                         {"yt", s.yt ? yt_player_state(*s.yt) : json::Value(nullptr)}});
}

json::Value collabo_state(const CollaboState& s) {
    // One generic lambda serves names, gains, mutes and levels, since the array builds a JSON
    // value from each element type. An empty list stays an empty array.
    auto list = [](const auto& values) {
        json::Array out;
        for (const auto& v : values) out.emplace_back(v);
        return json::Value(std::move(out));
    };
    // The member count is cast to the 64-bit unsigned type that the JSON value stores. The member
    // lists go out at their full length, which is not cut to that count, so a reader should go by
    // the count and not by the length of a list.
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

}  // namespace vantor::commands::records
