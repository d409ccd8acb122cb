#pragma once
/// Four-point cubic (Catmull-Rom) interpolation between y0 and y1 at fraction t in [0, 1).

namespace vantor::oke_pitch {

[[nodiscard]] inline float cubic(float ym1, float y0, float y1, float y2, float t) noexcept {
    float c1 = 0.5f * (y1 - ym1);
    float c2 = ym1 - 2.5f * y0 + 2.0f * y1 - 0.5f * y2;
    float c3 = 1.5f * (y0 - y1) + 0.5f * (y2 - ym1);
    return ((c3 * t + c2) * t + c1) * t + y0;
}

/// The value of `q` at fractional index `x`; needs 1 ≤ ⌊x⌋ and ⌊x⌋ + 2 inside the run.
[[nodiscard]] inline float read_cubic(const float* q, double x) noexcept {
    auto b = static_cast<long>(x);
    auto t = static_cast<float>(x - static_cast<double>(b));
    return cubic(q[b - 1], q[b], q[b + 1], q[b + 2], t);
}

}  // namespace vantor::oke_pitch
