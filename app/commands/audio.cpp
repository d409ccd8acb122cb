// The audio pipeline's commands: each takes the state, calls the engine's command function and
// returns its answer.

#include "commands/handlers.hpp"
#include "vantor/audio-engine/commands/audio_commands.hpp"
#include "vantor/bgm-player/installed_player.hpp"

namespace vantor::commands {
namespace {

namespace engine = audio::commands;
using audio::AudioPipeline;

template <class Fn>
Result<json::Value> on_pipeline(Context& context, Fn&& fn) {
    return context.states.audio().with([&](AudioPipeline& p) -> Result<json::Value> { return fn(p); });
}

template <class Fn>
Result<json::Value> on_poll(Context& context, Fn&& fn) {
    return context.states.poll()->with_even_if_poisoned([&](app::AppPollState& s) { return fn(s.engine); });
}

#define VANTOR_AUDIO_HANDLER(name, body)                                                 \
    Result<json::Value> name(Context& context, [[maybe_unused]] const Arguments& args) { \
        return on_pipeline(context, [&](AudioPipeline & p) -> Result<json::Value> body); \
    }

VANTOR_AUDIO_HANDLER(start_audio, {
    auto started = engine::start_audio(p, args.json("config"));
    if (started) bgm::fit_to_rate(p);
    return started;
})
VANTOR_AUDIO_HANDLER(stop_audio, { return engine::stop_audio(p); })
VANTOR_AUDIO_HANDLER(get_loudness, { return audio::records::loudness(p.stats()->loudness()); })
VANTOR_AUDIO_HANDLER(set_channel_volume,
                     { return engine::set_channel_volume(p, args.text("channel"), args.f32("volume")); })
VANTOR_AUDIO_HANDLER(set_channel_mute,
                     { return engine::set_channel_mute(p, args.text("channel"), args.boolean("muted")); })
VANTOR_AUDIO_HANDLER(get_gate_status, { return audio::records::gate_status(p.gate_status()); })
VANTOR_AUDIO_HANDLER(set_gate_config, { return engine::set_gate_config(p, *args.json("config")); })
VANTOR_AUDIO_HANDLER(toggle_gate_lock, { return engine::toggle_gate_lock(p); })
VANTOR_AUDIO_HANDLER(get_rehearsal_mode, { return p.rehearsal(); })
VANTOR_AUDIO_HANDLER(set_rehearsal_mode, {
    return engine::set_rehearsal_mode(p, args.boolean("enabled"), args.boolean("outputInRehearsal"));
})
VANTOR_AUDIO_HANDLER(get_monitor_vocal, { return p.stats()->monitor_vocal.load(); })
VANTOR_AUDIO_HANDLER(set_monitor_vocal, { return engine::set_monitor_vocal(p, args.boolean("enabled")); })
VANTOR_AUDIO_HANDLER(set_send_active, { return engine::set_send_active(p, args.boolean("active")); })
VANTOR_AUDIO_HANDLER(fx_send_get_level, { return engine::send_level(p, 1); })
VANTOR_AUDIO_HANDLER(fx_send_set_level, { return engine::set_send_level(p, 1, args.f32("level")); })
VANTOR_AUDIO_HANDLER(fx_send2_get_level, { return engine::send_level(p, 2); })
VANTOR_AUDIO_HANDLER(fx_send2_set_level, { return engine::set_send_level(p, 2, args.f32("level")); })
VANTOR_AUDIO_HANDLER(fx_send1_is_pre_insert, { return engine::send_pre_insert(p, 1); })
VANTOR_AUDIO_HANDLER(fx_send1_set_pre_insert, { return engine::set_send_pre_insert(p, 1, args.boolean("pre")); })
VANTOR_AUDIO_HANDLER(fx_send2_is_pre_insert, { return engine::send_pre_insert(p, 2); })
VANTOR_AUDIO_HANDLER(fx_send2_set_pre_insert, { return engine::set_send_pre_insert(p, 2, args.boolean("pre")); })
VANTOR_AUDIO_HANDLER(set_bgm_route_to_oke, { return engine::set_bgm_route_to_oke(p, args.boolean("oke")); })
VANTOR_AUDIO_HANDLER(get_oke_pitch_semitones, { return p.pitch()->semitones.load(); })
VANTOR_AUDIO_HANDLER(set_oke_pitch_semitones, { return engine::set_oke_pitch_semitones(p, args.f32("semitones")); })
VANTOR_AUDIO_HANDLER(get_oke_pitch_method, { return p.pitch()->method.load(); })
VANTOR_AUDIO_HANDLER(set_oke_pitch_method, {
    return engine::set_oke_pitch_method(p, static_cast<std::uint32_t>(args.unsigned_integer("method")));
})
VANTOR_AUDIO_HANDLER(master_limiter_get_state, { return audio::records::limiter_state(*p.mixer()); })
VANTOR_AUDIO_HANDLER(master_limiter_set_enabled, { return engine::set_limiter_enabled(p, args.boolean("enabled")); })
VANTOR_AUDIO_HANDLER(master_limiter_set_ceiling, { return engine::set_limiter_ceiling(p, args.f32("ceiling")); })
VANTOR_AUDIO_HANDLER(master_limiter_set_threshold, { return engine::set_limiter_threshold(p, args.f32("threshold")); })
VANTOR_AUDIO_HANDLER(get_effective_audio_config, { return audio::records::effective_config(p); })

#undef VANTOR_AUDIO_HANDLER

Result<json::Value> get_audio_levels(Context& context, const Arguments&) {
    return context.states.audio().with_even_if_poisoned(
        [](AudioPipeline& p) { return audio::records::levels(p.stats()->levels()); });
}

Result<json::Value> poll_all(Context& context, const Arguments&) {
    auto poll = on_poll(context, [](const engine::PollHandles& h) { return engine::poll_all(h); });
    if (poll) poll->set("bgm", bgm::to_json(bgm::current_status()));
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
        {"stop_audio", stop_audio},
        {"poll_all", poll_all},
        {"get_audio_levels", get_audio_levels},
        {"get_loudness", get_loudness},
        {"set_channel_volume", set_channel_volume},
        {"set_channel_mute", set_channel_mute},
        {"get_gate_status", get_gate_status},
        {"set_gate_config", set_gate_config},
        {"toggle_gate_lock", toggle_gate_lock},
        {"get_rehearsal_mode", get_rehearsal_mode},
        {"set_rehearsal_mode", set_rehearsal_mode},
        {"get_monitor_vocal", get_monitor_vocal},
        {"set_monitor_vocal", set_monitor_vocal},
        {"set_send_active", set_send_active},
        {"fx_send_get_level", fx_send_get_level},
        {"fx_send_set_level", fx_send_set_level},
        {"fx_send2_get_level", fx_send2_get_level},
        {"fx_send2_set_level", fx_send2_set_level},
        {"fx_send1_is_pre_insert", fx_send1_is_pre_insert},
        {"fx_send1_set_pre_insert", fx_send1_set_pre_insert},
        {"fx_send2_is_pre_insert", fx_send2_is_pre_insert},
        {"fx_send2_set_pre_insert", fx_send2_set_pre_insert},
        {"set_bgm_route_to_oke", set_bgm_route_to_oke},
        {"get_oke_pitch_semitones", get_oke_pitch_semitones},
        {"set_oke_pitch_semitones", set_oke_pitch_semitones},
        {"get_oke_pitch_method", get_oke_pitch_method},
        {"set_oke_pitch_method", set_oke_pitch_method},
        {"master_limiter_get_state", master_limiter_get_state},
        {"master_limiter_set_enabled", master_limiter_set_enabled},
        {"master_limiter_set_ceiling", master_limiter_set_ceiling},
        {"master_limiter_set_threshold", master_limiter_set_threshold},
        {"get_effective_audio_config", get_effective_audio_config},
        {"get_audio_session_stats", get_audio_session_stats},
        {"reset_audio_session_stats", reset_audio_session_stats},
    };
    for (auto [name, handler] : kHandlers) table.bind(name, handler);
}

}  // namespace vantor::commands
