#include "vantor/audio-engine/dsp/resampler.hpp"

#include <algorithm>

#include "vantor/base/realtime_log.hpp"

namespace vantor::audio_engine {
namespace {
constexpr log::RealtimeTarget kLog{"audio_engine::resampler"};
}

Result<Resampler> Resampler::create(std::uint32_t from_rate, std::uint32_t to_rate, std::size_t max_block_frames) {
    if (from_rate == 0 || to_rate == 0) return fail("Failed to create resampler: rate {} → {}", from_rate, to_rate);
    double ratio = static_cast<double>(to_rate) / static_cast<double>(from_rate);
    auto converter = resampler::FixedRatioConverter::create(ratio, 2);
    if (!converter) return fail("Failed to create resampler: {}", converter.error().message);
    auto max_out = static_cast<std::size_t>(static_cast<double>(kChunkFrames) * ratio + 10);
    return Resampler(std::move(*converter), from_rate, to_rate, max_out, max_block_frames);
}

Resampler::Resampler(resampler::FixedRatioConverter converter, std::uint32_t from, std::uint32_t to,
                     std::size_t max_out, std::size_t max_block_frames)
    : converter_(std::move(converter)),
      from_(from),
      to_(to),
      max_out_(max_out),
      gathered_samples_(2 * kChunkFrames, 0.0f),
      converted_(2 * max_out, 0.0f) {
    interleaved_out_.reserve(2 * max_out * (max_block_frames / kChunkFrames + 2));
}

std::size_t Resampler::convert_chunk(const char* entry) noexcept {
    std::size_t used = 0, made = 0;
    while (used < kChunkFrames && made < max_out_) {
        auto r = converter_.process(gathered_samples_.data() + 2 * used, kChunkFrames - used,
                                    converted_.data() + 2 * made, max_out_ - made);
        if (r.error != nullptr) {
            kLog.warn("Resampler {} failed: {}", entry, r.error);
            return 0;
        }
        if (r.frames_used == 0 && r.frames_made == 0) break;
        used += r.frames_used;
        made += r.frames_made;
    }
    return made;
}

std::span<const float> Resampler::process_interleaved(dsp::ConstStereoBlock block) noexcept {
    interleaved_out_.clear();
    gather(block, "process_interleaved", [this](const float* chunk, std::size_t n) {
        std::size_t room = interleaved_out_.capacity() - interleaved_out_.size();
        interleaved_out_.insert(interleaved_out_.end(), chunk, chunk + std::min(n, room));
    });
    return interleaved_out_;
}

}  // namespace vantor::audio_engine
