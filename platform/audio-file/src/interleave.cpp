/*
 * Converts one decoded libav frame to floats and adds them to the end of a caller's vector. The
 * entry point returns early for an empty range, then picks the sample type from the packed form of
 * the frame's format, so planar and packed layouts share one switch. The template it calls grows
 * the vector once, walks the planes or the single buffer, and scales each value through to_float.
 */
#include "interleave.hpp"

#include <cstdint>
#include <type_traits>

namespace vantor::audio_file {
namespace {

template <class Sample>
float to_float(Sample sample) noexcept {
    // Unsigned 8-bit audio has its silence at 128: 0 becomes -1.0, 128 becomes 0.0 and 255 becomes
    // 127/128.
    if constexpr (std::is_same_v<Sample, std::uint8_t>) {
        return static_cast<float>(static_cast<int>(sample) - 128) * (1.0f / 128.0f);
    } else if constexpr (std::is_same_v<Sample, std::int16_t>) {
        return static_cast<float>(sample) * (1.0f / 32768.0f);
    } else if constexpr (std::is_same_v<Sample, std::int32_t>) {
        // The product is formed in double, which holds all 32 bits, so the only rounding is the
        // final one to float.
        return static_cast<float>(static_cast<double>(sample) * (1.0 / 2147483648.0));
    } else if constexpr (std::is_same_v<Sample, std::int64_t>) {
        return static_cast<float>(static_cast<double>(sample) * (1.0 / 9223372036854775808.0));
    } else {
        return static_cast<float>(sample);
    }
}

template <class Sample>
void append(const AVFrame& frame, std::size_t first, std::size_t channels, bool planar, std::vector<float>& out) {
    const auto frames = static_cast<std::size_t>(frame.nb_samples);
    std::size_t at = out.size();
    // Requires first < frames, or the unsigned difference wraps to a huge size. With 1024 frames,
    // first 1000 and 2 channels, 48 floats are added.
    out.resize(at + (frames - first) * channels);
    if (planar) {
        for (std::size_t i = first; i < frames; ++i)
            for (std::size_t c = 0; c < channels; ++c)
                out[at++] = to_float(reinterpret_cast<const Sample*>(frame.extended_data[c])[i]);
    } else {
        const auto* samples = reinterpret_cast<const Sample*>(frame.extended_data[0]);
        for (std::size_t k = first * channels; k < frames * channels; ++k) out[at++] = to_float(samples[k]);
    }
}

}  // namespace

bool append_interleaved(const AVFrame& frame, std::size_t first, std::vector<float>& out) {
    const auto channels = static_cast<std::size_t>(frame.ch_layout.nb_channels);
    // The test for a count of zero or less must come before the cast, which would turn a negative
    // count into a huge one.
    if (channels == 0 || frame.nb_samples <= 0 || first >= static_cast<std::size_t>(frame.nb_samples)) return true;
    const auto format = static_cast<AVSampleFormat>(frame.format);
    const bool planar = av_sample_fmt_is_planar(format) != 0;
    switch (av_get_packed_sample_fmt(format)) {
        case AV_SAMPLE_FMT_U8:
            append<std::uint8_t>(frame, first, channels, planar, out);
            return true;
        case AV_SAMPLE_FMT_S16:
            append<std::int16_t>(frame, first, channels, planar, out);
            return true;
        case AV_SAMPLE_FMT_S32:
            append<std::int32_t>(frame, first, channels, planar, out);
            return true;
        case AV_SAMPLE_FMT_S64:
            append<std::int64_t>(frame, first, channels, planar, out);
            return true;
        case AV_SAMPLE_FMT_FLT:
            append<float>(frame, first, channels, planar, out);
            return true;
        case AV_SAMPLE_FMT_DBL:
            append<double>(frame, first, channels, planar, out);
            return true;
        default:
            return false;
    }
}

}  // namespace vantor::audio_file
