#pragma once
/// The packet loop of the file decoder, apart from the file: what it makes of each step a decoder
/// reports (inside the engine, and for its tests).

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "vantor/audio-file/decoder.hpp"
#include "vantor/base/result.hpp"
#include "vantor/tonalis-engine/decode.hpp"

namespace vantor::tonalis_engine {

/// Decodes one packet, appending its interleaved frames: `audio_file::Decoder::next`.
using NextStep = std::function<audio_file::Step(std::vector<float>&)>;

/// What a decode did beside giving samples.
struct DecodeReport {
    bool truncated = false;
    bool silenced_invalid_samples = false;
};

/// Takes the analysis-rate samples of a decode in order, a packet's worth at a time.
using SampleSink = std::function<void(std::span<const float>)>;

/// Takes steps until the stream ends, 900 s at `source_rate` (above 0) have come, a decode error
/// that is not malformed data comes, or a 51st problem in a row comes; mixes each packet down
/// to mono and resamples it to the analysis rate as it goes. `frame_count`, when the container
/// states it, only sizes the result. Fails only when no sample came at all.
[[nodiscard]] Result<DecodedAudio> decode_steps(const NextStep& next, std::uint32_t source_rate,
                                                std::optional<std::uint64_t> frame_count);

/// The same steps, the samples appended to `out` as they come; with a `sink`, handed to it after
/// each packet (and at the end) instead of kept, so that only a packet's worth is ever held.
[[nodiscard]] Result<DecodeReport> decode_steps(const NextStep& next, std::uint32_t source_rate,
                                                std::vector<float>& out, const SampleSink& sink);

/// `decode_audio_file` with the samples handed to `sink` in order as they are decoded, never
/// held whole: the same samples, the same flags, the same errors.
[[nodiscard]] Result<DecodeReport> decode_audio_file(const std::filesystem::path& path, const SampleSink& sink);

}  // namespace vantor::tonalis_engine
