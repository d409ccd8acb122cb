#pragma once
/// The second-order designs of the common biquad cookbook, in the precision T the caller asks
/// for. Every design is made below half the sample rate: a frequency at or above 0.49 · rate is
/// designed at 0.49 · rate, so a filter never folds over the Nyquist frequency.

#include <algorithm>
#include <cmath>

#include "vantor/base/dsp/biquad.hpp"

namespace vantor::dsp::cookbook {

inline constexpr double kHighestShareOfRate = 0.49;

/// cos ω and sin ω of ω = 2π · frequency / rate.
template <class T>
struct Angle {
    T cos_w0, sin_w0;
};

template <class T>
[[nodiscard]] Angle<T> angle(T frequency, T sample_rate) noexcept {
    const T f = std::min(frequency, T(kHighestShareOfRate) * sample_rate);
    const T w0 = T(2) * T(M_PI) * f / sample_rate;
    return {std::cos(w0), std::sin(w0)};
}

/// α from a quality factor: sin ω / (2Q).
template <class T>
[[nodiscard]] T alpha_for_q(const Angle<T>& a, T q) noexcept {
    return a.sin_w0 / (T(2) * q);
}

/// α of a shelf from its slope S: sin ω / 2 · √((A + 1/A)(1/S − 1) + 2).
template <class T>
[[nodiscard]] T alpha_for_slope(const Angle<T>& a, T shelf_a, T slope) noexcept {
    return a.sin_w0 / T(2) * std::sqrt((shelf_a + T(1) / shelf_a) * (T(1) / slope - T(1)) + T(2));
}

/// A = 10^(gain_db / 40), the amplitude of the peak and shelf designs.
template <class T>
[[nodiscard]] T shelf_amplitude(T gain_db) noexcept {
    return std::pow(T(10), gain_db / T(40));
}

template <class T>
[[nodiscard]] BiquadCoefficients<T> peak(const Angle<T>& a, T alpha, T amp) noexcept {
    return normalised<T>(T(1) + alpha * amp, T(-2) * a.cos_w0, T(1) - alpha * amp, T(1) + alpha / amp, T(-2) * a.cos_w0,
                         T(1) - alpha / amp);
}

template <class T>
[[nodiscard]] BiquadCoefficients<T> low_shelf(const Angle<T>& a, T alpha, T amp) noexcept {
    const T c = a.cos_w0, root = T(2) * std::sqrt(amp) * alpha;
    return normalised<T>(amp * ((amp + 1) - (amp - 1) * c + root), T(2) * amp * ((amp - 1) - (amp + 1) * c),
                         amp * ((amp + 1) - (amp - 1) * c - root), (amp + 1) + (amp - 1) * c + root,
                         T(-2) * ((amp - 1) + (amp + 1) * c), (amp + 1) + (amp - 1) * c - root);
}

template <class T>
[[nodiscard]] BiquadCoefficients<T> high_shelf(const Angle<T>& a, T alpha, T amp) noexcept {
    const T c = a.cos_w0, root = T(2) * std::sqrt(amp) * alpha;
    return normalised<T>(amp * ((amp + 1) + (amp - 1) * c + root), T(-2) * amp * ((amp - 1) + (amp + 1) * c),
                         amp * ((amp + 1) + (amp - 1) * c - root), (amp + 1) - (amp - 1) * c + root,
                         T(2) * ((amp - 1) - (amp + 1) * c), (amp + 1) - (amp - 1) * c - root);
}

template <class T>
[[nodiscard]] BiquadCoefficients<T> high_pass(const Angle<T>& a, T alpha) noexcept {
    const T c = a.cos_w0;
    return normalised<T>((T(1) + c) / T(2), -(T(1) + c), (T(1) + c) / T(2), T(1) + alpha, T(-2) * c, T(1) - alpha);
}

template <class T>
[[nodiscard]] BiquadCoefficients<T> low_pass(const Angle<T>& a, T alpha) noexcept {
    const T c = a.cos_w0;
    return normalised<T>((T(1) - c) / T(2), T(1) - c, (T(1) - c) / T(2), T(1) + alpha, T(-2) * c, T(1) - alpha);
}

/// Band-pass with a peak gain of 0 dB.
template <class T>
[[nodiscard]] BiquadCoefficients<T> band_pass(const Angle<T>& a, T alpha) noexcept {
    return normalised<T>(alpha, T(0), -alpha, T(1) + alpha, T(-2) * a.cos_w0, T(1) - alpha);
}

}  // namespace vantor::dsp::cookbook
