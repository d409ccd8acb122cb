// Pitch correction's commands.

#include "commands/builtin.hpp"

namespace vantor::commands {
namespace {

using builtin::given;

// Keeps the low 32 bits. The arguments arrive as 64-bit integers, while the setters below are
// handed 32-bit ones.
std::uint32_t u32(std::uint64_t value) {
    return static_cast<std::uint32_t>(value);
}

// Every parameter is optional, so a call may carry just the ones that changed. `bypass` is stored
// directly; the others go through the record's setters.
void apply(pitch_tune::PitchTuneShared& t, const Arguments& args) {
    given(args.optional_boolean("bypass"), [&](bool v) { t.bypass.store(v); });
    given(args.optional_unsigned_integer("key"), [&](std::uint64_t v) { t.set_key(u32(v)); });
    given(args.optional_unsigned_integer("scale"), [&](std::uint64_t v) { t.set_scale(u32(v)); });
    given(args.optional_unsigned_integer("scaleMask"), [&](std::uint64_t v) { t.set_scale_mask(u32(v)); });
    given(args.optional_f32("retuneMs"), [&](float v) { t.set_retune_ms(v); });
    given(args.optional_f32("humanize"), [&](float v) { t.set_humanize(v); });
    given(args.optional_f32("mix"), [&](float v) { t.set_mix(v); });
    given(args.optional_unsigned_integer("engine"), [&](std::uint64_t v) { t.set_engine(u32(v)); });
}

Status check(const Arguments& args) {
    namespace pt = pitch_tune::parameters;
    // The engine is checked only once the scale has passed, so when both are wrong the answer
    // names the scale.
    auto scale = builtin::check_choice(args, "scale", pt::scale);
    return scale ? builtin::check_choice(args, "engine", pt::engine) : scale;
}

}  // namespace

void bind_pitch_tune_commands(HandlerTable& table) {
    using K = audio_engine::builtin::PitchTune;
    // `K` ties the four common commands to this effect; the setter is bound separately because it
    // needs its own `apply` and `check`.
    builtin::bind_family<K>(table, "pitch_tune_add_to_chain", "pitch_tune_remove_from_chain", "pitch_tune_in_chain",
                            "pitch_tune_get_state");
    table.bind("pitch_tune_set_params", builtin::update<K, apply, check>);
}

}  // namespace vantor::commands
