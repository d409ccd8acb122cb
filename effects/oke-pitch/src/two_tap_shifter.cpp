#include "vantor/oke-pitch/two_tap_shifter.hpp"

#include <cmath>

#include "vantor/oke-pitch/cubic.hpp"

namespace vantor::oke_pitch {
namespace {
constexpr float kRingF = static_cast<float>(TwoTapShifter::kRing);
constexpr float kHalfPi = 1.5707964f;

float wrap(float p) noexcept {
    p = std::fmod(p, kRingF);
    return p < 0.0f ? p + kRingF : p;
}
}  // namespace

float TwoTapShifter::process_sample(float x, float ratio) noexcept {
    ring_[write_] = x;
    write_ = (write_ + 1) % kRing;
    float out = 0.0f;
    for (float* tap : {&tap_a_, &tap_b_}) {
        float p = *tap;
        float d = wrap(static_cast<float>(write_) - p);
        float u = d <= kSpacing ? d : kRingF - d;
        float s = std::sin(u / kSpacing * kHalfPi);
        auto i = static_cast<std::size_t>(p);
        float t = p - std::floor(p);
        float v =
            cubic(ring_[(i + kRing - 1) % kRing], ring_[i % kRing], ring_[(i + 1) % kRing], ring_[(i + 2) % kRing], t);
        out += s * s * v;
        *tap = wrap(p + ratio);
    }
    return out;
}

void TwoTapShifter::pass(float x) noexcept {
    ring_[write_] = x;
    write_ = (write_ + 1) % kRing;
    tap_a_ = static_cast<float>((write_ + 1024) % kRing);
    tap_b_ = static_cast<float>(write_);
}

void TwoTapShifter::reset() noexcept {
    ring_.fill(0.0f);
    write_ = 0;
    tap_a_ = 0.0f;
    tap_b_ = kSpacing;
}

}  // namespace vantor::oke_pitch
