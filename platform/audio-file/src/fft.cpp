#include "vantor/audio-file/fft.hpp"

#include <cmath>
#include <cstring>
#include <numbers>

extern "C" {
#include <libavutil/mem.h>
#include <libavutil/tx.h>
}

#include "libav.hpp"
#include "vantor/base/cpu.hpp"

namespace vantor::audio_file {

// The real transform of size N runs as a complex one of size N / 2 over the even samples as real
// and the odd ones as imaginary parts, then splits the two spectra apart: libav's complex FFT has
// SIMD code, its real one does not, so this takes less than half the time.
//
// The split. With z the N / 2 complex bins, h = N / 2 and W = e^(−2πik / N), bin k of the real input is
//     X[k] = E + W·O,   E = (z[k] + z̄[h − k]) / 2,   O = −i (z[k] − z̄[h − k]) / 2.
// Bin h − k takes the same two values, with E and O conjugated, and its twiddle is −W̄, so
//     X[h − k] = conj(E − W·O):
// one pass over k = 1 .. N / 4 writes both bins of each pair from one load of z[k] and z[h − k] and
// one twiddle, the twiddles running forward over k.
struct RealFft::Plan {
    AVTXContext* context = nullptr;
    av_tx_fn run = nullptr;
    std::size_t size = 0;
    float* input = nullptr;                 // av_malloc: aligned as the SIMD code needs
    AVComplexFloat* half = nullptr;         // the N / 2 complex bins
    std::complex<float>* output = nullptr;  // the N / 2 + 1 real-input bins
    // For k = 0 .. N / 4, with W = e^(−2πik / N): (Re W, Re W) and (−Im W, Im W), the two factors
    // of W·O in interleaved complex arithmetic, each a pair of floats per k.
    float* cosines = nullptr;
    float* sines = nullptr;

    ~Plan() {
        av_tx_uninit(&context);
        av_free(input);
        av_free(half);
        av_free(output);
        av_free(cosines);
        av_free(sines);
    }
};

namespace {

using Floats4 = float __attribute__((vector_size(16)));
using Floats8 = float __attribute__((vector_size(32)));

template <class Vector>
[[nodiscard, gnu::always_inline]] inline Vector load(const float* from) noexcept {
    Vector v;
    std::memcpy(&v, from, sizeof v);
    return v;
}

template <class Vector>
[[gnu::always_inline]] inline void store(float* to, Vector v) noexcept {
    std::memcpy(to, &v, sizeof v);
}

// The complex values of a vector in reverse order, each one's two floats kept in theirs.
[[nodiscard, gnu::always_inline]] inline Floats4 reversed(Floats4 v) noexcept {
    return __builtin_shufflevector(v, v, 2, 3, 0, 1);
}
[[nodiscard, gnu::always_inline]] inline Floats8 reversed(Floats8 v) noexcept {
    return __builtin_shufflevector(v, v, 6, 7, 4, 5, 2, 3, 0, 1);
}

// (s.re, d.im) of each complex value: E, before the factor 1/2.
[[nodiscard, gnu::always_inline]] inline Floats4 real_of_first_imaginary_of_second(Floats4 s, Floats4 d) noexcept {
    return __builtin_shufflevector(s, d, 0, 5, 2, 7);
}
[[nodiscard, gnu::always_inline]] inline Floats8 real_of_first_imaginary_of_second(Floats8 s, Floats8 d) noexcept {
    return __builtin_shufflevector(s, d, 0, 9, 2, 11, 4, 13, 6, 15);
}

// (s.im, d.re) of each complex value: O, before the factors 1/2 and −1/2.
[[nodiscard, gnu::always_inline]] inline Floats4 imaginary_of_first_real_of_second(Floats4 s, Floats4 d) noexcept {
    return __builtin_shufflevector(s, d, 1, 4, 3, 6);
}
[[nodiscard, gnu::always_inline]] inline Floats8 imaginary_of_first_real_of_second(Floats8 s, Floats8 d) noexcept {
    return __builtin_shufflevector(s, d, 1, 8, 3, 10, 5, 12, 7, 14);
}

// Each complex value with its two parts swapped.
[[nodiscard, gnu::always_inline]] inline Floats4 swapped(Floats4 v) noexcept {
    return __builtin_shufflevector(v, v, 1, 0, 3, 2);
}
[[nodiscard, gnu::always_inline]] inline Floats8 swapped(Floats8 v) noexcept {
    return __builtin_shufflevector(v, v, 1, 0, 3, 2, 5, 4, 7, 6);
}

template <class Vector>
[[nodiscard, gnu::always_inline]] inline Vector alternating(float even, float odd) noexcept {
    Vector v;
    for (std::size_t i = 0; i < sizeof v / sizeof(float); ++i) v[i] = i % 2 == 0 ? even : odd;
    return v;
}

// Bins k and h − k for k = 1, 1 + L, ... while a whole vector of L pairs fits below N / 4, and
// the first k left over. `z` and `x` are interleaved complex values, the twiddles as in Plan. The
// operations and their order are those of split_one, so the bins are the same value for value.
template <class Vector>
[[gnu::always_inline]] inline std::size_t split_in(const float* z, float* x, const float* cosines, const float* sines,
                                                   std::size_t half) noexcept {
    constexpr std::size_t kPairs = sizeof(Vector) / sizeof(float) / 2;
    const Vector halves = alternating<Vector>(0.5f, 0.5f), odd_halves = alternating<Vector>(0.5f, -0.5f);
    const Vector conjugate = alternating<Vector>(1.0f, -1.0f);
    std::size_t k = 1;
    for (; k + kPairs <= half / 2; k += kPairs) {
        const std::size_t mirror = half - k - (kPairs - 1);  // the lowest of the h − k in this vector
        const Vector a = load<Vector>(z + 2 * k);
        const Vector b = reversed(load<Vector>(z + 2 * mirror));
        const Vector s = a + b, d = a - b;
        const Vector even = halves * real_of_first_imaginary_of_second(s, d);
        const Vector odd = odd_halves * imaginary_of_first_real_of_second(s, d);
        const Vector turned = load<Vector>(cosines + 2 * k) * odd + load<Vector>(sines + 2 * k) * swapped(odd);
        store(x + 2 * k, even + turned);
        store(x + 2 * mirror, reversed(conjugate * (even - turned)));
    }
    return k;
}

// The processors with 256-bit registers run four pairs a step; the others two. Both give the same
// bins.
__attribute__((target("avx2"))) std::size_t split_wide(const float* z, float* x, const float* cosines,
                                                       const float* sines, std::size_t half) noexcept {
    return split_in<Floats8>(z, x, cosines, sines, half);
}

std::size_t split(const float* z, float* x, const float* cosines, const float* sines, std::size_t half) noexcept {
    if (cpu::has_avx2()) return split_wide(z, x, cosines, sines, half);
    return split_in<Floats4>(z, x, cosines, sines, half);
}

// X[k] and, unless k is N / 4 itself, X[h − k], in the vectors' arithmetic one value at a time.
void split_one(const float* z, float* x, const float* cosines, const float* sines, std::size_t half,
               std::size_t k) noexcept {
    const std::size_t mirror = half - k;
    const float ar = z[2 * k], ai = z[2 * k + 1], br = z[2 * mirror], bi = z[2 * mirror + 1];
    const float even_re = 0.5f * (ar + br), even_im = 0.5f * (ai - bi);
    const float odd_re = 0.5f * (ai + bi), odd_im = -0.5f * (ar - br);
    const float turned_re = cosines[2 * k] * odd_re + sines[2 * k] * odd_im;
    const float turned_im = cosines[2 * k + 1] * odd_im + sines[2 * k + 1] * odd_re;
    x[2 * k] = even_re + turned_re;
    x[2 * k + 1] = even_im + turned_im;
    if (mirror == k) return;
    x[2 * mirror] = even_re - turned_re;
    x[2 * mirror + 1] = -1.0f * (even_im - turned_im);
}

}  // namespace

Result<RealFft> RealFft::create(std::size_t size) {
    if (size < 4 || size % 4 != 0 || size > (1U << 30)) return fail("FFT size {} is not a multiple of 4", size);
    auto plan = std::make_unique<Plan>();
    plan->size = size;
    const std::size_t bins = size / 2 + 1, turns = size / 4 + 1;
    plan->input = static_cast<float*>(av_calloc(size, sizeof(float)));
    plan->half = static_cast<AVComplexFloat*>(av_calloc(size / 2, sizeof(AVComplexFloat)));
    plan->output = static_cast<std::complex<float>*>(av_calloc(bins, sizeof(std::complex<float>)));
    plan->cosines = static_cast<float*>(av_calloc(2 * turns, sizeof(float)));
    plan->sines = static_cast<float*>(av_calloc(2 * turns, sizeof(float)));
    if (!plan->input || !plan->half || !plan->output || !plan->cosines || !plan->sines)
        return fail("FFT buffers: out of memory");
    for (std::size_t k = 0; k < turns; ++k) {
        const double angle = -2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(size);
        const auto re = static_cast<float>(std::cos(angle)), im = static_cast<float>(std::sin(angle));
        plan->cosines[2 * k] = plan->cosines[2 * k + 1] = re;
        plan->sines[2 * k] = -im;
        plan->sines[2 * k + 1] = im;
    }
    const float scale = 1.0f;
    const int error = av_tx_init(&plan->context, &plan->run, AV_TX_FLOAT_FFT, 0, static_cast<int>(size / 2), &scale, 0);
    if (error < 0) return fail("FFT plan of size {} failed: {}", size, libav::error_text(error));
    return RealFft(std::move(plan));
}

RealFft::RealFft(std::unique_ptr<Plan> plan) : plan_(std::move(plan)) {}
RealFft::RealFft(RealFft&&) noexcept = default;
RealFft& RealFft::operator=(RealFft&&) noexcept = default;
RealFft::~RealFft() = default;

std::size_t RealFft::size() const noexcept {
    return plan_->size;
}

std::span<float> RealFft::input() noexcept {
    return {plan_->input, plan_->size};
}

std::span<const std::complex<float>> RealFft::transform() noexcept {
    Plan& plan = *plan_;
    const std::size_t half = plan.size / 2;
    plan.run(plan.context, plan.half, plan.input, sizeof(AVComplexFloat));
    // AVComplexFloat and std::complex<float> are both two floats, real part first.
    const auto* z = reinterpret_cast<const float*>(plan.half);
    auto* x = reinterpret_cast<float*>(plan.output);
    // Bins 0 and N / 2 come from z[0] alone: e^0 = 1 and e^(−iπ) = −1.
    const float dc_re = z[0], dc_im = z[1];
    plan.output[0] = {dc_re + dc_im, 0.0f};
    plan.output[half] = {dc_re - dc_im, 0.0f};
    for (std::size_t k = split(z, x, plan.cosines, plan.sines, half); k <= half / 2; ++k)
        split_one(z, x, plan.cosines, plan.sines, half, k);
    return {plan.output, half + 1};
}

}  // namespace vantor::audio_file
