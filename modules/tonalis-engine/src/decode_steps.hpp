#pragma once
/// The packet loop of the file decoder, apart from the file: what it makes of each step a decoder
/// reports (inside the engine, and for its tests).

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "vantor/audio-file/decoder.hpp"
#include "vantor/base/result.hpp"
#include "vantor/tonalis-engine/decode.hpp"

namespace vantor::tonalis_engine {

/// Decodes one packet, appending its interleaved frames: `audio_file::Decoder::next`.
using NextStep = std::function<audio_file::Step(std::vector<float>&)>;

/// Takes steps until the stream ends, 900 s at `source_rate` (above 0) have come, a decode error
/// that is not malformed data comes, or a 51st problem in a row comes; mixes each packet down
/// to mono and resamples it to the analysis rate as it goes. `frame_count`, when the container
/// states it, only sizes the result. Fails only when no sample came at all.
[[nodiscard]] Result<DecodedAudio> decode_steps(const NextStep& next, std::uint32_t source_rate,
                                                std::optional<std::uint64_t> frame_count);

}  // namespace vantor::tonalis_engine
