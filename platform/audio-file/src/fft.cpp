#include "vantor/audio-file/fft.hpp"

extern "C" {
#include <libavutil/mem.h>
#include <libavutil/tx.h>
}

#include "libav.hpp"

namespace vantor::audio_file {

struct RealFft::Plan {
    AVTXContext* context = nullptr;
    av_tx_fn run = nullptr;
    std::size_t size = 0;
    float* input = nullptr;            // av_malloc: aligned as the transform's SIMD code needs
    AVComplexFloat* output = nullptr;  // size / 2 + 1 bins

    ~Plan() {
        av_tx_uninit(&context);
        av_free(input);
        av_free(output);
    }
};

Result<RealFft> RealFft::create(std::size_t size) {
    if (size < 2 || size % 2 != 0 || size > (1U << 30)) return fail("FFT size {} is not an even size", size);
    auto plan = std::make_unique<Plan>();
    plan->size = size;
    plan->input = static_cast<float*>(av_calloc(size, sizeof(float)));
    plan->output = static_cast<AVComplexFloat*>(av_calloc(size / 2 + 1, sizeof(AVComplexFloat)));
    if (plan->input == nullptr || plan->output == nullptr) return fail("FFT buffers: out of memory");
    const float scale = 1.0f;
    const int error = av_tx_init(&plan->context, &plan->run, AV_TX_FLOAT_RDFT, 0, static_cast<int>(size), &scale, 0);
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
    plan_->run(plan_->context, plan_->output, plan_->input, sizeof(float));
    // AVComplexFloat is two floats, laid out as std::complex<float> is required to be.
    return {reinterpret_cast<const std::complex<float>*>(plan_->output), plan_->size / 2 + 1};
}

}  // namespace vantor::audio_file
