// The loudness tools' commands: the state of each record and one clamping setter a parameter.
// The records belong to the pipeline, so they answer whether or not the streams run.

#include "commands/handlers.hpp"

namespace vantor::commands {
namespace {

using audio_engine::AudioPipeline;

#define VANTOR_LOUDNESS_HANDLER(name, body)                                              \
    Result<json::Value> name(Context& context, [[maybe_unused]] const Arguments& args) { \
        return context.states.audio().with([&](AudioPipeline & p) -> json::Value body);  \
    }

VANTOR_LOUDNESS_HANDLER(oke_norm_get_state, { return oke_normalizer::to_json(p.normalizer().snapshot()); })
VANTOR_LOUDNESS_HANDLER(oke_norm_set_bypass, {
    p.normalizer().set_bypass(args.boolean("bypass"));
    return nullptr;
})
VANTOR_LOUDNESS_HANDLER(oke_norm_set_target_lufs, {
    p.normalizer().set_target_lufs(args.f32("targetLufs"));
    return nullptr;
})
VANTOR_LOUDNESS_HANDLER(oke_norm_set_max_gain_db, {
    p.normalizer().set_max_gain_db(args.f32("maxGainDb"));
    return nullptr;
})
VANTOR_LOUDNESS_HANDLER(oke_norm_set_speed, {
    p.normalizer().set_speed(args.f32("speed"));
    return nullptr;
})
VANTOR_LOUDNESS_HANDLER(vocal_leveler_get_state, { return vocal_leveler::to_json(p.leveler().snapshot()); })
VANTOR_LOUDNESS_HANDLER(vocal_leveler_set_bypass, {
    p.leveler().set_bypass(args.boolean("bypass"));
    return nullptr;
})
VANTOR_LOUDNESS_HANDLER(vocal_leveler_set_target_dbfs, {
    p.leveler().set_target_dbfs(args.f32("targetDbfs"));
    return nullptr;
})
VANTOR_LOUDNESS_HANDLER(vocal_leveler_set_max_boost_db, {
    p.leveler().set_max_boost_db(args.f32("maxBoostDb"));
    return nullptr;
})
VANTOR_LOUDNESS_HANDLER(vocal_leveler_set_max_cut_db, {
    p.leveler().set_max_cut_db(args.f32("maxCutDb"));
    return nullptr;
})
VANTOR_LOUDNESS_HANDLER(vocal_leveler_set_speed, {
    p.leveler().set_speed(args.f32("speed"));
    return nullptr;
})
VANTOR_LOUDNESS_HANDLER(vocal_leveler_set_follow_oke, {
    p.leveler().set_follow_oke(args.boolean("followOke"));
    return nullptr;
})
VANTOR_LOUDNESS_HANDLER(vocal_leveler_set_oke_offset_db, {
    p.leveler().set_oke_offset_db(args.f32("okeOffsetDb"));
    return nullptr;
})

#undef VANTOR_LOUDNESS_HANDLER

}  // namespace

void bind_loudness_commands(HandlerTable& table) {
    static constexpr std::pair<std::string_view, Handler> kHandlers[] = {
        {"oke_norm_get_state", oke_norm_get_state},
        {"oke_norm_set_bypass", oke_norm_set_bypass},
        {"oke_norm_set_target_lufs", oke_norm_set_target_lufs},
        {"oke_norm_set_max_gain_db", oke_norm_set_max_gain_db},
        {"oke_norm_set_speed", oke_norm_set_speed},
        {"vocal_leveler_get_state", vocal_leveler_get_state},
        {"vocal_leveler_set_bypass", vocal_leveler_set_bypass},
        {"vocal_leveler_set_target_dbfs", vocal_leveler_set_target_dbfs},
        {"vocal_leveler_set_max_boost_db", vocal_leveler_set_max_boost_db},
        {"vocal_leveler_set_max_cut_db", vocal_leveler_set_max_cut_db},
        {"vocal_leveler_set_speed", vocal_leveler_set_speed},
        {"vocal_leveler_set_follow_oke", vocal_leveler_set_follow_oke},
        {"vocal_leveler_set_oke_offset_db", vocal_leveler_set_oke_offset_db},
    };
    for (auto [name, handler] : kHandlers) table.bind(name, handler);
}

}  // namespace vantor::commands
