// The audio pipeline's commands: each takes the state, calls the engine's command function and
// answers with its record's JSON.

#include "commands/audio_records.hpp"
#include "commands/handlers.hpp"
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

/// Null for a step that succeeded, else its error.
Result<json::Value> done(const Status& step) {
    if (!step) return tl::unexpected(step.error());
    return nullptr;
}

/// The engine's line of text, else its error.
Result<json::Value> line(Result<std::string> step) {
    if (!step) return tl::unexpected(step.error());
    return std::move(*step);
}

template <class Fn>
Result<json::Value> on_poll(Context& context, Fn&& fn) {
    return context.states.poll()->with_even_if_poisoned([&](app::AppPollState& s) { return fn(s.engine); });
}

/// The configuration is read before the lock is taken: a bad one is an argument error and
/// leaves the running streams alone.
Result<json::Value> start_audio(Context& context, const Arguments& args) {
    std::optional<audio_engine::AudioConfig> config;
    if (const json::Value* payload = args.json("config"); payload != nullptr && !payload->is_null()) {
        auto parsed = records::config_from_payload(*payload);
        if (!parsed) return tl::unexpected(args.invalid("config", parsed.error().message));
        config = std::move(*parsed);
    }
    return context.states.audio().with([&](AudioPipeline& p) -> Result<json::Value> {
        auto started = engine::start_audio(p, std::move(config));
        if (started) bgm_player::fit_to_rate(p);
        return line(std::move(started));
    });
}

Result<json::Value> get_audio_levels(Context& context, const Arguments&) {
    return context.states.audio().with_even_if_poisoned(
        [](AudioPipeline& p) { return records::levels(p.stats()->levels()); });
}

Result<json::Value> poll_all(Context& context, const Arguments&) {
    auto poll = on_poll(context, [](const engine::PollHandles& h) { return records::meters(engine::poll_all(h)); });
    if (poll) poll->set("bgm", bgm_player::to_json(bgm_player::current_status()));
    return poll;
}

Result<json::Value> get_audio_session_stats(Context& context, const Arguments&) {
    return on_poll(context,
                   [](const engine::PollHandles& h) { return records::diagnostics(engine::diagnostics(*h.stats)); });
}

Result<json::Value> reset_audio_session_stats(Context& context, const Arguments&) {
    return on_poll(context, [](const engine::PollHandles& h) {
        engine::reset_audio_session_stats(h);
        return json::Value();
    });
}

}  // namespace

void bind_audio_commands(HandlerTable& table) {
    static constexpr std::pair<std::string_view, Handler> kHandlers[] = {
        {"start_audio", start_audio},
        {"stop_audio",
         on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> { return line(engine::stop_audio(p)); }>},
        {"poll_all", poll_all},
        {"get_audio_levels", get_audio_levels},
        {"get_loudness", on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> {
             return records::loudness(p.stats()->loudness());
         }>},
        {"set_channel_volume", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             return done(engine::set_channel_volume(p, args.text("channel"), args.f32("volume")));
         }>},
        {"set_channel_mute", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             return done(engine::set_channel_mute(p, args.text("channel"), args.boolean("muted")));
         }>},
        {"get_gate_status", on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> {
             return records::gate_status(p.gate_status());
         }>},
        {"set_gate_config", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             auto config = records::gate_config_from(*args.json("config"));
             if (!config) return tl::unexpected(config.error());
             engine::set_gate_config(p, *config);
             return nullptr;
         }>},
        {"toggle_gate_lock", on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> {
             engine::toggle_gate_lock(p);
             return nullptr;
         }>},
        {"get_rehearsal_mode",
         on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> { return p.rehearsal(); }>},
        {"set_rehearsal_mode", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             engine::set_rehearsal_mode(p, args.boolean("enabled"), args.boolean("outputInRehearsal"));
             return nullptr;
         }>},
        {"get_monitor_vocal",
         on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> { return p.stats()->monitor_vocal.load(); }>},
        {"set_monitor_vocal", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             engine::set_monitor_vocal(p, args.boolean("enabled"));
             return nullptr;
         }>},
        {"set_send_active", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             engine::set_send_active(p, args.boolean("active"));
             return nullptr;
         }>},
        {"fx_send_get_level",
         on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> { return engine::send_level(p, 1); }>},
        {"fx_send_set_level", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             engine::set_send_level(p, 1, args.f32("level"));
             return nullptr;
         }>},
        {"fx_send2_get_level",
         on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> { return engine::send_level(p, 2); }>},
        {"fx_send2_set_level", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             engine::set_send_level(p, 2, args.f32("level"));
             return nullptr;
         }>},
        {"fx_send1_is_pre_insert",
         on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> { return engine::send_pre_insert(p, 1); }>},
        {"fx_send1_set_pre_insert", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             engine::set_send_pre_insert(p, 1, args.boolean("pre"));
             return nullptr;
         }>},
        {"fx_send2_is_pre_insert",
         on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> { return engine::send_pre_insert(p, 2); }>},
        {"fx_send2_set_pre_insert", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             engine::set_send_pre_insert(p, 2, args.boolean("pre"));
             return nullptr;
         }>},
        {"set_bgm_route_to_oke", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             engine::set_bgm_route_to_oke(p, args.boolean("oke"));
             return nullptr;
         }>},
        {"get_oke_pitch_semitones",
         on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> { return p.pitch()->semitones.load(); }>},
        {"set_oke_pitch_semitones", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             engine::set_oke_pitch_semitones(p, args.f32("semitones"));
             return nullptr;
         }>},
        {"get_oke_pitch_method",
         on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> { return p.pitch()->method.load(); }>},
        {"set_oke_pitch_method", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             engine::set_oke_pitch_method(p, static_cast<std::uint32_t>(args.unsigned_integer("method")));
             return nullptr;
         }>},
        {"master_limiter_get_state", on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> {
             return records::limiter_state(engine::limiter_state(*p.mixer()));
         }>},
        {"master_limiter_set_enabled", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             engine::set_limiter_enabled(p, args.boolean("enabled"));
             return nullptr;
         }>},
        {"master_limiter_set_ceiling", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             engine::set_limiter_ceiling(p, args.f32("ceiling"));
             return nullptr;
         }>},
        {"master_limiter_set_threshold", on_pipeline<[](AudioPipeline& p, Args args) -> Result<json::Value> {
             engine::set_limiter_threshold(p, args.f32("threshold"));
             return nullptr;
         }>},
        {"get_effective_audio_config", on_pipeline<[](AudioPipeline& p, Args) -> Result<json::Value> {
             return records::effective_config(engine::effective_config(p));
         }>},
        {"get_audio_session_stats", get_audio_session_stats},
        {"reset_audio_session_stats", reset_audio_session_stats},
    };
    for (auto [name, handler] : kHandlers) table.bind(name, handler);
}

}  // namespace vantor::commands
