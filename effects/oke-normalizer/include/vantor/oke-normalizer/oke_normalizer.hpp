#pragma once
/// Holds the karaoke bus near a target loudness: a K-weighted running loudness (400 ms), a gain
/// slewed towards target − loudness within ± max_gain_db, and the −1 dBFS peak guard. Adds no
/// delay; `process` never allocates, waits or logs. Built anew at every start of the streams.

#include <array>
#include <cstdint>
#include <memory>

#include "vantor/base/dsp/parameter.hpp"
#include "vantor/effects/level_stages.hpp"
#include "vantor/lufs-meter/k_weighting.hpp"

namespace vantor::oke_normalizer {

/// The normaliser's settings, by the names of its commands' arguments.
namespace parameters {
inline constexpr dsp::FloatParameter target_lufs{"target_lufs", -18, -30, -6, "LUFS"};
inline constexpr dsp::FloatParameter max_gain_db{"max_gain_db", 12, 0, 24, "dB"};
inline constexpr dsp::FloatParameter speed{"speed", 0.4f, 0, 1, ""};
inline constexpr std::array all{&target_lufs, &max_gain_db, &speed};

/// Off until the user turns it on.
inline constexpr dsp::Switch bypass{"bypass", true};
inline constexpr std::array switches{&bypass};
}  // namespace parameters

struct OkeNormalizerState {
    bool bypass = parameters::bypass.initial;
    float target_lufs = parameters::target_lufs.initial, max_gain_db = parameters::max_gain_db.initial,
          speed = parameters::speed.initial;
    float in_lufs = -120, gain_db = 0, out_lufs = -120;
};

/// The record the commands set and the audio thread reads once per block; it lives with the
/// pipeline, so its settings survive restarts.
struct OkeNormalizerShared {
    dsp::SharedFloat target_lufs{parameters::target_lufs.initial}, max_gain_db{parameters::max_gain_db.initial},
        speed{parameters::speed.initial};
    dsp::SharedFloat in_lufs{-120.0f}, gain_db{0.0f}, out_lufs{-120.0f};
    dsp::SharedFlag bypass{parameters::bypass.initial};

    void set_target_lufs(float v) noexcept { dsp::store_clamped(target_lufs, v, parameters::target_lufs); }
    void set_max_gain_db(float v) noexcept { dsp::store_clamped(max_gain_db, v, parameters::max_gain_db); }
    void set_speed(float v) noexcept { dsp::store_clamped(speed, v, parameters::speed); }
    void set_bypass(bool b) noexcept { bypass.store(b); }
    [[nodiscard]] OkeNormalizerState snapshot() const noexcept;
};

class OkeNormalizer {
public:
    OkeNormalizer(std::shared_ptr<OkeNormalizerShared> shared, std::uint32_t sample_rate);

    /// Levels the block in place.
    void process(dsp::StereoBlock block) noexcept;
    /// Starts the measurement, the gain (0 dB) and the peak guard afresh, as at construction.
    void reset() noexcept;

private:
    std::shared_ptr<OkeNormalizerShared> shared_;
    lufs_meter::KWeighting left_, right_;
    double energy_ = 0, smoothing_;
    effects::PeakGuard guard_;
    float rate_;
    float gain_db_ = 0;
};

}  // namespace vantor::oke_normalizer
