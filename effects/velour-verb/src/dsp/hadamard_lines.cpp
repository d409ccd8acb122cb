/*
 * Runs eight delay lines whose filtered outputs are mixed by a Hadamard matrix and written back
 * together with the new input. Each frame needs one read followed by one feed_back, because read
 * hands out the frame that feed_back mixes and writes. allocate must come before set_read_lengths,
 * which takes its upper limit from the buffers.
 */
#include "vantor/velour-verb/dsp/hadamard_lines.hpp"

#include <algorithm>
#include <cmath>

namespace vantor::velour_verb {

namespace {

// The fast Walsh–Hadamard transform gives the rows in Sylvester order.
void hadamard8(HadamardLines::Frame& y) noexcept {
    for (std::size_t span = 1; span < HadamardLines::kLines; span *= 2) {
        for (std::size_t i = 0; i < HadamardLines::kLines; i += 2 * span) {
            for (std::size_t j = i; j < i + span; ++j) {
                const float a = y[j], b = y[j + span];
                y[j] = a + b;
                y[j + span] = a - b;
            }
        }
    }
    // 1/√8 makes the transform keep the sum of squares: eight ones become 2.828 in y[0] and 0
    // elsewhere, 8 in squares both times. The loop's loss is then set by the gain and the filters,
    // not by the mix.
    for (float& v : y) v *= 0.3535534f;
}

}  // namespace

void HadamardLines::allocate(const Frame& base_lengths, float capacity_scale, float s) {
    bases_ = base_lengths;
    for (std::size_t i = 0; i < kLines; ++i) {
        lines_[i].allocate(static_cast<std::size_t>(capacity_scale * bases_[i] * s));
        reads_[i] = static_cast<std::size_t>(bases_[i] * s);
    }
}

void HadamardLines::clear() noexcept {
    for (auto& line : lines_) line.clear();
    for (auto& filter : filters_) filter.clear();
}

float HadamardLines::set_read_lengths(float scale) noexcept {
    float total = 0;
    for (std::size_t i = 0; i < kLines; ++i) {
        // A line asked for more than its buffer is held at capacity less one. The returned mean
        // counts the length after this limit, so a decay gain derived from it fits the real loop.
        reads_[i] = std::clamp<std::size_t>(static_cast<std::size_t>(bases_[i] * scale), 1, lines_[i].capacity() - 1);
        total += static_cast<float>(reads_[i]);
    }
    return total / static_cast<float>(kLines);
}

void HadamardLines::set_filters(float damping_hz, float bass_hz, float bass_mult, float feedback,
                                float sample_rate) noexcept {
    damping_coef_ = one_pole_corner(damping_hz, sample_rate);
    low_coef_ = one_pole_corner(bass_hz, sample_rate);
    low_band_ = dsp::setting_moved(bass_mult, 1.0f);
    low_gain_ = stable_low_band_gain(bass_mult, feedback);
}

HadamardLines::Frame HadamardLines::read(float offset) noexcept {
    Frame y;
    for (std::size_t i = 0; i < kLines; ++i) {
        // The floor of 1 keeps a negative offset from asking for less than one frame of delay.
        const float t = lines_[i].back_fractional(std::max(1.0f, static_cast<float>(reads_[i]) + offset));
        y[i] = filters_[i].process(t, damping_coef_, low_coef_, low_gain_, low_band_);
    }
    return y;
}

StereoSample HadamardLines::feed_back(Frame& y, float gain, float x) noexcept {
    hadamard8(y);
    for (std::size_t i = 0; i < kLines; ++i) lines_[i].write(gain * y[i] + x);
    // Taken from the mixed frame before gain and x, so the present input is first heard after a
    // line's delay.
    return {0.35f * (y[0] + y[2] - y[4] + y[6]), 0.35f * (y[1] - y[3] + y[5] + y[7])};
}

}  // namespace vantor::velour_verb
