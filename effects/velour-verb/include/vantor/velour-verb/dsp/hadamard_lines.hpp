#pragma once
/// The core of the hall and gated networks: eight delay lines, each with a damping low-pass and
/// a low band, whose outputs are mixed by the 8 × 8 Hadamard matrix H (orthonormal: 1/√8 in
/// Sylvester order) and fed back as line i ← gain · H_i + x. Buffers are sized by `allocate`;
/// everything else is real-time safe.

#include <array>
#include <cstddef>

#include "vantor/base/dsp/delay_line.hpp"
#include "vantor/base/dsp/relaxed.hpp"
#include "vantor/velour-verb/dsp/network_parts.hpp"

namespace vantor::velour_verb {

struct StereoSample {
    float left = 0, right = 0;
};

class HadamardLines {
public:
    static constexpr std::size_t kLines = 8;
    using Frame = std::array<float, kLines>;

    /// Line i holds the smallest power of two not below ⌊capacity_scale · base_i · s⌋ and reads
    /// at ⌊base_i · s⌋ until `set_read_lengths`.
    void allocate(const Frame& base_lengths, float capacity_scale, float s);
    void clear() noexcept;

    /// Read lengths ⌊base_i · scale⌋, each within 1 .. capacity − 1; returns their mean.
    float set_read_lengths(float scale) noexcept;
    /// The loop filters: one-pole corners in Hz and the low band's gain, held so that a loop of
    /// decay gain `feedback` never gains energy.
    void set_filters(float damping_hz, float bass_hz, float bass_mult, float feedback, float sample_rate) noexcept;

    /// The filtered outputs of the eight lines, each read `offset` samples beyond its length.
    [[nodiscard]] Frame read(float offset) noexcept;
    /// Mixes `y` by H in place, writes gain · H_i + x into line i and returns the stereo taps
    /// left = 0.35 (H0 + H2 − H4 + H6), right = 0.35 (H1 − H3 + H5 + H7).
    StereoSample feed_back(Frame& y, float gain, float x) noexcept;

    [[nodiscard]] const std::array<std::size_t, kLines>& read_lengths() const noexcept { return reads_; }

private:
    Frame bases_{};
    std::array<dsp::DelayLine, kLines> lines_;
    std::array<LoopFilter, kLines> filters_;
    std::array<std::size_t, kLines> reads_{};
    float damping_coef_ = 0, low_coef_ = 0, low_gain_ = 1;
    bool low_band_ = false;
};

}  // namespace vantor::velour_verb
