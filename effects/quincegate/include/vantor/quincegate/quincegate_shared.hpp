#pragma once
/// The noise gate's shared record: parameters, the learned profile, meters and flags, every field
/// one relaxed 32-bit value or one byte. Commands and the audio thread share it without a lock;
/// a reader may see a block's meters from two blocks, never a torn field.

#include <array>
#include <cstdint>

#include "vantor/base/dsp/relaxed.hpp"
#include "vantor/quincegate/records.hpp"

namespace vantor::quincegate {

inline constexpr std::size_t kBandCount = 16;

/// Band centres in Hz: midpoints of 16 equal steps of the ERB-number scale
/// E(f) = 21.4 · log10(1 + 0.00437 · f) between 80 Hz and 12 kHz.
inline constexpr std::array<float, kBandCount> kBandCentresHz{
    117.625f,  207.185f,  319.896f,  461.744f,  640.259f,  864.921f,  1147.659f, 1503.484f,
    1951.291f, 2514.857f, 3224.106f, 4116.697f, 5240.024f, 6653.734f, 8432.891f, 10671.960f};

/// A profile value at or below this means the band has none.
inline constexpr float kNoProfileDb = -100.0f;

using BandValues = std::array<dsp::SharedFloat, kBandCount>;

struct QuinceGateShared {
    QuinceGateShared() noexcept;
    QuinceGateShared(const QuinceGateShared&) = delete;
    QuinceGateShared& operator=(const QuinceGateShared&) = delete;

    BandValues profile_db;     ///< learned noise level per band, dB
    BandValues live_noise_db;  ///< meter: tracked noise floor per band, dB (adaptive mode)
    BandValues band_gr_db;     ///< meter: gain reduction per band, positive dB
    dsp::SharedFloat master_threshold_db{
        parameters::master_threshold_db.initial};                     ///< dB, added to the noise reference
    dsp::SharedFloat reduction_db{parameters::reduction_db.initial};  ///< dB, the deepest cut of a band
    dsp::SharedFloat attack_ms{parameters::attack_ms.initial};
    dsp::SharedFloat release_ms{parameters::release_ms.initial};
    dsp::SharedFloat sensitivity{parameters::sensitivity.initial};  ///< narrows the knee and the margin above the noise
    dsp::SharedIndex noise_mode{*parameters::noise_mode.position(parameters::noise_mode.initial)};
    dsp::SharedIndex optimize_mode{*parameters::optimize_mode.position(parameters::optimize_mode.initial)};
    dsp::SharedFloat learn_progress{0};
    dsp::SharedFloat input_peak{0};   ///< meter, linear
    dsp::SharedFloat output_peak{0};  ///< meter, linear
    dsp::SharedFloat avg_gr_db{0};    ///< meter: mean of the 16 band reductions
    dsp::SharedFlag bypass{parameters::bypass.initial};
    dsp::SharedFlag learn_active{false};  ///< set by a learn request, cleared when the profile is captured
    dsp::SharedFlag has_profile{false};
    /// Counts the profiles captured since creation, so that the command side can tell that a
    /// learn has ended (and save the state) without watching every block.
    dsp::SharedIndex profiles_captured{0};

    void set_master_threshold_db(float db) noexcept {
        dsp::store_clamped(master_threshold_db, db, parameters::master_threshold_db);
    }
    void set_reduction_db(float db) noexcept { dsp::store_clamped(reduction_db, db, parameters::reduction_db); }
    void set_attack_ms(float ms) noexcept { dsp::store_clamped(attack_ms, ms, parameters::attack_ms); }
    void set_release_ms(float ms) noexcept { dsp::store_clamped(release_ms, ms, parameters::release_ms); }
    void set_sensitivity(float value) noexcept { dsp::store_clamped(sensitivity, value, parameters::sensitivity); }
    void set_noise_mode(bool adaptive) noexcept { noise_mode.store(adaptive ? 1 : 0); }
    void set_optimize_mode(bool music) noexcept { optimize_mode.store(music ? 1 : 0); }

    /// Asks the processor to learn a profile from the next second of input.
    void start_learning() noexcept {
        learn_progress.store(0);
        learn_active.store(true);
    }
    /// Forgets the profile: every band back to "none".
    void clear_profile() noexcept;

    [[nodiscard]] QuinceGateState snapshot() const;
    /// The current settings and profile.
    [[nodiscard]] PresetData to_preset_data() const;
    /// Stores settings within their limits, and the profile only when it has exactly 16 values.
    /// Never touches bypass, learning, the meters or the tracked noise.
    void apply_preset_data(const PresetData& data) noexcept;
};

}  // namespace vantor::quincegate
