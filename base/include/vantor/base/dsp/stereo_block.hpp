#pragma once
/// A block of interleaved stereo audio (left, right, left, right, …) counted in frames: one frame
/// is one left and one right sample. Every processor and block function takes its audio as one of
/// these, so that a length is never a frame count in one place and a sample count in another.
///
/// A view, not an owner: two words, passed by value, no allocation. `StereoBlock` writes in place,
/// `ConstStereoBlock` only reads, and a `StereoBlock` converts to a `ConstStereoBlock`.

#include <cstddef>
#include <span>
#include <type_traits>

namespace vantor::dsp {

template <class Sample>
class BasicStereoBlock {
public:
    static constexpr std::size_t kChannels = 2;

    constexpr BasicStereoBlock() noexcept = default;

    /// `interleaved` holds 2 · `frames` samples.
    constexpr BasicStereoBlock(Sample* interleaved, std::size_t frames) noexcept
        : data_(interleaved), frames_(frames) {}

    /// A writable block read as a read-only one.
    template <class Other>
        requires(std::is_const_v<Sample> && std::is_same_v<const Other, Sample>)
    constexpr BasicStereoBlock(BasicStereoBlock<Other> other) noexcept  // NOLINT(google-explicit-constructor)
        : data_(other.data()), frames_(other.frames()) {}

    /// The block over `samples` interleaved samples; an odd last sample is left out.
    [[nodiscard]] static constexpr BasicStereoBlock of_samples(Sample* interleaved, std::size_t samples) noexcept {
        return {interleaved, samples / kChannels};
    }

    [[nodiscard]] constexpr Sample* data() const noexcept { return data_; }
    [[nodiscard]] constexpr std::size_t frames() const noexcept { return frames_; }
    /// The number of samples: twice the frames.
    [[nodiscard]] constexpr std::size_t samples() const noexcept { return kChannels * frames_; }
    [[nodiscard]] constexpr bool empty() const noexcept { return frames_ == 0; }
    [[nodiscard]] constexpr std::span<Sample> interleaved() const noexcept { return {data_, samples()}; }

    [[nodiscard]] constexpr Sample& left(std::size_t frame) const noexcept { return data_[kChannels * frame]; }
    [[nodiscard]] constexpr Sample& right(std::size_t frame) const noexcept { return data_[kChannels * frame + 1]; }
    /// Frame `frame`'s left sample, its right one after it.
    [[nodiscard]] constexpr Sample* frame(std::size_t frame) const noexcept { return data_ + kChannels * frame; }

    /// `count` frames from frame `first`; both must lie inside the block.
    [[nodiscard]] constexpr BasicStereoBlock part(std::size_t first, std::size_t count) const noexcept {
        return {frame(first), count};
    }
    /// The block without its first `count` frames.
    [[nodiscard]] constexpr BasicStereoBlock after(std::size_t count) const noexcept {
        return {frame(count), frames_ - count};
    }

private:
    Sample* data_ = nullptr;
    std::size_t frames_ = 0;
};

using StereoBlock = BasicStereoBlock<float>;
using ConstStereoBlock = BasicStereoBlock<const float>;

static_assert(std::is_trivially_copyable_v<StereoBlock> && sizeof(StereoBlock) == 2 * sizeof(void*));

}  // namespace vantor::dsp
