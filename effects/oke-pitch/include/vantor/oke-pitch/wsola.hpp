#pragma once
/// Pitch shifting by waveform-similarity overlap-add: the stereo input is stretched `ratio` times
/// longer in 2048-sample segments that overlap by 512 (each placed where it best matches the
/// previous tail, within 512 samples), then read back `ratio` times faster with cubic
/// interpolation, so the tempo is kept and the pitch moves by `ratio`.
///
/// Delay: silent until 2560 frames, a block and 64 frames are queued, then a constant delay of
/// about that much (2880 frames with 256-frame blocks) at any ratio. Memory: fixed queues of 65,536 samples per channel
/// and stage, allocated at construction; `process` never allocates. Cost: 512 × 512 × 4 multiply-adds per 1536
/// stretched samples.

#include <array>
#include <cstddef>

#include "vantor/base/dsp/stereo_block.hpp"
#include "vantor/oke-pitch/sample_queue.hpp"

namespace vantor::oke_pitch {

class WsolaChannel {
public:
    static constexpr std::size_t kSegment = 2048, kOverlap = 512, kSearch = 512;
    static constexpr std::size_t kHop = kSegment - kOverlap;  ///< stretched samples per step
    static constexpr std::size_t kNeeded = kSegment + kSearch;
    static constexpr std::size_t kRoom = 65536;

    WsolaChannel() : input(kRoom), stretched(kRoom), output(kRoom) {}

    /// Appends the segment at input offset `offset` (0 … 511), crossfaded from the previous tail.
    void overlap_add(std::size_t offset) noexcept;
    void clear() noexcept;

    SampleQueue input, stretched, output;
    std::array<float, kOverlap> tail{};
};

class Wsola {
public:
    /// Shifts the block in place.
    void process(dsp::StereoBlock block, float ratio) noexcept;
    void clear() noexcept;

    /// Input samples queued per channel: stays bounded at every ratio.
    [[nodiscard]] std::size_t queued_input() const noexcept { return left_.input.size(); }

private:
    [[nodiscard]] std::size_t best_offset() noexcept;
    void stretch(float ratio) noexcept;
    void resample(float ratio) noexcept;
    void drop_owed_input() noexcept;

    /// Output samples kept in hand beyond a block: the resampler's look-ahead and the hops'
    /// fractions move the output's share of the queue by a few samples.
    static constexpr std::size_t kCushion = 64;

    WsolaChannel left_, right_;
    /// False from a clear until enough is queued for every later block to be read out whole.
    bool playing_ = false;
    double hop_remainder_ = 0.0;
    double read_position_ = 0.0;
    /// Input samples a hop has consumed but the queue did not yet hold; taken from later input,
    /// so that a shift downwards does not fall behind the bus.
    std::size_t owed_drop_ = 0;
    std::array<float, WsolaChannel::kSearch> correlation_{}, energy_{};
};

}  // namespace vantor::oke_pitch
