#pragma once
/// Stereo sample-rate conversion where audio crosses from one clock domain's rate to another's:
/// interleaved input is gathered into chunks of 256 frames, each full chunk is converted with a
/// fixed ratio (linear interpolation) and handed on interleaved. Frames that do not complete a
/// chunk wait for the next call, so the delay is up to 256 input frames.
///
/// Built off the audio thread with the largest block it will see; the conversion then never
/// allocates. A chunk that fails to convert is lost and logged.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "vantor/base/dsp/stereo_block.hpp"
#include "vantor/base/result.hpp"
#include "vantor/resampler/fixed_ratio.hpp"

namespace vantor::audio_engine {

class Resampler {
public:
    static constexpr std::size_t kChunkFrames = 256;

    /// Fails with "Failed to create resampler: {}".
    static Result<Resampler> create(std::uint32_t from_rate, std::uint32_t to_rate, std::size_t max_block_frames);

    /// Converts one block; returns the interleaved frames converted during this call, possibly
    /// none, valid until the next call. Output beyond what a block of the construction's largest
    /// size makes is dropped.
    std::span<const float> process_interleaved(dsp::ConstStereoBlock block) noexcept;

    /// As `process_interleaved`, handing each converted chunk to `sink(const float*, samples)`.
    template <class Sink>
    void process(dsp::ConstStereoBlock block, Sink&& sink) noexcept {
        gather(block, "process", [&](const float* chunk, std::size_t n) { sink(chunk, n); });
    }

    [[nodiscard]] std::uint32_t from_rate() const noexcept { return from_; }
    [[nodiscard]] std::uint32_t to_rate() const noexcept { return to_; }
    /// Largest number of frames one chunk yields.
    [[nodiscard]] std::size_t max_out() const noexcept { return max_out_; }

private:
    Resampler(resampler::FixedRatioConverter converter, std::uint32_t from, std::uint32_t to, std::size_t max_out,
              std::size_t max_block_frames);

    /// `entry` names the entry point in the log line of a chunk that fails.
    template <class Deliver>
    void gather(dsp::ConstStereoBlock block, const char* entry, Deliver&& deliver) noexcept {
        const std::size_t frames = block.frames();
        for (std::size_t f = 0; f < frames;) {
            std::size_t n = std::min(kChunkFrames - gathered_, frames - f);
            std::copy(block.frame(f), block.frame(f + n),
                      gathered_samples_.begin() + static_cast<std::ptrdiff_t>(2 * gathered_));
            gathered_ += n;
            f += n;
            if (gathered_ < kChunkFrames) break;
            std::size_t made = convert_chunk(entry);
            gathered_ = 0;
            if (made > 0) deliver(converted_.data(), 2 * made);
        }
    }

    std::size_t convert_chunk(const char* entry) noexcept;

    resampler::FixedRatioConverter converter_;
    std::uint32_t from_, to_;
    std::size_t max_out_;
    std::vector<float> gathered_samples_;  // 256 frames, interleaved
    std::size_t gathered_ = 0;
    std::vector<float> converted_;        // one chunk's output, interleaved
    std::vector<float> interleaved_out_;  // one call's output
};

}  // namespace vantor::audio_engine
