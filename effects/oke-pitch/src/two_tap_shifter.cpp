#include "vantor/oke-pitch/two_tap_shifter.hpp"

#include "vantor/oke-pitch/cubic.hpp"

namespace vantor::oke_pitch {
namespace {
constexpr float kRingF = static_cast<float>(TwoTapShifter::kRing);
constexpr std::size_t kMask = TwoTapShifter::kRing - 1;
constexpr float kHalfPi = 1.5707964f;

// A position in [-kRing, 2 kRing) taken into [0, kRing). Each step is exact, so this gives what
// std::fmod with the wrap of negatives gives, without its division.
float wrap(float p) noexcept {
    if (p >= kRingF) p -= kRingF;
    return p < 0.0f ? p + kRingF : p;
}

// sin(y) for y in [0, π/2], by its Taylor series to y^11: the series' own error is below 6e-8,
// under half of a float's step near 1, and the sum rounds within a few steps of std::sin.
float sine_of_quarter_turn(float y) noexcept {
    const float y2 = y * y;
    float s = -2.5052108e-8f;
    s = s * y2 + 2.7557319e-6f;
    s = s * y2 - 1.9841270e-4f;
    s = s * y2 + 8.3333333e-3f;
    s = s * y2 - 1.6666667e-1f;
    s = s * y2 + 1.0f;
    return s * y;
}

// A tap's sine-squared weight: 0 at the write index, 1 half the ring away.
float weight(std::size_t write, float p) noexcept {
    const float d = wrap(static_cast<float>(write) - p);
    const float u = d <= TwoTapShifter::kSpacing ? d : kRingF - d;
    const float s = sine_of_quarter_turn(u / TwoTapShifter::kSpacing * kHalfPi);
    return s * s;
}

// The ring's cubic value at tap position p (never negative and below 2^24, so that the
// conversion is its floor, exactly).
float read_ring(const std::array<float, TwoTapShifter::kRing>& ring, float p) noexcept {
    const auto i = static_cast<std::size_t>(p);
    const float t = p - static_cast<float>(i);
    return cubic(ring[(i - 1) & kMask], ring[i & kMask], ring[(i + 1) & kMask], ring[(i + 2) & kMask], t);
}
}  // namespace

void TwoTapShifter::process_frame(TwoTapShifter& left, TwoTapShifter& right, float& l, float& r, float ratio) noexcept {
    left.ring_[left.write_] = l;
    right.ring_[right.write_] = r;
    left.write_ = right.write_ = (left.write_ + 1) & kMask;
    const float a = left.tap_a_, b = left.tap_b_;
    const float weight_a = weight(left.write_, a), weight_b = weight(left.write_, b);
    l = 0.0f + weight_a * read_ring(left.ring_, a);
    r = 0.0f + weight_a * read_ring(right.ring_, a);
    l += weight_b * read_ring(left.ring_, b);
    r += weight_b * read_ring(right.ring_, b);
    left.tap_a_ = right.tap_a_ = wrap(a + ratio);
    left.tap_b_ = right.tap_b_ = wrap(b + ratio);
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
