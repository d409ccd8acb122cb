#pragma once
/// Four floats in one register, and the few operations on them that the feature extractor needs.
/// The build targets the baseline instruction set, whose vectoriser leaves calls such as `logf`
/// and reductions scalar; written with these, a loop runs four-wide, and as the build forbids
/// fused multiply-adds, gives the same values on every machine.

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

namespace vantor::tonalis_engine {

using Lanes = float __attribute__((vector_size(16)));
using LaneBits = std::int32_t __attribute__((vector_size(16)));
inline constexpr std::size_t kLanes = 4;

[[nodiscard]] inline Lanes load_lanes(const float* from) noexcept {
    Lanes lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

inline void store_lanes(float* to, Lanes lanes) noexcept {
    std::memcpy(to, &lanes, sizeof lanes);
}

/// ln(x) for x ≥ 1, lane by lane, within 1e-7 of it relative to the larger of ln x and ln 2 (about
/// one unit in the last place), and never falling as x rises; +∞ and NaN come back as they are.
/// Not for x < 1. Some 30 operations per four values, against a call per value of `logf`.
///
/// x = 2^e · f with f in [√½, √2), and ln x = e·ln 2 + ln f, where ln f is a degree-10 polynomial in
/// z = f − 1 (exact by Sterbenz's lemma), ln 2 split in two so that e·ln 2 loses no bits.
[[nodiscard]] inline Lanes ln_at_least_one(Lanes x) noexcept {
    constexpr std::int32_t kMantissa = 0x007fffff, kOne = 0x3f800000;
    constexpr float kSqrt2 = 1.41421356f;
    const auto bits = std::bit_cast<LaneBits>(x);
    LaneBits exponent = (bits >> 23) - 127;
    Lanes f = std::bit_cast<Lanes>((bits & kMantissa) | kOne);  // in [1, 2)
    const LaneBits above = f > kSqrt2;                          // −1 where true
    f = above ? f * 0.5f : f;
    exponent -= above;
    const Lanes z = f - 1.0f;
    const Lanes e = __builtin_convertvector(exponent, Lanes);

    Lanes p = 7.0376836292e-2f * z - 1.1514610310e-1f;
    p = p * z + 1.1676998740e-1f;
    p = p * z - 1.2420140846e-1f;
    p = p * z + 1.4249322787e-1f;
    p = p * z - 1.6668057665e-1f;
    p = p * z + 2.0000714765e-1f;
    p = p * z - 2.4999993993e-1f;
    p = p * z + 3.3333331174e-1f;
    const Lanes z2 = z * z;
    Lanes y = p * z * z2;
    y += -2.12194440e-4f * e;  // the low part of ln 2
    y += -0.5f * z2;
    Lanes ln = z + y;
    ln += 0.693359375f * e;  // the high part: its 10 bits times e ≤ 128 are exact
    return x < std::numeric_limits<float>::infinity() ? ln : x;
}

}  // namespace vantor::tonalis_engine
