#pragma once
/// Four floats in one register, eight in two (or in one of a processor with 256-bit registers), and
/// the few operations on them that the feature extractor needs. The build targets the baseline
/// instruction set, whose vectoriser leaves calls such as `logf` and reductions scalar; written with
/// these, a loop runs four- or eight-wide, and as the build forbids fused multiply-adds, gives the
/// same values on every machine.
///
/// An eight-float vector is passed differently with 256-bit registers and without, so code built for
/// them must hand one to nothing but builtins and always-inlined functions: those here and the loads
/// and stores of vantor/base/lanes.hpp. The engine's build turns GCC's note of the difference
/// (-Wpsabi) off.

#include <cstddef>
#include <cstdint>
#include <limits>

#include "vantor/base/lanes.hpp"

namespace vantor::tonalis_engine {

using Lanes = float __attribute__((vector_size(16)));
inline constexpr std::size_t kLanes = 4;
using WideLanes = float __attribute__((vector_size(32)));
inline constexpr std::size_t kWideLanes = 8;

/// ln(x) for x ≥ 1, lane by lane, within 1e-7 of it relative to the larger of ln x and ln 2 (about
/// one unit in the last place), and never falling as x rises; +∞ and NaN come back as they are.
/// Not for x < 1. Some 30 operations per vector, against a call per value of `logf`.
///
/// x = 2^e · f with f in [√½, √2), and ln x = e·ln 2 + ln f, where ln f is a degree-11 polynomial in
/// z = f − 1 (exact by Sterbenz's lemma), ln 2 split in two so that e·ln 2 loses no bits.
template <class Vector>
[[nodiscard, gnu::always_inline]] inline Vector ln_at_least_one(Vector x) noexcept {
    using Bits = decltype(x < x);  // as many 32-bit integers
    constexpr std::int32_t kMantissa = 0x007fffff, kOne = 0x3f800000;
    constexpr float kSqrt2 = 1.41421356f;
    const auto bits = __builtin_bit_cast(Bits, x);
    Bits exponent = (bits >> 23) - 127;
    Vector f = __builtin_bit_cast(Vector, (bits & kMantissa) | kOne);  // in [1, 2)
    const Bits above = f > kSqrt2;                                     // −1 where true
    f = above ? f * 0.5f : f;
    exponent -= above;
    const Vector z = f - 1.0f;
    const Vector e = __builtin_convertvector(exponent, Vector);

    Vector p = 7.0376836292e-2f * z - 1.1514610310e-1f;
    p = p * z + 1.1676998740e-1f;
    p = p * z - 1.2420140846e-1f;
    p = p * z + 1.4249322787e-1f;
    p = p * z - 1.6668057665e-1f;
    p = p * z + 2.0000714765e-1f;
    p = p * z - 2.4999993993e-1f;
    p = p * z + 3.3333331174e-1f;
    const Vector z2 = z * z;
    Vector y = p * z * z2;
    y += -2.12194440e-4f * e;  // the low part of ln 2
    y += -0.5f * z2;
    Vector ln = z + y;
    ln += 0.693359375f * e;  // the high part: its 10 bits times e ≤ 128 are exact
    return x < std::numeric_limits<float>::infinity() ? ln : x;
}

}  // namespace vantor::tonalis_engine
