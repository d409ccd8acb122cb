// The loudness tools' commands: the state of each record and one clamping setter a parameter.
// The records belong to the pipeline, so they answer whether or not the streams run.

#include "commands/builtin.hpp"

namespace vantor::commands {
namespace {

using audio_engine::AudioPipeline;
using Normalizer = oke_normalizer::OkeNormalizerShared;
using Leveler = vocal_leveler::VocalLevelerShared;

// The record is chosen at compile time from its type. The discarded branch is not instantiated,
// which lets the two returns have different types; a third record type would land in the `else`
// and fail to compile until it has its own branch.
template <class Record>
Record& record_of(AudioPipeline& p) {
    if constexpr (std::is_same_v<Record, Normalizer>) {
        return p.normalizer();
    } else {
        return p.leveler();
    }
}

// The snapshot and its JSON are both made under the lock. When the lock is poisoned the body does
// not run and the caller gets the lock's error.
template <class Record>
Result<json::Value> state(Context& context, const Arguments&) {
    return on_pipeline(context, [](AudioPipeline& p) -> Result<json::Value> {
        return records::effect_state(record_of<Record>(p).snapshot());
    });
}

using Args = const Arguments&;

/// Passes the arguments to `apply` under the audio state's lock.
template <class Record, auto apply>
Result<json::Value> update(Context& context, const Arguments& args) {
    // `apply` is a template argument, so each setter yields its own plain function that fits
    // `Handler`; the lambdas in the table below must therefore capture nothing.
    return on_pipeline(context, [&](AudioPipeline& p) -> Result<json::Value> {
        apply(record_of<Record>(p), args);
        return json::Value();
    });
}

}  // namespace

void bind_loudness_commands(HandlerTable& table) {
    // The record type given to `update` and the lambda's parameter must agree, since
    // `record_of<Record>` is what the lambda receives.
    static constexpr std::pair<std::string_view, Handler> kHandlers[] = {
        {"oke_norm_get_state", state<Normalizer>},
        {"oke_norm_set_bypass", update<Normalizer, [](Normalizer& n, Args a) { n.set_bypass(a.boolean("bypass")); }>},
        {"oke_norm_set_target_lufs",
         update<Normalizer, [](Normalizer& n, Args a) { n.set_target_lufs(a.f32("targetLufs")); }>},
        {"oke_norm_set_max_gain_db",
         update<Normalizer, [](Normalizer& n, Args a) { n.set_max_gain_db(a.f32("maxGainDb")); }>},
        {"oke_norm_set_speed", update<Normalizer, [](Normalizer& n, Args a) { n.set_speed(a.f32("speed")); }>},
        {"vocal_leveler_get_state", state<Leveler>},
        {"vocal_leveler_set_bypass", update<Leveler, [](Leveler& l, Args a) { l.set_bypass(a.boolean("bypass")); }>},
        {"vocal_leveler_set_target_dbfs",
         update<Leveler, [](Leveler& l, Args a) { l.set_target_dbfs(a.f32("targetDbfs")); }>},
        {"vocal_leveler_set_max_boost_db",
         update<Leveler, [](Leveler& l, Args a) { l.set_max_boost_db(a.f32("maxBoostDb")); }>},
        {"vocal_leveler_set_max_cut_db",
         update<Leveler, [](Leveler& l, Args a) { l.set_max_cut_db(a.f32("maxCutDb")); }>},
        {"vocal_leveler_set_speed", update<Leveler, [](Leveler& l, Args a) { l.set_speed(a.f32("speed")); }>},
        {"vocal_leveler_set_follow_oke",
         update<Leveler, [](Leveler& l, Args a) { l.set_follow_oke(a.boolean("followOke")); }>},
        {"vocal_leveler_set_oke_offset_db",
         update<Leveler, [](Leveler& l, Args a) { l.set_oke_offset_db(a.f32("okeOffsetDb")); }>},
    };
    // `bind` ends the program on an undeclared or repeated name, so a wrong row shows at start and
    // not at the first call.
    for (auto [name, handler] : kHandlers) table.bind(name, handler);
}

}  // namespace vantor::commands
