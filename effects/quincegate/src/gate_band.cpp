#include "vantor/quincegate/gate_band.hpp"

#include <algorithm>
#include <cmath>

#include "vantor/base/dsp/cookbook.hpp"

namespace vantor::quincegate {

namespace {
namespace cookbook = dsp::cookbook;
constexpr float kCutQ = 1.5f;
constexpr float kDeepestGainDb = -60.0f;
constexpr float kRedesignStepDb = 0.01f;
// The tracker replaces its minimum after this many blocks, so the floor can rise again.
constexpr std::uint32_t kMinimumHoldBlocks = 63;
// power_avg within this ratio of its minimum (about 7 dB) counts as noise.
constexpr float kNoiseRatio = 5.0f;
}  // namespace

dsp::BiquadCoefficients<float> cut_design(float centre_hz, float gain_db, float sample_rate) noexcept {
    if (std::fabs(gain_db) < kRedesignStepDb || !(centre_hz > 0) || !(sample_rate > 0)) return {};
    const auto a = cookbook::angle(centre_hz, sample_rate);
    return cookbook::peak(a, cookbook::alpha_for_q(a, kCutQ), cookbook::shelf_amplitude(gain_db));
}

float GateBand::track_noise(float envelope, float max_rise) noexcept {
    power_avg = 0.07999998f * envelope * envelope + 0.92f * power_avg;
    ++min_age;
    if (min_age > kMinimumHoldBlocks || power_min > power_avg) {
        settled = settled || min_age > kMinimumHoldBlocks;
        power_min = power_avg;
        min_age = 0;
    }
    if (power_avg / std::max(power_min, 1e-12f) < kNoiseRatio) {
        // A held note is as steady as noise once the minimum has been taken afresh; only the
        // rate of rise tells them apart, so after the first window the floor climbs slowly.
        const float next = 0.15f * power_avg + 0.85f * noise_power;
        noise_power = settled ? std::min(next, noise_power * max_rise) : next;
    }
    return 20.0f * std::log10(std::sqrt(std::max(noise_power, 1e-12f)));
}

void GateBand::move_gain(float target_db, float attack, float release, std::size_t frames, float sample_rate) noexcept {
    const float coef = target_db < gain_db ? attack : release;
    const float step = 1.0f - std::pow(coef, static_cast<float>(frames));
    gain_db = std::clamp(gain_db + (target_db - gain_db) * step, kDeepestGainDb, 0.0f);
    if (std::fabs(gain_db - applied_gain_db) > kRedesignStepDb) {
        cut = cut_design(centre_hz, gain_db, sample_rate);
        applied_gain_db = gain_db;
    }
}

}  // namespace vantor::quincegate
