/*
 * Builds the JSON answer for one effect's state: the overload of `effect_state` is picked by the
 * state's type at compile time. Each overload only reads the state it is given and returns a new
 * value, so calls share nothing and need no order. Single values go in as the state holds them,
 * while lists pass through `numbers` or, for the EQ, the effect's own `to_json`. The keys are
 * plain strings that the compiler doesn't tie to the fields, so a field renamed in a struct leaves
 * its key here as it was.
 */
#include "commands/effect_records.hpp"

#include "vantor/tessel-eq/tessel_eq_files.hpp"

namespace vantor::commands::records {

namespace {

// Works for a list of any type whose elements a JSON value can be built from. Order and length are
// kept: a list of 1.5, -3 and 0 becomes [1.5,-3,0], and an empty list becomes an empty array, not
// null.
template <class List>
json::Value numbers(const List& values) {
    json::Array out;
    for (const auto& value : values) out.emplace_back(value);
    // The array is moved into the value, which spares a second copy of the elements.
    return json::Value(std::move(out));
}

}  // namespace

// Settings and readings stand side by side in one flat object; nothing is rounded or converted to
// another unit on the way.
json::Value effect_state(const vcomp::VCompState& s) {
    return json::object({{"threshold_db", s.threshold_db},
                         {"ratio", s.ratio},
                         {"attack_ms", s.attack_ms},
                         {"release_ms", s.release_ms},
                         {"output_gain_db", s.output_gain_db},
                         {"bypass", s.bypass},
                         {"release_manual", s.release_manual},
                         {"char_punchy", s.char_punchy},
                         {"char_warm", s.char_warm},
                         {"input_peak", s.input_peak},
                         {"gr_db", s.gr_db},
                         {"output_peak", s.output_peak},
                         {"limiter_active", s.limiter_active}});
}

json::Value effect_state(const tessel_eq::TesselEqState& s) {
    json::Array bands;
    // The effect's own `to_json` decides a band's keys, so a change there changes this answer too.
    // Bands keep their places: the third in the state is the third in the array.
    for (const auto& band : s.bands) bands.push_back(tessel_eq::to_json(band));
    // `bands` is moved from here and must not be read afterwards.
    return json::object({{"bands", std::move(bands)},
                         {"bypass", s.bypass},
                         {"output_gain_db", s.output_gain_db},
                         {"auto_gain", s.auto_gain},
                         {"auto_gain_db", s.auto_gain_db},
                         {"input_peak", s.input_peak},
                         {"output_peak", s.output_peak}});
}

// The four lists are written separately and their lengths aren't compared, so it's up to the state
// to keep one index meaning the same band in all of them.
json::Value effect_state(const quincegate::QuinceGateState& s) {
    return json::object({{"bypass", s.bypass},
                         {"master_threshold_db", s.master_threshold_db},
                         {"reduction_db", s.reduction_db},
                         {"attack_ms", s.attack_ms},
                         {"release_ms", s.release_ms},
                         {"sensitivity", s.sensitivity},
                         {"noise_mode", s.noise_mode},
                         {"optimize_mode", s.optimize_mode},
                         {"learn_active", s.learn_active},
                         {"learn_progress", s.learn_progress},
                         {"has_profile", s.has_profile},
                         {"band_centers", numbers(s.band_centers)},
                         {"profile_db", numbers(s.profile_db)},
                         {"live_noise_db", numbers(s.live_noise_db)},
                         {"band_gr_db", numbers(s.band_gr_db)},
                         {"input_peak", s.input_peak},
                         {"output_peak", s.output_peak},
                         {"avg_gr_db", s.avg_gr_db}});
}

// `mode` and `color` are passed on as held; no name is looked up for them here.
json::Value effect_state(const velour_verb::VelourVerbState& s) {
    return json::object({{"mode", s.mode},
                         {"color", s.color},
                         {"pre_delay_ms", s.pre_delay_ms},
                         {"size", s.size},
                         {"decay", s.decay},
                         {"bass_freq", s.bass_freq},
                         {"bass_mult", s.bass_mult},
                         {"high_freq", s.high_freq},
                         {"high_mult", s.high_mult},
                         {"mod_depth", s.mod_depth},
                         {"mod_rate", s.mod_rate},
                         {"diffusion", s.diffusion},
                         {"attack", s.attack},
                         {"mix", s.mix},
                         {"bypass", s.bypass},
                         {"input_peak", s.input_peak},
                         {"output_peak", s.output_peak}});
}

// `detected_hz` and `target_midi` are written even when `voiced` is false, not replaced by null,
// so a reader has to look at `voiced` as well. `scale_mask` is likewise sent as stored, not worked
// out from `key` and `scale`.
json::Value effect_state(const pitch_tune::PitchTuneState& s) {
    return json::object({{"bypass", s.bypass},
                         {"key", s.key},
                         {"scale", s.scale},
                         {"scale_mask", s.scale_mask},
                         {"retune_ms", s.retune_ms},
                         {"humanize", s.humanize},
                         {"mix", s.mix},
                         {"engine", s.engine},
                         {"detected_hz", s.detected_hz},
                         {"target_midi", s.target_midi},
                         {"voiced", s.voiced}});
}

// The settings here answer to the arguments of `enhancer_set_params`, which are camelCase:
// `outputGainDb` there, `output_gain_db` here. The two peaks and `leveler_db` have no such
// argument.
json::Value effect_state(const enhancer::EnhancerState& s) {
    return json::object({{"bypass", s.bypass},
                         {"model", s.model},
                         {"dry", s.dry},
                         {"wet", s.wet},
                         {"compression", s.compression},
                         {"output_gain_db", s.output_gain_db},
                         {"input_peak", s.input_peak},
                         {"output_peak", s.output_peak},
                         {"leveler_db", s.leveler_db}});
}

// `out_lufs` is the state's own figure, not a sum made here: with `in_lufs` at -20 and `gain_db`
// at 3 it need not read -17.
json::Value effect_state(const oke_normalizer::OkeNormalizerState& s) {
    return json::object({{"bypass", s.bypass},
                         {"target_lufs", s.target_lufs},
                         {"max_gain_db", s.max_gain_db},
                         {"speed", s.speed},
                         {"in_lufs", s.in_lufs},
                         {"gain_db", s.gain_db},
                         {"out_lufs", s.out_lufs}});
}

// `oke_offset_db` is written whether or not `follow_oke` is set, and the boost and cut limits keep
// the sign the state gives them.
json::Value effect_state(const vocal_leveler::VocalLevelerState& s) {
    return json::object({{"bypass", s.bypass},
                         {"target_dbfs", s.target_dbfs},
                         {"max_boost_db", s.max_boost_db},
                         {"max_cut_db", s.max_cut_db},
                         {"speed", s.speed},
                         {"follow_oke", s.follow_oke},
                         {"oke_offset_db", s.oke_offset_db},
                         {"in_dbfs", s.in_dbfs},
                         {"gain_db", s.gain_db},
                         {"out_dbfs", s.out_dbfs}});
}

}  // namespace vantor::commands::records
