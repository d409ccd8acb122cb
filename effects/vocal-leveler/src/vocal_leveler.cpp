/*
 * Turns the level of the voice into a gain and applies it to the block in place. `process` reads
 * the settings once, then for each frame updates the running power, asks `desired_gain` where to
 * go and moves `gain_db_` one limited step. The audio gets a single ramp between the block's first
 * and last gain, then the peak guard, and the meters are published last.
 */
#include "vantor/vocal-leveler/vocal_leveler.hpp"

#include <algorithm>
#include <cmath>

#include "vantor/base/dsp/decibels.hpp"

namespace vantor::vocal_leveler {
namespace {
constexpr double kTimeConstantSeconds = 0.06;
constexpr double kHoldSeconds = 0.18;
constexpr double kOnDb = -45, kOffDb = -50;
constexpr double kFloorPower = 1e-12;
constexpr float kFollowAboveDb = -60;
}  // namespace

VocalLevelerState VocalLevelerShared::snapshot() const noexcept {
    // The values follow the field order of `VocalLevelerState`; two floats swapped here would
    // still compile.
    return {bypass.load(),     target_dbfs.load(),   max_boost_db.load(), max_cut_db.load(), speed.load(),
            follow_oke.load(), oke_offset_db.load(), in_dbfs.load(),      gain_db.load(),    out_dbfs.load()};
}

VocalLeveler::VocalLeveler(std::shared_ptr<VocalLevelerShared> shared, std::uint32_t sample_rate)
    : shared_(std::move(shared)),
      smoothing_(std::exp(-1.0 / (kTimeConstantSeconds * sample_rate))),
      guard_(static_cast<float>(sample_rate)),
      rate_(static_cast<float>(sample_rate)),
      hold_frames_(static_cast<std::uint32_t>(kHoldSeconds * sample_rate)) {}

// Settings and published meters live in the shared block and survive this.
void VocalLeveler::reset() noexcept {
    *this = VocalLeveler(shared_, static_cast<std::uint32_t>(rate_));
}

float VocalLeveler::desired_gain(double power, float target, float boost, float cut) noexcept {
    if (power <= kFloorPower) {
        voice_ = false;
        return gain_db_;
    }
    double level = dsp::power_to_db(power);
    if (voice_ && level < kOffDb) {
        voice_ = false;
        return gain_db_;
    }
    if (!voice_) {
        if (level <= kOnDb) return gain_db_;
        voice_ = true;
        // The hold spans three 60 ms time constants, so the running power has covered about 95% of
        // a step before it steers the gain.
        hold_ = hold_frames_;
    }
    if (hold_ > 0) {
        --hold_;
        return gain_db_;
    }
    // With a target of −16, a level of −26 asks for +10 dB; a level of −8 asks for −8, which a cut
    // limit of 6 turns into −6.
    return std::clamp(static_cast<float>(target - level), -cut, boost);
}

void VocalLeveler::process(dsp::StereoBlock block, float karaoke_db) noexcept {
    VocalLevelerShared& s = *shared_;
    // Bypass freezes the detector, gain and meters where they stand.
    if (s.bypass.load()) return;
    float target = s.target_dbfs.load();
    if (s.follow_oke.load() && karaoke_db > kFollowAboveDb)
        target = std::clamp(karaoke_db + s.oke_offset_db.load(), -30.0f, -6.0f);
    const float boost = s.max_boost_db.load(), cut = s.max_cut_db.load(), speed = s.speed.load();
    // Steps are in dB per frame: speed 0.5 gives 11.5 dB/s down and 4.6 dB/s up.
    const float down = (3 + 17 * speed) / rate_, up = 0.4f * down;
    const std::size_t frames = block.frames();
    if (frames == 0) return;
    // Taken before the loop moves the gain, so this ramp starts where the previous block's ended.
    const float g0 = std::pow(10.0f, gain_db_ / 20);
    double sum = 0;
    for (std::size_t f = 0; f < frames; ++f) {
        double m = (static_cast<double>(block.left(f)) + block.right(f)) * 0.5;
        double p = m * m;
        sum += p;
        power_ = power_ * smoothing_ + p * (1 - smoothing_);
        gain_db_ = effects::slew_db(gain_db_, desired_gain(power_, target, boost, cut), up, down);
    }
    effects::ramp_gain(block, g0, std::pow(10.0f, gain_db_ / 20));
    guard_.process(block);
    double mean = sum / static_cast<double>(frames);
    float in = mean > kFloorPower ? static_cast<float>(10 * std::log10(mean)) : -120.0f;
    s.in_dbfs.store(in);
    s.gain_db.store(gain_db_);
    // Computed, not measured: what the peak guard takes off does not show here.
    s.out_dbfs.store(in + gain_db_);
}

}  // namespace vantor::vocal_leveler
