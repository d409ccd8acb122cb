#include "vantor/audio-file/fft.hpp"

#include <cmath>
#include <numbers>

extern "C" {
#include <libavutil/mem.h>
#include <libavutil/tx.h>
}

#include "libav.hpp"

namespace vantor::audio_file {

// The real transform of size N runs as a complex one of size N / 2 over the even samples as real
// and the odd ones as imaginary parts, then splits the two spectra apart: libav's complex FFT has
// SIMD code, its real one does not, so this takes less than half the time.
struct RealFft::Plan {
    AVTXContext* context = nullptr;
    av_tx_fn run = nullptr;
    std::size_t size = 0;
    float* input = nullptr;                   // av_malloc: aligned as the SIMD code needs
    AVComplexFloat* half = nullptr;           // the N / 2 complex bins
    std::complex<float>* output = nullptr;    // the N / 2 + 1 real-input bins
    std::complex<float>* twiddles = nullptr;  // e^(−2πik / N), k = 0 .. N / 2

    ~Plan() {
        av_tx_uninit(&context);
        av_free(input);
        av_free(half);
        av_free(output);
        av_free(twiddles);
    }
};

Result<RealFft> RealFft::create(std::size_t size) {
    if (size < 4 || size % 4 != 0 || size > (1U << 30)) return fail("FFT size {} is not a multiple of 4", size);
    auto plan = std::make_unique<Plan>();
    plan->size = size;
    const std::size_t bins = size / 2 + 1;
    plan->input = static_cast<float*>(av_calloc(size, sizeof(float)));
    plan->half = static_cast<AVComplexFloat*>(av_calloc(size / 2, sizeof(AVComplexFloat)));
    plan->output = static_cast<std::complex<float>*>(av_calloc(bins, sizeof(std::complex<float>)));
    plan->twiddles = static_cast<std::complex<float>*>(av_calloc(bins, sizeof(std::complex<float>)));
    if (!plan->input || !plan->half || !plan->output || !plan->twiddles) return fail("FFT buffers: out of memory");
    for (std::size_t k = 0; k < bins; ++k) {
        const double angle = -2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(size);
        plan->twiddles[k] = {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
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
    // AVComplexFloat is two floats, laid out as std::complex<float> is required to be.
    const auto* z = reinterpret_cast<const std::complex<float>*>(plan.half);
    // Bins 0 and N / 2 come from z[0] alone: e^0 = 1 and e^(−iπ) = −1.
    const std::complex<float> dc = z[0];
    plan.output[0] = {dc.real() + dc.imag(), 0.0f};
    plan.output[half] = {dc.real() - dc.imag(), 0.0f};
    // Written out in real arithmetic, which vectorises; std::complex multiplication would call
    // the NaN-careful library routine for every bin.
    for (std::size_t k = 1; k < half; ++k) {
        const std::complex<float> a = z[k];
        const std::complex<float> b = z[half - k];  // conjugated below
        const float even_re = 0.5f * (a.real() + b.real()), even_im = 0.5f * (a.imag() - b.imag());
        const float odd_re = 0.5f * (a.imag() + b.imag()), odd_im = -0.5f * (a.real() - b.real());
        const float w_re = plan.twiddles[k].real(), w_im = plan.twiddles[k].imag();
        plan.output[k] = {even_re + (w_re * odd_re - w_im * odd_im), even_im + (w_re * odd_im + w_im * odd_re)};
    }
    return {plan.output, half + 1};
}

}  // namespace vantor::audio_file
