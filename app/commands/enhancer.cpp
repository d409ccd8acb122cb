// The enhancer's commands.

#include "commands/builtin.hpp"

namespace vantor::commands {
namespace {

using builtin::given;

void apply(enhancer::EnhancerShared& e, const Arguments& args) {
    given(args.optional_boolean("bypass"), [&](bool v) { e.bypass.store(v); });
    // The argument arrives as 64 bits and the cast keeps the low 32, so 4294967296 would turn into
    // 0; the value has to be in range by this point.
    given(args.optional_unsigned_integer("model"),
          [&](std::uint64_t v) { e.set_model(static_cast<std::uint32_t>(v)); });
    given(args.optional_f32("dry"), [&](float v) { e.set_dry(v); });
    given(args.optional_f32("wet"), [&](float v) { e.set_wet(v); });
    given(args.optional_f32("compression"), [&](float v) { e.set_compression(v); });
    given(args.optional_f32("outputGainDb"), [&](float v) { e.set_output_gain_db(v); });
}

// Covers `model` alone, the one argument picked from a declared set of choices; the numeric
// settings go to their setters without a test here.
Status check(const Arguments& args) {
    return builtin::check_choice(args, "model", enhancer::parameters::model);
}

}  // namespace

void bind_enhancer_commands(HandlerTable& table) {
    using K = audio_engine::builtin::Enhancer;
    builtin::bind_family<K>(table, "enhancer_add_to_chain", "enhancer_remove_from_chain", "enhancer_in_chain",
                            "enhancer_get_state");
    // `apply` and `check` are template arguments, so the handler needs no stored state.
    table.bind("enhancer_set_params", builtin::update<K, apply, check>);
}

}  // namespace vantor::commands
