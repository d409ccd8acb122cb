/*
 * Runs libsamplerate's linear converter behind a type that keeps the library out of its header.
 * `create` checks the ratio and opens the library state, which the object then owns; `process`
 * lends it the caller's buffers and reports how far it got. That state carries over between calls,
 * so the blocks of one stream must come in order.
 */
#include "vantor/resampler/fixed_ratio.hpp"

#include <samplerate.h>

namespace vantor::resampler {

struct FixedRatioConverter::State {
    SRC_STATE* src = nullptr;
    ~State() {
        if (src != nullptr) src_delete(src);
    }
};

FixedRatioConverter::FixedRatioConverter(std::unique_ptr<State> state, double ratio) noexcept
    : state_(std::move(state)), ratio_(ratio) {}
FixedRatioConverter::FixedRatioConverter(FixedRatioConverter&&) noexcept = default;
FixedRatioConverter& FixedRatioConverter::operator=(FixedRatioConverter&&) noexcept = default;
FixedRatioConverter::~FixedRatioConverter() = default;

Result<FixedRatioConverter> FixedRatioConverter::create(double ratio, int channels) {
    // `!(ratio > 0)` refuses NaN too, which `ratio <= 0` would let through to the next check.
    if (!(ratio > 0) || src_is_valid_ratio(ratio) == 0) return fail("ratio {} out of range", ratio);
    int error = 0;
    auto state = std::make_unique<State>();
    state->src = src_new(SRC_LINEAR, channels, &error);
    if (state->src == nullptr) return fail("{}", src_strerror(error));
    return FixedRatioConverter(std::move(state), ratio);
}

Converted FixedRatioConverter::process(const float* in, std::size_t in_frames, float* out,
                                       std::size_t out_frames) noexcept {
    SRC_DATA data{};
    data.data_in = in;
    data.input_frames = static_cast<long>(in_frames);
    data.data_out = out;
    data.output_frames = static_cast<long>(out_frames);
    // Zero tells the library that more input may follow, so a block's end is not taken for the
    // stream's end.
    data.end_of_input = 0;
    data.src_ratio = ratio_;
    int error = src_process(state_->src, &data);
    if (error != 0) return {0, 0, src_strerror(error)};
    // Input may be left over: at ratio 2 with room for 64 frames, about 32 are used, and the
    // caller must offer the rest again.
    return {static_cast<std::size_t>(data.input_frames_used), static_cast<std::size_t>(data.output_frames_gen),
            nullptr};
}

}  // namespace vantor::resampler
