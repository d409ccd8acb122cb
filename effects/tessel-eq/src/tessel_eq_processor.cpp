/*
 * Runs each block as a mono sum through the bands and the output gain, then optionally through a
 * gain that brings the level back to that of the input. Settings are read from the shared object
 * at the start of a block and meters are written back to it at the end. Until prepare has run, off
 * the audio thread, process leaves the block as it is.
 */
#include "vantor/tessel-eq/tessel_eq_processor.hpp"

#include <algorithm>
#include <cmath>

#include "vantor/base/dsp/decibels.hpp"
#include "vantor/base/dsp/one_pole.hpp"

namespace vantor::tessel_eq {

namespace {
constexpr double kQuietRms = 0.001;
// As decibels these limits are about -12.04 and +12.04.
constexpr double kLowestAutoGain = 0.25, kHighestAutoGain = 4.0;
constexpr float kUnityTolerance = 0.001f;
}  // namespace

void TesselEqProcessor::prepare(std::uint32_t sample_rate, std::size_t /*max_block_frames*/) {
    realtime::assert_off_audio_thread();
    sample_rate_ = static_cast<float>(sample_rate);
    coef_up_ = dsp::time_coefficient(0.2, double(sample_rate));
    coef_down_ = dsp::time_coefficient(0.05, double(sample_rate));
    coef_idle_ = coef_up_;
    // Dropping the old filters matters because their update does not compare the sample rate and
    // could keep designs made for the former one.
    bands_ = {};
    for (std::size_t i = 0; i < kBandCount; ++i) bands_[i].update(shared_->bands[i].load(), sample_rate_);
    reset();
    prepared_ = true;
}

void TesselEqProcessor::reset() noexcept {
    for (auto& band : bands_) band.clear();
    // Zero lies below kQuietRms, so the gain stays at 1 until both levels have risen past it.
    rms_in_ = rms_out_ = 0;
    auto_gain_value_ = 1;
}

void TesselEqProcessor::process(dsp::StereoBlock block) noexcept {
    const std::size_t frames = block.frames();
    if (!prepared_) return;
    TesselEqShared& s = *shared_;
    if (s.bypass.load()) return publish_meters(0, 0, 0);
    for (std::size_t i = 0; i < kBandCount; ++i) bands_[i].update(s.bands[i].load(), sample_rate_);
    const float makeup = dsp::db_to_gain(s.output_gain_db.load());
    const bool auto_gain = s.auto_gain.load();
    // Checked after the band updates, so an empty block still takes over new settings; it also
    // keeps the frame count from being a zero divisor later.
    if (frames == 0) return publish_meters(0, 0, 0);

    float input_peak = 0, output_peak = 0;
    double sum_in = 0, sum_out = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        float& left = block.left(i);
        float& right = block.right(i);
        const float x = (left + right) * 0.5f;
        float y = x;
        for (auto& band : bands_) y = band.process(y);
        y *= makeup;
        // The input peak has to be taken before `left` and `right`, which refer into the block,
        // are overwritten.
        input_peak = dsp::peak_with(input_peak, left, right);
        output_peak = dsp::peak_with(output_peak, y);
        sum_in += double(x) * double(x);
        sum_out += double(y) * double(y);
        left = right = y;
    }
    if (!auto_gain) return publish_meters(input_peak, output_peak, 0);

    const float g = update_auto_gain(sum_in, sum_out, frames);
    if (std::fabs(g - 1.0f) > kUnityTolerance) {
        output_peak = 0;
        for (float& x : block.interleaved()) x *= g;
        // The gain changed the samples, so the peak is measured again; both channels are equal by
        // now, and the left one is enough.
        for (std::size_t i = 0; i < frames; ++i) output_peak = dsp::peak_with(output_peak, block.left(i));
    }
    publish_meters(input_peak, output_peak, 20.0f * std::log10(g));
}

float TesselEqProcessor::update_auto_gain(double sum_in, double sum_out, std::size_t frames) noexcept {
    const double n = double(frames);
    rms_in_ = (1 - coef_up_) * std::sqrt(sum_in / n) + coef_up_ * rms_in_;
    rms_out_ = (1 - coef_up_) * std::sqrt(sum_out / n) + coef_up_ * rms_out_;
    if (rms_in_ < kQuietRms || rms_out_ < kQuietRms) {
        // Nothing to measure: drift back to unity rather than hold a gain made for other material.
        auto_gain_value_ = coef_idle_ * auto_gain_value_ + (1 - coef_idle_);
    } else {
        const double target = std::clamp(rms_in_ / rms_out_, kLowestAutoGain, kHighestAutoGain);
        // Falls fast (a boost must not blast), rises slowly.
        const double c = auto_gain_value_ > target ? coef_down_ : coef_up_;
        auto_gain_value_ = c * auto_gain_value_ + (1 - c) * target;
    }
    return static_cast<float>(auto_gain_value_);
}

void TesselEqProcessor::publish_meters(float input_peak, float output_peak, float auto_gain_db) noexcept {
    shared_->input_peak.store(input_peak);
    shared_->output_peak.store(output_peak);
    shared_->auto_gain_db.store(auto_gain_db);
}

}  // namespace vantor::tessel_eq
