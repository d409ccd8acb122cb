#pragma once
/// Turns decoded frames into interleaved stereo at the engine's rate. Allocates only on the
/// decoder thread, and only until its vectors have held the largest packet.

#include <cstdint>
#include <optional>
#include <vector>

#include "vantor/base/result.hpp"
#include "vantor/resampler/fixed_ratio.hpp"

namespace vantor::bgm_player {

/// Mono to both sides; of three or more channels the first two; stereo as it is.
void to_stereo(const std::vector<float>& in, std::uint32_t channels, std::vector<float>& out);

/// Linear conversion from the source rate to the engine's, continuous across packets (each
/// packet's last frame is interpolated with the next packet's first); a copy at equal rates.
class StereoConverter {
public:
    [[nodiscard]] static Result<StereoConverter> create(std::uint32_t source_rate, std::uint32_t engine_rate);

    /// Appends the converted frames of `stereo` to `out`, which is emptied first.
    Status convert(const std::vector<float>& stereo, std::vector<float>& out);

    [[nodiscard]] bool resamples() const noexcept { return converter_.has_value(); }

private:
    std::optional<resampler::FixedRatioConverter> converter_;
};

}  // namespace vantor::bgm_player
