#pragma once
/// Second-order sections. Coefficients are normalised so that a0 = 1; the precision of the
/// coefficients and of the state are chosen apart, because the effects store f32 coefficients
/// and keep some states in f64.

#include <cmath>

namespace vantor::dsp {

template <class T>
struct BiquadCoefficients {
    T b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;

    [[nodiscard]] static constexpr BiquadCoefficients identity() noexcept { return {}; }

    /// The same filter with every coefficient rounded (or widened) to U.
    template <class U>
    [[nodiscard]] constexpr BiquadCoefficients<U> as() const noexcept {
        return {static_cast<U>(b0), static_cast<U>(b1), static_cast<U>(b2), static_cast<U>(a1), static_cast<U>(a2)};
    }

    friend constexpr bool operator==(const BiquadCoefficients&, const BiquadCoefficients&) = default;
};

/// Divides b0 … a2 by a0.
template <class T>
[[nodiscard]] constexpr BiquadCoefficients<T> normalised(T b0, T b1, T b2, T a0, T a1, T a2) noexcept {
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

/// Transposed direct form II state: y = b0·x + s1; s1 ← b1·x − a1·y + s2; s2 ← b2·x − a2·y.
/// Adds no delay; real-time safe.
template <class State>
struct Tdf2State {
    State s1 = 0, s2 = 0;

    template <class C>
    State process(const BiquadCoefficients<C>& c, State x) noexcept {
        const State y = State(c.b0) * x + s1;
        s1 = State(c.b1) * x - State(c.a1) * y + s2;
        s2 = State(c.b2) * x - State(c.a2) * y;
        return y;
    }
    void clear() noexcept { s1 = s2 = 0; }
};

/// Direct form I state: y = b0·x + b1·x1 + b2·x2 − a1·y1 − a2·y2.
struct Df1State {
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    float process(const BiquadCoefficients<float>& c, float x) noexcept {
        const float y = c.b0 * x + c.b1 * x1 + c.b2 * x2 - c.a1 * y1 - c.a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
    void clear() noexcept { x1 = x2 = y1 = y2 = 0; }
};

/// |H(e^jω)| of a section at `frequency`, for tests and meters (not for the audio thread).
template <class T>
[[nodiscard]] double magnitude_at(const BiquadCoefficients<T>& c, double frequency, double sample_rate) {
    const double w = 2.0 * M_PI * frequency / sample_rate;
    const double cr = std::cos(w), ci = -std::sin(w), c2r = std::cos(2 * w), c2i = -std::sin(2 * w);
    const double nr = double(c.b0) + double(c.b1) * cr + double(c.b2) * c2r;
    const double ni = double(c.b1) * ci + double(c.b2) * c2i;
    const double dr = 1.0 + double(c.a1) * cr + double(c.a2) * c2r;
    const double di = double(c.a1) * ci + double(c.a2) * c2i;
    return std::sqrt((nr * nr + ni * ni) / (dr * dr + di * di));
}

}  // namespace vantor::dsp
