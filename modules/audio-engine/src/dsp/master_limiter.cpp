#include "vantor/audio-engine/dsp/master_limiter.hpp"

#include <algorithm>
#include <cmath>

#include "vantor/base/dsp/decibels.hpp"

namespace vantor::audio_engine {

void MasterLimiter::configure(std::uint32_t sample_rate) noexcept {
    rate_ = sample_rate;
    double rate = std::max<double>(sample_rate, kLowestRate);
    look_ahead_ =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::lround(rate * kLookAheadMs / 1000.0)), 1, kMaxLookAhead);
    release_coefficient_ = static_cast<float>(std::exp(-1.0 / (rate * kReleaseMs / 1000.0)));
    delay_.fill(0.0f);
    delay_at_ = 0;
    min_front_ = 0;
    min_size_ = 0;
    frame_ = 0;
    released_ = 1.0f;
    box_.fill(1.0f);
    box_at_ = 0;
    box_sum_ = static_cast<double>(look_ahead_);
}

namespace {
// `at` (below 2 × `slots`) taken into the ring of `slots`: every index here is the sum of two
// below `slots`, so one subtraction does what a division would.
std::size_t wrapped(std::size_t at, std::size_t slots) noexcept {
    return at >= slots ? at - slots : at;
}
}  // namespace

float MasterLimiter::gain_for(float required) noexcept {
    const std::size_t window = look_ahead_ + 1;
    const std::size_t slots = min_value_.size();
    // Drop from the back what the new value undercuts, and from the front what left the window.
    while (min_size_ > 0) {
        std::size_t back = wrapped(min_front_ + min_size_ - 1, slots);
        if (min_value_[back] < required) break;
        --min_size_;
    }
    std::size_t slot = wrapped(min_front_ + min_size_, slots);
    min_value_[slot] = required;
    min_frame_[slot] = frame_;
    ++min_size_;
    if (frame_ - min_frame_[min_front_] >= window) {
        min_front_ = wrapped(min_front_ + 1, slots);
        --min_size_;
    }
    ++frame_;
    float held = min_value_[min_front_];

    released_ = held < released_ ? held : held + (released_ - held) * release_coefficient_;

    box_sum_ += static_cast<double>(released_) - static_cast<double>(box_[box_at_]);
    box_[box_at_] = released_;
    box_at_ = box_at_ + 1 == look_ahead_ ? 0 : box_at_ + 1;
    return static_cast<float>(box_sum_ / static_cast<double>(look_ahead_));
}

float MasterLimiter::process(dsp::StereoBlock block, float ceiling, float threshold,
                             std::uint32_t sample_rate) noexcept {
    if (sample_rate != rate_) configure(sample_rate);
    const float drive = 1.0f / std::max(threshold, 1e-3f);
    const bool unity_drive = dsp::is_unity(drive);
    float smallest = 1.0f;
    for (std::size_t i = 0; i < block.frames(); ++i) {
        float left = unity_drive ? block.left(i) : block.left(i) * drive;
        float right = unity_drive ? block.right(i) : block.right(i) * drive;
        float peak = std::max(std::isnan(left) ? 0.0f : std::fabs(left), std::isnan(right) ? 0.0f : std::fabs(right));
        float gain = gain_for(peak > ceiling ? ceiling / peak : 1.0f);
        smallest = std::min(smallest, gain);

        float* delayed = &delay_[2 * delay_at_];
        float out_left = delayed[0] * gain, out_right = delayed[1] * gain;
        delayed[0] = left;
        delayed[1] = right;
        delay_at_ = delay_at_ + 1 == look_ahead_ ? 0 : delay_at_ + 1;
        // The gain already keeps the ceiling; the clamp only catches rounding and NaN.
        block.left(i) = std::isnan(out_left) ? 0.0f : std::clamp(out_left, -ceiling, ceiling);
        block.right(i) = std::isnan(out_right) ? 0.0f : std::clamp(out_right, -ceiling, ceiling);
    }
    return 20.0f * std::log10(std::max(smallest, 1e-6f));
}

}  // namespace vantor::audio_engine
