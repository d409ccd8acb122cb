#pragma once
/// A GCC vector of floats read from, or written to, any float of an array, whatever its alignment.
///
/// Always inlined, also in unoptimised builds: an eight-float vector is passed differently with
/// 256-bit registers and without, so code built for them hands one to nothing but builtins and
/// always-inlined functions (a call to a library function such as std::bit_cast would mix the two
/// conventions).

#include <cstring>

namespace vantor {

template <class Vector>
[[nodiscard, gnu::always_inline]] inline Vector load_lanes(const float* from) noexcept {
    Vector lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

template <class Vector>
[[gnu::always_inline]] inline void store_lanes(float* to, Vector lanes) noexcept {
    std::memcpy(to, &lanes, sizeof lanes);
}

}  // namespace vantor
