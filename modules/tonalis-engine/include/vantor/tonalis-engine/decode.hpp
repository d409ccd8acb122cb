#pragma once
/// A local audio file as the analysis takes it: mono at 22,050 Hz, at most the first 15 minutes.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "vantor/base/result.hpp"

namespace vantor::tonalis_engine {

struct DecodedAudio {
    std::vector<float> samples;             ///< mono, 22,050 Hz
    bool truncated = false;                 ///< decoding stopped at the 15-minute limit
    bool silenced_invalid_samples = false;  ///< NaN or infinite samples were taken as silence
};

/// Decodes the first audio track, averages its channels and resamples as it goes, so that only
/// the 22,050 Hz result is held (about 80 MB for 15 minutes), never the file's full-rate audio.
/// Errors are user-facing sentences; read and decode problems inside the file are logged and
/// skipped until 51 come in a row. A track stating no rate (or 0 Hz) is taken as 44,100 Hz; one
/// below 4 kHz or above 768 kHz is refused.
[[nodiscard]] Result<DecodedAudio> decode_audio_file(const std::filesystem::path& path);

/// Linear interpolation from `source_rate` to `target_rate`, no filtering; floor(n / ratio)
/// samples, the last positions holding the final sample. Equal rates give a copy.
[[nodiscard]] std::vector<float> resample_linear(std::span<const float> samples, std::uint32_t source_rate,
                                                 std::uint32_t target_rate);

/// `resample_linear` in pieces: the output of any split of the input into `push` calls followed by
/// `finish` equals `resample_linear` of the whole, sample for sample. Holds one input sample
/// between calls; appends to the caller's vector. Both rates must be above 0.
class LinearResampler {
public:
    LinearResampler(std::uint32_t source_rate, std::uint32_t target_rate) noexcept;

    void push(std::span<const float> input, std::vector<float>& out);
    void finish(std::vector<float>& out);

    /// Output samples that `total_input` samples give, as `resample_linear` counts them.
    [[nodiscard]] std::uint64_t output_length(std::uint64_t total_input) const noexcept;

private:
    void push_whole(std::span<const float> input, std::uint64_t first, std::vector<float>& out);

    double ratio_;
    std::uint32_t step_;  // the ratio when it is a whole number (44.1 kHz to 22.05 kHz: 2), else 0
    bool copy_;
    std::uint64_t next_output_ = 0;  // index of the next sample to produce
    std::uint64_t consumed_ = 0;     // input samples seen so far
    float last_ = 0.0f;              // input sample consumed_ - 1
};

}  // namespace vantor::tonalis_engine
