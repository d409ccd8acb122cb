#pragma once
/// What the decoder's translation units share of libav: owning handles and error texts.

#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
}

namespace vantor::audio_file::libav {

/// The text libav gives for an error code.
[[nodiscard]] inline std::string error_text(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

/// Routes libav's own log lines to the program's log (at debug level) instead of stderr. Once per
/// process; libav's log callback is process-wide.
void route_log_once();

struct PacketFree {
    void operator()(AVPacket* packet) const noexcept { av_packet_free(&packet); }
};
struct FrameFree {
    void operator()(AVFrame* frame) const noexcept { av_frame_free(&frame); }
};
struct CodecFree {
    void operator()(AVCodecContext* codec) const noexcept { avcodec_free_context(&codec); }
};
struct FormatClose {
    void operator()(AVFormatContext* format) const noexcept { avformat_close_input(&format); }
};

using PacketPtr = std::unique_ptr<AVPacket, PacketFree>;
using FramePtr = std::unique_ptr<AVFrame, FrameFree>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFree>;
using FormatPtr = std::unique_ptr<AVFormatContext, FormatClose>;

}  // namespace vantor::audio_file::libav
