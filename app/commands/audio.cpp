// The audio pipeline's commands: each takes the state, calls the engine's command function and
// answers with its record's JSON.

#include "commands/audio_records.hpp"
#include "commands/pipeline.hpp"
#include "vantor/bgm-player/installed_player.hpp"

namespace vantor::commands {
namespace {

namespace engine = audio_engine::commands;
using audio_engine::AudioPipeline;

/// The engine's line of text, else its error.
Result<json::Value> line(Result<std::string> step) {
    // A failed step keeps its error unchanged; on success the text is moved out and becomes a JSON
    // string.
    if (!step) return tl::unexpected(step.error());
    return std::move(*step);
}

// Runs fn on the engine handles kept in the poll state, which is reached apart from the audio
// state. The handlers built on it therefore do not queue behind a start or stop that holds the
// pipeline. A poisoned lock is entered all the same, so one earlier failure does not silence the
// meters and faders.
template <class Fn>
Result<json::Value> on_poll(Context& context, Fn&& fn) {
    return context.states.poll()->with_even_if_poisoned([&](app::AppPollState& s) { return fn(s.engine); });
}

/// The configuration is read before the lock is taken: a bad one is an argument error and
/// leaves the running streams alone.
Result<json::Value> start_audio(Context& context, const Arguments& args) {
    std::optional<audio_engine::AudioConfig> config;
    // Without a payload, or with a JSON null, config stays empty and the engine is started with
    // nullopt, which leaves the choice of configuration to it.
    if (const json::Value* payload = args.json("config"); payload != nullptr && !payload->is_null()) {
        auto parsed = records::config_from_payload(*payload);
        // Wrapped by args.invalid so that a bad field reads like the dispatcher's own argument
        // errors, with key and command name.
        if (!parsed) return tl::unexpected(args.invalid("config", parsed.error().message));
        config = std::move(*parsed);
    }
    // Start and stop go through a poisoned lock, unlike the handlers here that use on_pipeline, so
    // the streams can still be restarted after a failure.
    return on_pipeline_through_poison(context, [&](AudioPipeline& p) -> Result<json::Value> {
        auto started = engine::start_audio(p, std::move(config));
        // Done only after a successful start and still inside the same access to the pipeline, so
        // another command that needs the pipeline cannot come between the start and the fitting.
        // The result is tested before line() moves it away.
        if (started) bgm_player::fit_to_rate(p);
        return line(std::move(started));
    });
}

Result<json::Value> get_audio_levels(Context& context, const Arguments&) {
    // This takes the audio state itself and can wait for a restart to finish; poll_all also
    // carries the levels, and goes through the poll state.
    return context.states.audio().with_even_if_poisoned(
        [](AudioPipeline& p) { return records::levels(p.stats()->levels()); });
}

Result<json::Value> poll_all(Context& context, const Arguments&) {
    auto poll = on_poll(context, [](const engine::PollHandles& h) { return records::meters(engine::poll_all(h)); });
    // meters() puts a stopped placeholder under "bgm", and the player's real state replaces it
    // here. The status is fetched after on_poll has returned, so it does not lengthen the hold on
    // the poll state, but the two parts of the reply may be a moment apart. If the poll failed
    // there is nothing to fill in, and its error is returned.
    if (poll) poll->set("bgm", records::bgm_state(bgm_player::current_status()));
    return poll;
}

Result<json::Value> get_audio_session_stats(Context& context, const Arguments&) {
    // Needs only the shared statistics, so the counters can be read while a start is still holding
    // the pipeline.
    return on_poll(context,
                   [](const engine::PollHandles& h) { return records::diagnostics(engine::diagnostics(*h.stats)); });
}

Result<json::Value> reset_audio_session_stats(Context& context, const Arguments&) {
    return on_poll(context, [](const engine::PollHandles& h) {
        // The reset works on the handles, so the streams keep running.
        engine::reset_audio_session_stats(h);
        return json::Value();
    });
}

Result<json::Value> stop_audio(Context& context, const Arguments&) {
    // The engine's line of text is the reply, as it is for start_audio.
    return on_pipeline_through_poison(
        context, [](AudioPipeline& p) -> Result<json::Value> { return line(engine::stop_audio(p)); });
}

Result<json::Value> get_loudness(Context& context, const Arguments&) {
    // Loudness is read here through the pipeline and needs a lock that is not poisoned; poll_all
    // carries the same kind of readings by way of the handles.
    return on_pipeline(
        context, [](AudioPipeline& p) -> Result<json::Value> { return records::loudness(p.stats()->loudness()); });
}

/// A fader move stores one atomic: it never waits for the audio state's lock, which a restart
/// or a chain's rebuild holds for long.
Result<json::Value> set_channel_volume(Context& context, const Arguments& args) {
    return on_poll(context, [&](const engine::PollHandles& h) -> Result<json::Value> {
        // The engine's outcome is passed on through done(), unlike in the setters below that
        // answer null whatever happens. The channel arrives as free text at this point, and
        // telling the channels apart is left to the engine.
        return done(engine::set_channel_volume(h, args.text("channel"), args.f32("volume")));
    });
}

Result<json::Value> get_channel_volumes(Context& context, const Arguments&) {
    // The four values come back in one object keyed by channel name, so the page needs no
    // knowledge of the engine's channel order.
    return on_poll(context,
                   [](const engine::PollHandles& h) { return records::channel_volumes(engine::channel_volumes(h)); });
}

Result<json::Value> set_channel_mute(Context& context, const Arguments& args) {
    return on_poll(context, [&](const engine::PollHandles& h) -> Result<json::Value> {
        // Mute is a call of its own and does not pass through the volume command, so a handler
        // change to one leaves the other alone.
        return done(engine::set_channel_mute(h, args.text("channel"), args.boolean("muted")));
    });
}

Result<json::Value> get_gate_status(Context& context, const Arguments&) {
    return on_pipeline(context,
                       [](AudioPipeline& p) -> Result<json::Value> { return records::gate_status(p.gate_status()); });
}

Result<json::Value> set_gate_config(Context& context, const Arguments& args) {
    return on_pipeline(context, [&](AudioPipeline& p) -> Result<json::Value> {
        // The dereference relies on "config" being declared as required, since check_arguments
        // then never leaves its slot empty. Reading comes before the engine call, so a bad field
        // leaves the gate's settings as they were. The error goes back as it is, without the key
        // and command that start_audio adds.
        auto config = records::gate_config_from(*args.json("config"));
        if (!config) return tl::unexpected(config.error());
        engine::set_gate_config(p, *config);
        return nullptr;
    });
}

Result<json::Value> toggle_gate_lock(Context& context, const Arguments&) {
    return on_pipeline(context, [](AudioPipeline& p) -> Result<json::Value> {
        // The reply is null and does not tell which way the lock went; a caller that needs to know
        // asks get_gate_status afterwards.
        engine::toggle_gate_lock(p);
        return nullptr;
    });
}

Result<json::Value> get_rehearsal_mode(Context& context, const Arguments&) {
    return on_pipeline(context, [](AudioPipeline& p) -> Result<json::Value> { return p.rehearsal(); });
}

Result<json::Value> set_rehearsal_mode(Context& context, const Arguments& args) {
    return on_pipeline(context, [&](AudioPipeline& p) -> Result<json::Value> {
        // Both flags are read as required, so a caller cannot change one and leave the other out;
        // it has to send the current value again.
        engine::set_rehearsal_mode(p, args.boolean("enabled"), args.boolean("outputInRehearsal"));
        return nullptr;
    });
}

Result<json::Value> get_monitor_vocal(Context& context, const Arguments&) {
    // The value is loaded straight from the shared statistics, with no engine call in between,
    // while the setter below goes through the engine.
    return on_poll(context,
                   [](const engine::PollHandles& h) -> Result<json::Value> { return h.stats->monitor_vocal.load(); });
}

Result<json::Value> set_monitor_vocal(Context& context, const Arguments& args) {
    return on_poll(context, [&](const engine::PollHandles& h) -> Result<json::Value> {
        engine::set_monitor_vocal(h, args.boolean("enabled"));
        return nullptr;
    });
}

Result<json::Value> set_send_active(Context& context, const Arguments& args) {
    return on_poll(context, [&](const engine::PollHandles& h) -> Result<json::Value> {
        // One flag serves this command, with no send number, in contrast to the level and
        // pre-insert commands that follow.
        engine::set_send_active(h, args.boolean("active"));
        return nullptr;
    });
}

Result<json::Value> fx_send_get_level(Context& context, const Arguments&) {
    // Sends are numbered from 1. The level command without a digit means send 1, the same one that
    // the fx_send1 commands address.
    return on_poll(context,
                   [](const engine::PollHandles& h) -> Result<json::Value> { return engine::send_level(h, 1); });
}

Result<json::Value> fx_send_set_level(Context& context, const Arguments& args) {
    return on_poll(context, [&](const engine::PollHandles& h) -> Result<json::Value> {
        // The checks before this point prove only that the level is an f32, so any limit on its
        // range has to come from the engine.
        engine::set_send_level(h, 1, args.f32("level"));
        return nullptr;
    });
}

Result<json::Value> fx_send2_get_level(Context& context, const Arguments&) {
    // Same path as for send 1, with the number 2; a change to one of these pairs usually belongs
    // in the other as well.
    return on_poll(context,
                   [](const engine::PollHandles& h) -> Result<json::Value> { return engine::send_level(h, 2); });
}

Result<json::Value> fx_send2_set_level(Context& context, const Arguments& args) {
    return on_poll(context, [&](const engine::PollHandles& h) -> Result<json::Value> {
        engine::set_send_level(h, 2, args.f32("level"));
        return nullptr;
    });
}

Result<json::Value> fx_send1_is_pre_insert(Context& context, const Arguments&) {
    // Reads the position of the same send whose level fx_send_get_level returns.
    return on_poll(context,
                   [](const engine::PollHandles& h) -> Result<json::Value> { return engine::send_pre_insert(h, 1); });
}

Result<json::Value> fx_send1_set_pre_insert(Context& context, const Arguments& args) {
    return on_poll(context, [&](const engine::PollHandles& h) -> Result<json::Value> {
        // The flag is absolute, not a toggle, so repeating the call with the same value asks for
        // the same state.
        engine::set_send_pre_insert(h, 1, args.boolean("pre"));
        return nullptr;
    });
}

Result<json::Value> fx_send2_is_pre_insert(Context& context, const Arguments&) {
    return on_poll(context,
                   [](const engine::PollHandles& h) -> Result<json::Value> { return engine::send_pre_insert(h, 2); });
}

Result<json::Value> fx_send2_set_pre_insert(Context& context, const Arguments& args) {
    return on_poll(context, [&](const engine::PollHandles& h) -> Result<json::Value> {
        engine::set_send_pre_insert(h, 2, args.boolean("pre"));
        return nullptr;
    });
}

Result<json::Value> set_bgm_route_to_oke(Context& context, const Arguments& args) {
    return on_pipeline(context, [&](AudioPipeline& p) -> Result<json::Value> {
        // Routing is changed on the pipeline itself and not through the handles, so this call can
        // wait behind a start or stop, which a fader move does not.
        engine::set_bgm_route_to_oke(p, args.boolean("oke"));
        return nullptr;
    });
}

Result<json::Value> get_oke_pitch_semitones(Context& context, const Arguments&) {
    // Semitones and method are separate values in the shared pitch state, each loaded by itself,
    // so two reads in a row need not belong to the same change.
    return on_poll(context,
                   [](const engine::PollHandles& h) -> Result<json::Value> { return h.pitch->semitones.load(); });
}

Result<json::Value> set_oke_pitch_semitones(Context& context, const Arguments& args) {
    return on_poll(context, [&](const engine::PollHandles& h) -> Result<json::Value> {
        // The number is an f32, so fractions of a semitone reach the engine as they are sent.
        engine::set_oke_pitch_semitones(h, args.f32("semitones"));
        return nullptr;
    });
}

Result<json::Value> get_oke_pitch_method(Context& context, const Arguments&) {
    return on_poll(context, [](const engine::PollHandles& h) -> Result<json::Value> { return h.pitch->method.load(); });
}

Result<json::Value> set_oke_pitch_method(Context& context, const Arguments& args) {
    // Kept at 64 bits until the check has passed. Cast first, 4294967296 would become 0 in 32 bits
    // and could be taken for another method. The check also comes before the poll state is
    // entered, so a refused number changes nothing.
    const auto method = args.unsigned_integer("method");
    if (auto known = audio_engine::parameters::pitch_method.check(method); !known) {
        return tl::unexpected(args.invalid("method", known.error().message));
    }
    return on_poll(context, [&](const engine::PollHandles& h) -> Result<json::Value> {
        engine::set_oke_pitch_method(h, static_cast<std::uint32_t>(method));
        return nullptr;
    });
}

Result<json::Value> master_limiter_get_state(Context& context, const Arguments&) {
    return on_poll(context, [](const engine::PollHandles& h) -> Result<json::Value> {
        // The limiter is read from the mixer handle, and the reply includes its gain reduction
        // next to the settings.
        return records::limiter_state(engine::limiter_state(*h.mixer));
    });
}

Result<json::Value> master_limiter_set_enabled(Context& context, const Arguments& args) {
    return on_poll(context, [&](const engine::PollHandles& h) -> Result<json::Value> {
        engine::set_limiter_enabled(h, args.boolean("enabled"));
        return nullptr;
    });
}

Result<json::Value> master_limiter_set_ceiling(Context& context, const Arguments& args) {
    return on_poll(context, [&](const engine::PollHandles& h) -> Result<json::Value> {
        // Ceiling and threshold are set by separate calls, so between the two the limiter works
        // with one new and one old value.
        engine::set_limiter_ceiling(h, args.f32("ceiling"));
        return nullptr;
    });
}

Result<json::Value> master_limiter_set_threshold(Context& context, const Arguments& args) {
    return on_poll(context, [&](const engine::PollHandles& h) -> Result<json::Value> {
        engine::set_limiter_threshold(h, args.f32("threshold"));
        return nullptr;
    });
}

Result<json::Value> get_effective_audio_config(Context& context, const Arguments&) {
    return on_pipeline(context, [](AudioPipeline& p) -> Result<json::Value> {
        // This asks the pipeline what it is using, which can differ from the configuration that
        // start_audio was given, for example in the device names.
        return records::effective_config(engine::effective_config(p));
    });
}

}  // namespace

// Each row ties a command name to its function, and a handler with no row is not bound by this
// function. The names are views of string literals, which live as long as the program, so the
// views stay valid after this function returns.
void bind_audio_commands(HandlerTable& table) {
    static constexpr std::pair<std::string_view, Handler> kHandlers[] = {
        {"start_audio", start_audio},
        {"stop_audio", stop_audio},
        {"poll_all", poll_all},
        {"get_audio_levels", get_audio_levels},
        {"get_loudness", get_loudness},
        {"set_channel_volume", set_channel_volume},
        {"get_channel_volumes", get_channel_volumes},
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
