#pragma once
/// Forward real-input FFT: `size` real values to `size` / 2 + 1 complex bins, unnormalised (bin 0
/// of a constant 1 is `size`). Makes its plan and buffers once; `transform` never allocates.

#include <complex>
#include <cstddef>
#include <memory>
#include <span>

#include "vantor/base/result.hpp"

namespace vantor::audio_file {

class RealFft {
public:
    /// `size` must be a multiple of 4.
    [[nodiscard]] static Result<RealFft> create(std::size_t size);

    RealFft(RealFft&&) noexcept;
    RealFft& operator=(RealFft&&) noexcept;
    ~RealFft();

    [[nodiscard]] std::size_t size() const noexcept;

    /// The input buffer: `size` values, written by the caller before each `transform`. The
    /// transform may overwrite it.
    [[nodiscard]] std::span<float> input() noexcept;

    /// Transforms `input` and returns the `size` / 2 + 1 bins, valid until the next call.
    std::span<const std::complex<float>> transform() noexcept;

private:
    struct Plan;
    explicit RealFft(std::unique_ptr<Plan> plan);

    std::unique_ptr<Plan> plan_;
};

}  // namespace vantor::audio_file
