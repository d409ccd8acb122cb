// vantor-defaults-ts: writes or checks the page's copy of the core's defaults, so that the page
// never carries a default of its own beside the core's.
//
//     vantor-defaults-ts --write <defaults.ts>    replace the file with what the core gives
//     vantor-defaults-ts --check <defaults.ts>    exit 1 (and say so) when the file differs
//
// Each built-in effect's defaults are its state as a new effect reports it (the fields of one
// value; lists and nested records are left to the effect's own commands), and so are the
// loudness tools'. Each setting's declaration (starting value, range, unit, step) is the one its
// setter clamps with; so are the switches' and choices' (the starting value, the values taken).
// The set-list key is the build default of VANTOR_SETLIST_SCRAMBLE_KEY.

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "commands/effect_records.hpp"
#include "vantor/app/build_defaults.hpp"
#include "vantor/audio-engine/collabo/collabo_engine.hpp"
#include "vantor/audio-engine/effects/builtin_kinds.hpp"
#include "vantor/audio-engine/shared/mixer_params.hpp"
#include "vantor/base/files.hpp"
#include "vantor/base/json.hpp"
#include "vantor/bgm-player/bgm_shared.hpp"
#include "vantor/session-manager/setlist.hpp"

namespace {

using namespace vantor;

constexpr std::string_view kHeader =
    R"ts(// Written by vantor-defaults-ts from the core's own defaults (app/tools/defaults_ts.cpp).
// Do not edit: change the core and run
//     build/release/bin/vantor-defaults-ts --write frontend/src/shared/ipc/defaults.ts

/** Each built-in effect's state as a new effect reports it, by the effect's id. */
export const EFFECT_DEFAULTS = {
)ts";

/// The scalar fields of a fresh record's state, as one entry of an object literal.
template <class Shared>
std::string defaults_of(std::string_view id) {
    const Shared fresh;
    const json::Value state = commands::records::effect_state(fresh.snapshot());
    std::string out = fmt::format("  {}: {{\n", id);
    for (const auto& [field, value] : state.as_object()) {
        if (value.is_array() || value.is_object()) continue;
        out += fmt::format("    {}: {},\n", field, json::write(value));
    }
    return out + "  },\n";
}

template <class K>
std::string effect_defaults() {
    return defaults_of<typename K::Shared>(K::id);
}

template <class T>
std::string declaration_of(const dsp::Parameter<T>& p) {
    return fmt::format("    {}: {{ initial: {}, min: {}, max: {}, unit: {}, step: {} }},\n", p.id,
                       json::write(json::Value(p.initial)), json::write(json::Value(p.min)),
                       json::write(json::Value(p.max)), json::write(json::Value(p.unit)),
                       json::write(json::Value(p.step)));
}

/// One group of declarations as one entry of an object literal.
template <class... Groups>
std::string declarations(std::string_view group, const Groups&... parameters) {
    std::string out = fmt::format("  {}: {{\n", group);
    const auto add = [&out](const auto& list) {
        for (const auto& p : list) {
            if constexpr (std::is_pointer_v<std::decay_t<decltype(p)>>) {
                out += declaration_of(*p);
            } else {
                out += declaration_of(p);
            }
        }
    };
    (add(parameters), ...);
    return out + "  },\n";
}

std::string parameters() {
    namespace ae = audio_engine::parameters;
    std::string out =
        "/** Each setting as the core declares it: where it starts, the range it is kept within, its unit and\n"
        " *  the step a control snaps to (0: any value), by effect or part and by name. */\n"
        "export const PARAMETERS = {\n";
    out += declarations("vcomp", vcomp::parameters::all);
    out += declarations("tessel_eq", tessel_eq::parameters::all);
    out += declarations("tessel_eq_band", tessel_eq::parameters::band);
    out += declarations("velour_verb", velour_verb::parameters::all);
    out += declarations("quince_gate", quincegate::parameters::all);
    out += declarations("pitch_tune", std::array{pitch_tune::parameters::key}, pitch_tune::parameters::all);
    out += declarations("enhancer", enhancer::parameters::all);
    out += declarations("oke_normalizer", oke_normalizer::parameters::all);
    out += declarations("vocal_leveler", vocal_leveler::parameters::all);
    out += declarations("channel_volume", ae::volume);
    out += declarations("mixer", std::array{ae::send_level, ae::limiter_ceiling, ae::limiter_threshold, ae::semitones,
                                            ae::collabo_gain});
    out += declarations("bgm_player", std::array{bgm_player::parameters::volume});
    out += declarations("setlist", std::array{session_manager::parameters::key_offset});
    return out + "} as const;\n\n";
}

/// One group of switches as one entry of an object literal.
template <std::size_t N>
std::string switches(std::string_view group, const std::array<const dsp::Switch*, N>& declared) {
    std::string out = fmt::format("  {}: {{\n", group);
    for (const auto* s : declared) out += fmt::format("    {}: {},\n", s->id, s->initial);
    return out + "  },\n";
}

std::string all_switches() {
    namespace ae = audio_engine::parameters;
    std::string out =
        "/** Each on/off setting as the core declares it, at the value it starts at, by effect or part and by\n"
        " *  name. */\n"
        "export const SWITCHES = {\n";
    out += switches("vcomp", vcomp::parameters::switches);
    out += switches("tessel_eq", tessel_eq::parameters::switches);
    out += switches("velour_verb", velour_verb::parameters::switches);
    out += switches("quince_gate", quincegate::parameters::switches);
    out += switches("pitch_tune", pitch_tune::parameters::switches);
    out += switches("enhancer", enhancer::parameters::switches);
    out += switches("oke_normalizer", oke_normalizer::parameters::switches);
    out += switches("vocal_leveler", vocal_leveler::parameters::switches);
    out += switches("mixer", ae::switches);
    return out + "} as const;\n\n";
}

template <class T>
std::string literal(T value) {
    return json::write(commands::records::declared_value(value));
}

/// A choice's declaration, its values on one line where they fit the page's line width.
template <class T, std::size_t N>
std::string choice_of(const dsp::Choice<T, N>& c) {
    constexpr std::size_t kLineWidth = 100;
    std::vector<std::string> values;
    values.reserve(N);
    for (const auto& v : c.values) values.push_back(literal(v));
    std::string list = fmt::format("      values: [{}],\n", fmt::join(values, ", "));
    if (list.size() - 1 > kLineWidth)
        list = fmt::format("      values: [\n        {},\n      ],\n", fmt::join(values, ",\n        "));
    return fmt::format("    {}: {{\n      initial: {},\n{}    }},\n", c.id, literal(c.initial), list);
}

/// "velour_verb", "mode": "VelourVerbMode".
std::string type_name(std::string_view group, std::string_view id) {
    std::string out;
    bool upper = true;
    for (const char c : fmt::format("{}_{}", group, id)) {
        if (c == '_') {
            upper = true;
        } else {
            out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        }
    }
    return out;
}

/// One group of choices as one entry of an object literal, and the union type of each.
struct ChoiceGroup {
    std::string entry, types;
};

template <class... Choices>
ChoiceGroup choices(std::string_view group, const Choices&... declared) {
    ChoiceGroup out{fmt::format("  {}: {{\n", group), ""};
    const auto add = [&](const auto& c) {
        out.entry += choice_of(c);
        out.types += fmt::format("export type {} = (typeof CHOICES.{}.{}.values)[number];\n", type_name(group, c.id),
                                 group, c.id);
    };
    (add(declared), ...);
    out.entry += "  },\n";
    return out;
}

std::string all_choices() {
    namespace ae = audio_engine::parameters;
    const std::array groups{
        choices("tessel_eq_band", tessel_eq::parameters::filter_type),
        choices("velour_verb", velour_verb::parameters::mode, velour_verb::parameters::color),
        choices("quince_gate", quincegate::parameters::noise_mode, quincegate::parameters::optimize_mode),
        choices("pitch_tune", pitch_tune::parameters::scale, pitch_tune::parameters::engine),
        choices("enhancer", enhancer::parameters::model),
        choices("mixer", ae::pitch_method),
    };
    std::string out =
        "/** Each setting that takes one of a few values, as the core declares it: the value it starts at and\n"
        " *  the values a command takes, by effect or part and by name. */\n"
        "export const CHOICES = {\n";
    for (const auto& g : groups) out += g.entry;
    out += "} as const;\n\n";
    for (const auto& g : groups) out += g.types;
    return out + "\n";
}

std::string render() {
    namespace fx = audio_engine::builtin;
    std::string out(kHeader);
    out += effect_defaults<fx::VComp>();
    out += effect_defaults<fx::TesselEq>();
    out += effect_defaults<fx::VelourVerb>();
    out += effect_defaults<fx::QuinceGate>();
    out += effect_defaults<fx::PitchTune>();
    out += effect_defaults<fx::Enhancer>();
    out += "} as const;\n\n";
    out += "/** The loudness tools' states as the pipeline starts them, by tool. */\n";
    out += "export const LOUDNESS_DEFAULTS = {\n";
    out += defaults_of<oke_normalizer::OkeNormalizerShared>("oke_normalizer");
    out += defaults_of<vocal_leveler::VocalLevelerShared>("vocal_leveler");
    out += "} as const;\n\n";
    out += parameters();
    out += all_switches();
    out += all_choices();
    out += "/** The build default of the set-list files' scramble key (16 ASCII characters). */\n";
    out += fmt::format("export const SETLIST_SCRAMBLE_KEY = {};\n",
                       json::write(json::Value(std::string(app::build::kSetlistScrambleKey))));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::string_view(argv[1]) != "--write" && std::string_view(argv[1]) != "--check")) {
        std::fprintf(stderr, "usage: %s --write|--check <defaults.ts>\n", argv[0]);
        return 2;
    }
    const std::string expected = render();
    if (std::string_view(argv[1]) == "--write") {
        auto written = files::replace(argv[2], expected);
        if (!written) std::fprintf(stderr, "%s\n", written.error().message.c_str());
        return written ? 0 : 1;
    }
    auto actual = files::read(argv[2]);
    if (actual && *actual == expected) return 0;
    std::fprintf(stderr, "%s differs from the core's defaults; run vantor-defaults-ts --write %s\n", argv[2], argv[2]);
    return 1;
}
