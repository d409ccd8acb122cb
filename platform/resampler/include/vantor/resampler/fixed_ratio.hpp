#pragma once
/// A fixed-ratio sample-rate converter with linear interpolation between neighbouring input
/// samples, for interleaved float frames of any channel count. The ratio (output rate over input
/// rate) never changes; make a new converter for another one.
///
/// `process` is real-time safe: no allocation, no lock; errors are static texts. The converter
/// keeps up to one input frame of its own between calls, so its delay is under one frame.

#include <cstddef>
#include <memory>

#include "vantor/base/result.hpp"

namespace vantor::resampler {

struct Converted {
    std::size_t frames_used = 0;  // input frames consumed
    std::size_t frames_made = 0;  // output frames written
    const char* error = nullptr;  // set on failure; a static text
};

class FixedRatioConverter {
public:
    static Result<FixedRatioConverter> create(double ratio, int channels);

    FixedRatioConverter(FixedRatioConverter&&) noexcept;
    FixedRatioConverter& operator=(FixedRatioConverter&&) noexcept;
    ~FixedRatioConverter();

    /// Converts as much of `in` as fits into `out` (room for `out_frames` frames).
    Converted process(const float* in, std::size_t in_frames, float* out, std::size_t out_frames) noexcept;

    [[nodiscard]] double ratio() const noexcept { return ratio_; }

private:
    struct State;
    FixedRatioConverter(std::unique_ptr<State> state, double ratio) noexcept;

    std::unique_ptr<State> state_;
    double ratio_;
};

}  // namespace vantor::resampler
