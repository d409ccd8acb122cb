// The loudness tools' commands: the state of each record and one clamping setter a parameter.
// The records belong to the pipeline, so they answer whether or not the streams run.

#include "commands/builtin.hpp"

namespace vantor::commands {
namespace {

using audio::AudioPipeline;
using Normalizer = oke_normalizer::OkeNormalizerShared;
using Leveler = vocal_leveler::VocalLevelerShared;

template <class Record>
Record& record_of(AudioPipeline& p) {
    if constexpr (std::is_same_v<Record, Normalizer>) {
        return p.normalizer();
    } else {
        return p.leveler();
    }
}

template <class Record>
Result<json::Value> state(Context& context, const Arguments&) {
    return builtin::on_pipeline(
        context, [](AudioPipeline& p) -> Result<json::Value> { return to_json(record_of<Record>(p).snapshot()); });
}

/// Passes the arguments to `apply` under the audio state's lock.
template <class Record, void (*apply)(Record&, const Arguments&)>
Result<json::Value> update(Context& context, const Arguments& args) {
    return builtin::on_pipeline(context, [&](AudioPipeline& p) -> Result<json::Value> {
        apply(record_of<Record>(p), args);
        return json::Value();
    });
}

void set_bypass(Normalizer& n, const Arguments& args) {
    n.set_bypass(args.boolean("bypass"));
}
void set_target_lufs(Normalizer& n, const Arguments& args) {
    n.set_target_lufs(args.f32("targetLufs"));
}
void set_max_gain_db(Normalizer& n, const Arguments& args) {
    n.set_max_gain_db(args.f32("maxGainDb"));
}
void set_speed(Normalizer& n, const Arguments& args) {
    n.set_speed(args.f32("speed"));
}

void set_bypass(Leveler& l, const Arguments& args) {
    l.set_bypass(args.boolean("bypass"));
}
void set_target_dbfs(Leveler& l, const Arguments& args) {
    l.set_target_dbfs(args.f32("targetDbfs"));
}
void set_max_boost_db(Leveler& l, const Arguments& args) {
    l.set_max_boost_db(args.f32("maxBoostDb"));
}
void set_max_cut_db(Leveler& l, const Arguments& args) {
    l.set_max_cut_db(args.f32("maxCutDb"));
}
void set_speed(Leveler& l, const Arguments& args) {
    l.set_speed(args.f32("speed"));
}
void set_follow_oke(Leveler& l, const Arguments& args) {
    l.set_follow_oke(args.boolean("followOke"));
}
void set_oke_offset_db(Leveler& l, const Arguments& args) {
    l.set_oke_offset_db(args.f32("okeOffsetDb"));
}

}  // namespace

void bind_loudness_commands(HandlerTable& table) {
    static constexpr std::pair<std::string_view, Handler> kHandlers[] = {
        {"oke_norm_get_state", state<Normalizer>},
        {"oke_norm_set_bypass", update<Normalizer, set_bypass>},
        {"oke_norm_set_target_lufs", update<Normalizer, set_target_lufs>},
        {"oke_norm_set_max_gain_db", update<Normalizer, set_max_gain_db>},
        {"oke_norm_set_speed", update<Normalizer, set_speed>},
        {"vocal_leveler_get_state", state<Leveler>},
        {"vocal_leveler_set_bypass", update<Leveler, set_bypass>},
        {"vocal_leveler_set_target_dbfs", update<Leveler, set_target_dbfs>},
        {"vocal_leveler_set_max_boost_db", update<Leveler, set_max_boost_db>},
        {"vocal_leveler_set_max_cut_db", update<Leveler, set_max_cut_db>},
        {"vocal_leveler_set_speed", update<Leveler, set_speed>},
        {"vocal_leveler_set_follow_oke", update<Leveler, set_follow_oke>},
        {"vocal_leveler_set_oke_offset_db", update<Leveler, set_oke_offset_db>},
    };
    for (auto [name, handler] : kHandlers) table.bind(name, handler);
}

}  // namespace vantor::commands
