// The audio pipeline's commands: each takes the state, calls the engine's command function and
// returns its answer.

#include "commands/handlers.hpp"
#include "vantor/audio-engine/commands/audio_commands.hpp"
#include "vantor/bgm-player/installed_player.hpp"

namespace vantor::commands {
namespace {

namespace engine = audio_engine::commands;
using audio_engine::AudioPipeline;

/// A handler that runs `body(pipeline, args)` under the audio state's lock.
template <auto body>
Result<json::Value> on_pipeline(Context& context, const Arguments& args) {
    return context.states.audio().with([&](AudioPipeline& p) -> Result<json::Value> { return body(p, args); });
}

using Args = const Arguments&;

template <class Fn>
Result<json::Value> on_poll(Context& context, Fn&& fn) {
    return context.states.poll()->with_even_if_poisoned([&](app::AppPollState& s) { return fn(s.engine); });
}

/// The configuration is read before the lock is taken: a bad one is an argument error and
/// leaves the running streams alone.
Result<json::Value> start_audio(Context& context, const Arguments& args) {
    std::optional<audio_engine::AudioConfig> config;
    if (const json::Value* payload = args.json("config"); payload != nullptr && !payload->is_null()) {
        auto parsed = audio_engine::records::config_from_payload(*payload);
        if (!parsed) return tl::unexpected(args.invalid("config", parsed.error().message));
        config = std::move(*parsed);
    }
    return context.states.audio().with([&](AudioPipeline& p) -> Result<json::Value> {
        auto started = engine::start_audio(p, std::move(config));
        if (started) bgm_player::fit_to_rate(p);
        return started;
    });
}

Result<json::Value> get_audio_levels(Context& context, const Arguments&) {
    return context.states.audio().with_even_if_poisoned(
        [](AudioPipeline& p) { return audio_engine::records::levels(p.stats()->levels()); });
}

Result<json::Value> poll_all(Context& context, const Arguments&) {
    auto poll = on_poll(context, [](const engine::PollHandles& h) { return engine::poll_all(h); });
    if (poll) poll->set("bgm", bgm_player::to_json(bgm_player::current_status()));
    return poll;
}

Result<json::Value> get_audio_session_stats(Context& context, const Arguments&) {
    return on_poll(context, [](const engine::PollHandles& h) { return engine::audio_session_stats(h); });
}

Result<json::Value> reset_audio_session_stats(Context& context, const Arguments&) {
    return on_poll(context, [](const engine::PollHandles& h) { return engine::reset_audio_session_stats(h); });
}

}  // namespace

void bind_audio_commands(HandlerTable& table) {
    static constexpr std::pair<std::string_view, Handler> kHandlers[] = {
        {"start_audio", start_audio},
        {"stop_audio",
         on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> { return engine::stop_audio(p); }>},
        {"poll_all", poll_all},
        {"get_audio_levels", get_audio_levels},
        {"get_loudness", on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> {
             return audio_engine::records::loudness(p.stats()->loudness());
         }>},
        {"set_channel_volume", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             return engine::set_channel_volume(p, args.text("channel"), args.f32("volume"));
         }>},
        {"set_channel_mute", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             return engine::set_channel_mute(p, args.text("channel"), args.boolean("muted"));
         }>},
        {"get_gate_status", on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> {
             return audio_engine::records::gate_status(p.gate_status());
         }>},
        {"set_gate_config", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             return engine::set_gate_config(p, *args.json("config"));
         }>},
        {"toggle_gate_lock",
         on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> { return engine::toggle_gate_lock(p); }>},
        {"get_rehearsal_mode",
         on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> { return p.rehearsal(); }>},
        {"set_rehearsal_mode", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             return engine::set_rehearsal_mode(p, args.boolean("enabled"), args.boolean("outputInRehearsal"));
         }>},
        {"get_monitor_vocal",
         on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> { return p.stats()->monitor_vocal.load(); }>},
        {"set_monitor_vocal", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             return engine::set_monitor_vocal(p, args.boolean("enabled"));
         }>},
        {"set_send_active", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             return engine::set_send_active(p, args.boolean("active"));
         }>},
        {"fx_send_get_level",
         on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> { return engine::send_level(p, 1); }>},
        {"fx_send_set_level", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             return engine::set_send_level(p, 1, args.f32("level"));
         }>},
        {"fx_send2_get_level",
         on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> { return engine::send_level(p, 2); }>},
        {"fx_send2_set_level", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             return engine::set_send_level(p, 2, args.f32("level"));
         }>},
        {"fx_send1_is_pre_insert",
         on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> { return engine::send_pre_insert(p, 1); }>},
        {"fx_send1_set_pre_insert", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             return engine::set_send_pre_insert(p, 1, args.boolean("pre"));
         }>},
        {"fx_send2_is_pre_insert",
         on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> { return engine::send_pre_insert(p, 2); }>},
        {"fx_send2_set_pre_insert", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             return engine::set_send_pre_insert(p, 2, args.boolean("pre"));
         }>},
        {"set_bgm_route_to_oke", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             return engine::set_bgm_route_to_oke(p, args.boolean("oke"));
         }>},
        {"get_oke_pitch_semitones",
         on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> { return p.pitch()->semitones.load(); }>},
        {"set_oke_pitch_semitones", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             return engine::set_oke_pitch_semitones(p, args.f32("semitones"));
         }>},
        {"get_oke_pitch_method",
         on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> { return p.pitch()->method.load(); }>},
        {"set_oke_pitch_method", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             return engine::set_oke_pitch_method(p, static_cast<std::uint32_t>(args.unsigned_integer("method")));
         }>},
        {"master_limiter_get_state", on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> {
             return audio_engine::records::limiter_state(*p.mixer());
         }>},
        {"master_limiter_set_enabled", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             return engine::set_limiter_enabled(p, args.boolean("enabled"));
         }>},
        {"master_limiter_set_ceiling", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             return engine::set_limiter_ceiling(p, args.f32("ceiling"));
         }>},
        {"master_limiter_set_threshold", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             return engine::set_limiter_threshold(p, args.f32("threshold"));
         }>},
        {"get_effective_audio_config", on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> {
             return audio_engine::records::effective_config(p);
         }>},
        {"get_audio_session_stats", get_audio_session_stats},
        {"reset_audio_session_stats", reset_audio_session_stats},
    };
    for (auto [name, handler] : kHandlers) table.bind(name, handler);
}

}  // namespace vantor::commands
