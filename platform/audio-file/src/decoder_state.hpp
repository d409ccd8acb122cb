#pragma once
/// The inside of a `Decoder`, shared by the translation units that open and read it.

#include <cstdint>
#include <vector>

#include "libav.hpp"
#include "media_source.hpp"
#include "vantor/audio-file/decoder.hpp"

namespace vantor::audio_file {

struct DecoderState {
    explicit DecoderState(MediaSource source_in) : source(std::move(source_in)) {}

    MediaSource source;  // declared first: the format context borrows its I/O and goes first
    libav::FormatPtr format;
    libav::CodecPtr codec;
    libav::PacketPtr packet;
    libav::FramePtr frame;
    int stream_index = -1;
    AVRational time_base{1, 1};
    StreamInfo info;

    bool draining = false;          // the end of the stream was read; the decoder is giving what it holds
    bool ended = false;             // the decoder is empty too
    std::int64_t position = 0;      // source frame of the next sample handed out
    std::int64_t trim_before = -1;  // after a seek: decoded frames before this one are dropped

    // Audio decoded ahead by a seek, handed out by the next `next`.
    std::vector<float> pending;
    std::uint32_t pending_channels = 0;
    std::uint32_t pending_rate = 0;

    /// The rate that converts between timestamps and frames: the track's, else the decoder's.
    [[nodiscard]] int frame_rate() const noexcept {
        return info.sample_rate != 0 ? static_cast<int>(info.sample_rate) : codec->sample_rate;
    }
};

}  // namespace vantor::audio_file
