/*
 * Carries the gate's settings between a record of single shared values and plain structs: out as a
 * full state with meters or as preset data, and back in from preset data. Each field is loaded or
 * stored on its own with no lock, so a copy taken while another thread writes can mix old and new
 * values. The two modes are kept as indices and travel as names. A noise profile is one level per
 * band plus the flag has_profile.
 */
#include "vantor/quincegate/quincegate_shared.hpp"

namespace vantor::quincegate {

QuinceGateShared::QuinceGateShared() noexcept {
    for (std::size_t k = 0; k < kBandCount; ++k) {
        profile_db[k].store(kNoProfileDb);
        live_noise_db[k].store(kNoProfileDb);
        band_gr_db[k].store(0);
    }
}

// Leaves live_noise_db and the settings as they are; the flag falls only after the last level is
// reset.
void QuinceGateShared::clear_profile() noexcept {
    for (auto& band : profile_db) band.store(kNoProfileDb);
    has_profile.store(false);
}

QuinceGateState QuinceGateShared::snapshot() const {
    QuinceGateState state{.bypass = bypass.load(),
                          .master_threshold_db = master_threshold_db.load(),
                          .reduction_db = reduction_db.load(),
                          .attack_ms = attack_ms.load(),
                          .release_ms = release_ms.load(),
                          .sensitivity = sensitivity.load(),
                          .noise_mode = std::string(parameters::noise_mode.at(noise_mode.load())),
                          .optimize_mode = std::string(parameters::optimize_mode.at(optimize_mode.load())),
                          .learn_active = learn_active.load(),
                          .learn_progress = learn_progress.load(),
                          .has_profile = has_profile.load(),
                          .band_centers = kBandCentresHz,
                          .profile_db = {},
                          .live_noise_db = {},
                          .band_gr_db = {},
                          .input_peak = input_peak.load(),
                          .output_peak = output_peak.load(),
                          .avg_gr_db = avg_gr_db.load()};
    // The initialiser leaves the three arrays blank because each band is a shared value that has
    // to be loaded by itself.
    for (std::size_t k = 0; k < kBandCount; ++k) {
        state.profile_db[k] = profile_db[k].load();
        state.live_noise_db[k] = live_noise_db[k].load();
        state.band_gr_db[k] = band_gr_db[k].load();
    }
    return state;
}

PresetData QuinceGateShared::to_preset_data() const {
    const QuinceGateShared& s = *this;
    PresetData data{.master_threshold_db = s.master_threshold_db.load(),
                    .reduction_db = s.reduction_db.load(),
                    .attack_ms = s.attack_ms.load(),
                    .release_ms = s.release_ms.load(),
                    .sensitivity = s.sensitivity.load(),
                    .noise_mode = std::string(parameters::noise_mode.at(s.noise_mode.load())),
                    .optimize_mode = std::string(parameters::optimize_mode.at(s.optimize_mode.load())),
                    .profile_db = {},
                    .has_profile = s.has_profile.load()};
    // Gives exactly kBandCount levels, so data made here passes the size test in
    // apply_preset_data.
    for (const auto& band : s.profile_db) data.profile_db.push_back(band.load());
    return data;
}

// Bypass, learning and the meters are not part of a preset and keep their values.
void QuinceGateShared::apply_preset_data(const PresetData& data) noexcept {
    QuinceGateShared& s = *this;
    s.set_master_threshold_db(data.master_threshold_db);
    s.set_reduction_db(data.reduction_db);
    s.set_attack_ms(data.attack_ms);
    s.set_release_ms(data.release_ms);
    s.set_sensitivity(data.sensitivity);
    // clamp comes first so that position finds an entry to dereference. Names match by case:
    // "Adaptive" is not "adaptive" and ends as index 0, manual.
    s.noise_mode.store(*parameters::noise_mode.position(parameters::noise_mode.clamp(data.noise_mode)));
    s.optimize_mode.store(*parameters::optimize_mode.position(parameters::optimize_mode.clamp(data.optimize_mode)));
    // With any other count, such as the empty list of a state without a profile, both the levels
    // and has_profile stay; the flag must not change without its levels.
    if (data.profile_db.size() == kBandCount) {
        for (std::size_t k = 0; k < kBandCount; ++k) s.profile_db[k].store(data.profile_db[k]);
        s.has_profile.store(data.has_profile);
    }
}

}  // namespace vantor::quincegate
