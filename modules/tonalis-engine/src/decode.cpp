#include "vantor/tonalis-engine/decode.hpp"

#include <algorithm>
#include <cmath>

#include "decode_steps.hpp"
#include "lanes.hpp"
#include "vantor/audio-file/decoder.hpp"
#include "vantor/base/log.hpp"
#include "vantor/tonalis-engine/analysis.hpp"

namespace vantor::tonalis_engine {
namespace {

constexpr log::Target kLog{"tonalis_engine::decode"};
constexpr std::uint32_t kUnstatedRate = 44100;  // Hz, for a track that states none
constexpr std::uint64_t kLimitSeconds = 900;
constexpr int kProblemLimit = 50;  // consecutive read or decode problems tolerated
// Rates outside these hold no music to analyse, and a tiny one would be resampled to vast sizes.
constexpr std::uint32_t kLowestRate = 4000, kHighestRate = 768000;  // Hz
// A float sample beyond +60 dB over full scale is damage, not music; kept, its squares and sums
// overflow the spectra into one meaningless chord.
constexpr float kLargestSample = 1000.0f;

Error open_error(const audio_file::OpenError& error) {
    using audio_file::OpenFailure;
    switch (error.failure) {
        case OpenFailure::unreadable:
            return Error{fmt::format("ファイルを開けません: {}", error.message)};
        case OpenFailure::unsupported:
            return Error{fmt::format("非対応または壊れた音声ファイルです: {}", error.message)};
        case OpenFailure::no_audio_track:
            return Error{"音声トラックが見つかりません"};
        case OpenFailure::no_decoder:
            return Error{fmt::format("デコーダ初期化に失敗しました: {}", error.message)};
    }
    return Error{error.message};
}

// Whether a sample is music: false for NaN too.
bool valid_sample(float sample) noexcept {
    return std::abs(sample) <= kLargestSample;
}

using Bits = std::int32_t __attribute__((vector_size(16)));

// All ones in each lane whose sample is music, as `valid_sample` tells.
[[gnu::always_inline]] inline Bits valid_lanes(Lanes v) noexcept {
    return __builtin_bit_cast(Lanes, __builtin_bit_cast(Bits, v) & 0x7fffffff) <= kLargestSample;
}

// The frame means from `first` on, one at a time, the channels summed from zero in order.
unsigned mix_frames(const float* in, std::size_t first, std::size_t frames, std::size_t channels, float* out) noexcept {
    unsigned silenced = 0;
    for (std::size_t f = first; f < frames; ++f) {
        float sum = 0.0f;
        bool valid = true;
        for (std::size_t c = 0; c < channels; ++c) {
            const float sample = in[f * channels + c];
            valid &= valid_sample(sample);
            sum += sample;
        }
        silenced |= valid ? 0u : 1u;
        out[f] = valid ? sum / static_cast<float>(channels) : 0.0f;
    }
    return silenced;
}

// Appends the mean of each complete frame of `interleaved` to `mono`; a frame holding a NaN, an
// infinity or a sample beyond kLargestSample is silence. True when there was such a frame. The
// sum starts from zero and takes the channels in order, whatever their count; mono and stereo,
// nearly every file, run four frames at a time with the same arithmetic, and a packet that holds
// a broken frame is mixed again one frame at a time.
bool mix_down(std::span<const float> interleaved, std::uint32_t channels, std::vector<float>& mono) {
    const std::size_t frames = interleaved.size() / channels;
    const std::size_t at = mono.size();
    mono.resize(at + frames);
    float* const out = mono.data() + at;
    const float* const in = interleaved.data();
    const std::size_t whole = channels <= 2 ? frames - frames % kLanes : 0;
    Bits valid = {-1, -1, -1, -1};
    for (std::size_t f = 0; f < whole; f += kLanes) {
        Lanes sum;
        if (channels == 1) {
            const auto only = load_lanes<Lanes>(in + f);
            valid &= valid_lanes(only);
            sum = (0.0f + only) / 1.0f;
        } else {
            const auto first = load_lanes<Lanes>(in + 2 * f), second = load_lanes<Lanes>(in + 2 * f + kLanes);
            const Lanes left = __builtin_shufflevector(first, second, 0, 2, 4, 6);
            const Lanes right = __builtin_shufflevector(first, second, 1, 3, 5, 7);
            valid &= valid_lanes(left) & valid_lanes(right);
            sum = (0.0f + left + right) / 2.0f;
        }
        store_lanes(out + f, sum);
    }
    const bool broken = (valid[0] & valid[1] & valid[2] & valid[3]) != -1;
    return mix_frames(in, broken ? 0 : whole, frames, channels, out) != 0 || broken;
}

}  // namespace

Result<DecodeReport> decode_steps(const NextStep& next, std::uint32_t source_rate, std::vector<float>& out,
                                  const SampleSink& sink) {
    const std::uint64_t limit = std::uint64_t{source_rate} * kLimitSeconds;
    LinearResampler resampler(source_rate, kAnalysisRate);
    DecodeReport report;
    std::vector<float> interleaved, mono;
    std::uint64_t mono_count = 0;  // at the source rate
    for (int problems = 0;;) {
        interleaved.clear();
        const audio_file::Step step = next(interleaved);
        if (step.kind == audio_file::StepKind::end_of_stream) break;
        if (step.kind == audio_file::StepKind::decode_error) {
            kLog.warn("tonalis decode: fatal decode error: {}", step.error);
            break;
        }
        if (step.kind == audio_file::StepKind::read_error) kLog.warn("tonalis decode: packet error: {}", step.error);
        if (step.kind == audio_file::StepKind::malformed_data)
            kLog.warn("tonalis decode: recoverable decode error: {}", step.error);
        if (step.kind != audio_file::StepKind::audio) {
            if (++problems > kProblemLimit) break;
            continue;
        }
        mono.clear();
        if (mix_down(interleaved, std::max<std::uint32_t>(step.channels, 1), mono)) {
            report.silenced_invalid_samples = true;
        }
        if (mono.size() > limit - mono_count) mono.resize(limit - mono_count);
        resampler.push(mono, out);
        if (sink) {
            sink(out);
            out.clear();
        }
        mono_count += mono.size();
        if (mono_count >= limit) {
            kLog.info("tonalis decode: {}分を超えたため打ち切り", kLimitSeconds / 60);
            report.truncated = true;
            break;
        }
        problems = 0;
    }
    if (mono_count == 0) return fail_text("音声データをデコードできませんでした");
    resampler.finish(out);
    if (sink) sink(out);
    return report;
}

Result<DecodedAudio> decode_steps(const NextStep& next, std::uint32_t source_rate,
                                  std::optional<std::uint64_t> frame_count) {
    const std::uint64_t limit = std::uint64_t{source_rate} * kLimitSeconds;
    DecodedAudio decoded;
    // One allocation for the whole result: growing would briefly hold it twice. Pages that are
    // never written cost no memory, so an unstated length may reserve the limit.
    const std::uint64_t expected = std::min(frame_count.value_or(limit), limit) + source_rate;
    decoded.samples.reserve(LinearResampler(source_rate, kAnalysisRate).output_length(expected));
    auto report = decode_steps(next, source_rate, decoded.samples, {});
    if (!report) return tl::unexpected(report.error());
    decoded.truncated = report->truncated;
    decoded.silenced_invalid_samples = report->silenced_invalid_samples;
    return decoded;
}

namespace {

Result<audio_file::Decoder> open_for_analysis(const std::filesystem::path& path, std::uint32_t& source_rate) {
    auto decoder = audio_file::Decoder::open(path);
    if (!decoder) return tl::unexpected(open_error(decoder.error()));
    const audio_file::StreamInfo& info = decoder->info();
    source_rate = info.sample_rate != 0 ? info.sample_rate : kUnstatedRate;
    if (source_rate < kLowestRate || source_rate > kHighestRate) {
        return fail("非対応のサンプルレートです: {} Hz", source_rate);
    }
    return std::move(*decoder);
}

}  // namespace

Result<DecodedAudio> decode_audio_file(const std::filesystem::path& path) {
    std::uint32_t source_rate = 0;
    auto decoder = open_for_analysis(path, source_rate);
    if (!decoder) return tl::unexpected(decoder.error());
    return decode_steps([&](std::vector<float>& out) { return decoder->next(out); }, source_rate,
                        decoder->info().frame_count);
}

Result<DecodeReport> decode_audio_file(const std::filesystem::path& path, const SampleSink& sink) {
    std::uint32_t source_rate = 0;
    auto decoder = open_for_analysis(path, source_rate);
    if (!decoder) return tl::unexpected(decoder.error());
    std::vector<float> piece;
    return decode_steps([&](std::vector<float>& out) { return decoder->next(out); }, source_rate, piece, sink);
}

}  // namespace vantor::tonalis_engine
