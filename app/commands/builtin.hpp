#pragma once
/// The commands every built-in effect shares (add, remove, presence, state, update), written once
/// over the effect's kind. Each takes the audio state's lock for the whole command.

#include <optional>

#include "commands/effect_records.hpp"
#include "commands/pipeline.hpp"

namespace vantor::commands::builtin {

namespace fx = audio_engine::builtin;
using audio_engine::AudioPipeline;

/// Answers from the handle even when the lock is poisoned.
template <class K>
Result<json::Value> in_chain(Context& context, const Arguments&) {
    return context.states.audio().with_even_if_poisoned(
        [](AudioPipeline& p) { return json::Value(p.builtins().present<K>()); });
}

template <class K>
Result<json::Value> add(Context& context, const Arguments&) {
    return on_pipeline(context, [](AudioPipeline& p) { return done(fx::add<K>(p.chain_of<K>(), p.builtins())); });
}

template <class K>
Result<json::Value> remove(Context& context, const Arguments&) {
    return on_pipeline(context, [](AudioPipeline& p) { return done(fx::remove<K>(p.chain_of<K>())); });
}

/// The effect's state record, or null while the effect is absent.
template <class K>
Result<json::Value> state(Context& context, const Arguments&) {
    return on_pipeline(context, [](AudioPipeline& p) -> Result<json::Value> {
        auto shared = p.builtins().get<K>();
        return shared ? records::effect_state(shared->snapshot()) : json::Value();
    });
}

/// Every argument is acceptable: a command that has choices refuses a value outside them before
/// it writes anything.
inline Status no_choices(const Arguments&) {
    return ok();
}

/// Refuses the argument `key` when it is given and is not one of the choice's values.
template <class T, std::size_t N>
Status check_choice(const Arguments& args, std::string_view key, const dsp::Choice<T, N>& choice) {
    const auto checked = [&](const auto& value) -> Status {
        auto allowed = choice.check(value);
        if (!allowed) return tl::unexpected(args.invalid(key, allowed.error().message));
        return ok();
    };
    if constexpr (std::is_same_v<T, std::string_view>) {
        if (auto value = args.optional_text(key)) return checked(*value);
    } else {
        if (auto value = args.optional_unsigned_integer(key)) return checked(*value);
    }
    return ok();
}

/// Passes the given arguments to `apply` once `check` accepts them all; writes nothing while the
/// effect is absent.
template <class K, void (*apply)(typename K::Shared&, const Arguments&), Status (*check)(const Arguments&) = no_choices>
Result<json::Value> update(Context& context, const Arguments& args) {
    if (auto accepted = check(args); !accepted) return tl::unexpected(accepted.error());
    return on_pipeline(context, [&](AudioPipeline& p) -> Result<json::Value> {
        if (auto shared = p.builtins().get<K>()) apply(*shared, args);
        return json::Value();
    });
}

/// Calls `set(value)` when the argument was given.
template <class T, class Set>
void given(const std::optional<T>& value, Set&& set) {
    if (value) set(*value);
}

/// Binds add, remove, presence and state of the effect to the four names given.
template <class K>
void bind_family(HandlerTable& table, std::string_view add_name, std::string_view remove_name,
                 std::string_view presence_name, std::string_view state_name) {
    table.bind(add_name, add<K>);
    table.bind(remove_name, remove<K>);
    table.bind(presence_name, in_chain<K>);
    table.bind(state_name, state<K>);
}

}  // namespace vantor::commands::builtin
