/*
 * Measures the K-weighted loudness of the incoming bus, moves a gain in dB towards what the target
 * asks for, then applies it and the peak guard in place. Settings come from the shared record at
 * the start of a block and the meters go back into it at the end. The loudness is taken before the
 * gain, so the gain does not feed back into its own measurement.
 */
#include "vantor/oke-normalizer/oke_normalizer.hpp"

#include <algorithm>
#include <cmath>

#include "vantor/base/dsp/decibels.hpp"

namespace vantor::oke_normalizer {
namespace {
constexpr double kTimeConstantSeconds = 0.4;
constexpr double kSilenceLufs = -50;

// The logarithm of zero is minus infinity, which is reported as −120.
float lufs_of(double mean_square) noexcept {
    double l = 10 * std::log10(mean_square) - 0.691;
    return std::isfinite(l) ? static_cast<float>(l) : -120.0f;
}
}  // namespace

// The order must follow the fields of OkeNormalizerState. The values are loaded one by one, so
// they may straddle a block's update.
OkeNormalizerState OkeNormalizerShared::snapshot() const noexcept {
    return {bypass.load(),  target_lufs.load(), max_gain_db.load(), speed.load(),
            in_lufs.load(), gain_db.load(),     out_lufs.load()};
}

OkeNormalizer::OkeNormalizer(std::shared_ptr<OkeNormalizerShared> shared, std::uint32_t sample_rate)
    : shared_(std::move(shared)),
      left_(lufs_meter::k_weighting_for(sample_rate)),
      right_(lufs_meter::k_weighting_for(sample_rate)),
      smoothing_(std::exp(-1.0 / (kTimeConstantSeconds * sample_rate))),
      guard_(static_cast<float>(sample_rate)),
      rate_(static_cast<float>(sample_rate)) {}

// The settings survive because they live in the shared record; the published meters also stay
// until the next unbypassed block.
void OkeNormalizer::reset() noexcept {
    *this = OkeNormalizer(shared_, static_cast<std::uint32_t>(rate_));
}

void OkeNormalizer::process(dsp::StereoBlock block) noexcept {
    OkeNormalizerShared& s = *shared_;
    // Bypass freezes the filters, energy and gain as well as the meters.
    if (s.bypass.load()) return;
    const float target = s.target_lufs.load(), range = s.max_gain_db.load(), speed = s.speed.load();
    // Steps in dB per frame: speed 0.4 gives 4.6 dB/s up and 6.9 dB/s down.
    const float up = (1 + 9 * speed) / rate_, down = 1.5f * (1 + 9 * speed) / rate_;
    // Taken before the loop moves `gain_db_`, so the ramp starts where the last block's ended.
    const float g0 = std::pow(10.0f, gain_db_ / 20);
    if (!block.empty()) {
        for (std::size_t f = 0; f < block.frames(); ++f) {
            double yl = left_.process(block.left(f)), yr = right_.process(block.right(f));
            energy_ = energy_ * smoothing_ + (yl * yl + yr * yr) / 2 * (1 - smoothing_);
            float desired = gain_db_;
            if (energy_ > 0) {
                double level = dsp::power_to_db(energy_) - 0.691;
                // Below the threshold `desired` stays at the current gain, so a pause is not
                // pumped up.
                if (level > kSilenceLufs) desired = std::clamp(static_cast<float>(target - level), -range, range);
            }
            gain_db_ = effects::slew_db(gain_db_, desired, up, down);
        }
        effects::ramp_gain(block, g0, std::pow(10.0f, gain_db_ / 20));
        guard_.process(block);
    }
    float in = lufs_of(energy_);
    s.in_lufs.store(in);
    s.gain_db.store(gain_db_);
    // An estimate that leaves out the peak guard's reduction.
    s.out_lufs.store(in + gain_db_);
}

}  // namespace vantor::oke_normalizer
