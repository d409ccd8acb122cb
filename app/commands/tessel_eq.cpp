// The equaliser's commands: the family's five, its current-state file and its presets (four of
// them built in).

#include "commands/builtin_files.hpp"
#include "vantor/tessel-eq/tessel_eq_files.hpp"

namespace vantor::commands {
namespace {

namespace eq = tessel_eq;
using builtin::given;
using K = audio_engine::builtin::TesselEq;
using audio_engine::AudioPipeline;

/// The type a word of "filterType" names, its camel-case spellings included.
std::optional<eq::FilterType> filter_type_word(std::string_view word) {
    // Only the camel-case spellings are listed; every other word is left to parse_filter_type
    // below.
    static constexpr std::pair<std::string_view, eq::FilterType> kWords[] = {
        {"lowShelf", eq::FilterType::lowshelf},     {"highShelf", eq::FilterType::highshelf},
        {"highPass", eq::FilterType::highpass},     {"lowPass", eq::FilterType::lowpass},
        {"highPass24", eq::FilterType::highpass24}, {"lowPass24", eq::FilterType::lowpass24},
    };
    // Whole words are compared, case included, so "highPass24" does not stop at "highPass".
    for (auto [camel, type] : kWords) {
        if (word == camel) return type;
    }
    return eq::parse_filter_type(word);
}

// Must pass before apply_band runs, which dereferences the same lookup without testing it. A
// missing "filterType" passes, since it means no change.
Status check_band(const Arguments& args) {
    auto type = args.optional_text("filterType");
    if (type && !filter_type_word(*type)) {
        // Reached only for a word that neither spelling table knows, so camel-case words never
        // meet this stricter check.
        return builtin::check_choice(args, "filterType", eq::parameters::filter_type);
    }
    return ok();
}

void apply_band(eq::TesselEqShared& e, const Arguments& args) {
    const auto index = args.unsigned_integer("bandIndex");
    // The last usable index is kBandCount - 1; a larger one leaves the equaliser unchanged instead
    // of reaching past the bands.
    if (index >= eq::kBandCount) return;
    auto& band = e.bands[index];
    given(args.optional_f32("freq"), [&](float v) { band.set_freq(v); });
    given(args.optional_f32("gainDb"), [&](float v) { band.set_gain_db(v); });
    given(args.optional_f32("q"), [&](float v) { band.set_q(v); });
    // The dereference relies on check_band having accepted this word.
    given(args.optional_text("filterType"), [&](const std::string& v) { band.set_filter_type(*filter_type_word(v)); });
    given(args.optional_boolean("enabled"), [&](bool v) { band.set_enabled(v); });
}

void apply_global(eq::TesselEqShared& e, const Arguments& args) {
    given(args.optional_boolean("bypass"), [&](bool v) { e.bypass.store(v); });
    given(args.optional_f32("outputGainDb"), [&](float v) { e.set_output_gain_db(v); });
    given(args.optional_boolean("autoGain"), [&](bool v) { e.auto_gain.store(v); });
}

// The equaliser's part of the shared file commands: bind_files takes this type as its template
// argument, so the member names must stay.
struct Files {
    using Kind = K;
    static constexpr std::string_view absent_for_state = "Tessel EQ not in chain";
    static constexpr std::string_view absent_for_preset = "Tessel EQ is not in chain";
    // For a preset called Warm this gives "Preset 'Warm' not found".
    static std::string not_found(std::string_view name) { return fmt::format("Preset '{}' not found", name); }
    static constexpr auto save_state = eq::save_tessel_eq_state;
    static constexpr auto list = eq::list_tessel_eq_presets;
    static constexpr auto find = eq::find_tessel_eq_preset;
    static constexpr auto save_preset = eq::save_tessel_eq_preset;
    static constexpr auto delete_preset = eq::delete_tessel_eq_preset;
};

/// Puts the current-state file back into a newly added equaliser.
void restore(eq::TesselEqShared& e) {
    // With no saved state to load, the new equaliser keeps its initial settings and nothing is
    // logged.
    if (auto saved = eq::load_tessel_eq_state(app::app_data_dir())) {
        e.apply_preset_data(*saved);
        constexpr log::Target kLog{"audio_engine::pipeline"};
        kLog.info("[TesselEQ] Restored previous state from disk");
    }
}

Result<json::Value> add(Context& context, const Arguments&) {
    return on_pipeline(context, [](AudioPipeline& p) -> Result<json::Value> {
        // Passing restore is why adding has its own handler here, while removal uses the shared
        // template directly.
        if (auto added = audio_engine::builtin::add<K>(p.insert_chain(), p.builtins(), restore); !added) {
            return tl::unexpected(added.error());
        }
        return json::Value();
    });
}

}  // namespace

// The names must match the rows of kCommands letter for letter.
void bind_tessel_eq_commands(HandlerTable& table) {
    table.bind("tessel_eq_add_to_chain", add);
    table.bind("tessel_eq_remove_from_chain", builtin::remove<K>);
    table.bind("tessel_eq_in_chain", builtin::in_chain<K>);
    table.bind("tessel_eq_get_state", builtin::state<K>);
    // The change comes first and its check second among the template arguments;
    // tessel_eq_set_global passes no check.
    table.bind("tessel_eq_set_band", builtin::update<K, apply_band, check_band>);
    table.bind("tessel_eq_set_global", builtin::update<K, apply_global>);
    // Covers the saved state and the presets, whose names are not bound one by one above.
    builtin::bind_files<Files>(table, "tessel_eq");
}

}  // namespace vantor::commands
