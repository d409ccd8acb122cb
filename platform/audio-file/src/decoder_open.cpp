#include <algorithm>
#include <string_view>

#include "decoder_state.hpp"

extern "C" {
#include <libavutil/avstring.h>
#include <libavutil/mathematics.h>
}

namespace vantor::audio_file {
namespace {

// Demuxers of self-contained audio files. Playlists (hls, concat), image sequences and the
// like are absent on purpose: they name other files. "mov" is MP4/M4A; "aac" is ADTS.
constexpr const char* kAllowedDemuxers = "wav,aiff,ogg,matroska,webm,mov,mp4,m4a,caf,mp3,flac,aac";

// The WAV reader cuts its samples into packets of this many bytes (its own default is 4 KiB):
// the work per packet, not per sample, is most of a decode's time there, and 16 KiB decoded
// fastest here (a quarter of the work of 4 KiB packets; larger ones slower again).
constexpr const char* kWavPacketBytes = "16384";
// Bytes of raw samples that the stream's set-up reads and probes for another codec hiding under a
// PCM tag. The header already states all a PCM stream needs; libav's default (5 MB) made the set-up
// probe some 130 KB of samples with every known format, about 7 ms a file.
constexpr std::int64_t kPcmProbeBytes = 32 * 1024;

bool is_pcm(AVCodecID codec) noexcept {
    return codec >= AV_CODEC_ID_FIRST_AUDIO && codec < AV_CODEC_ID_ADPCM_IMA_QT;
}

tl::unexpected<OpenError> failure(OpenFailure kind, std::string message) {
    return tl::unexpected(OpenError{kind, std::move(message)});
}

std::optional<std::uint64_t> stated_frames(const AVFormatContext& format, const AVStream& stream, int rate) {
    if (rate <= 0) return std::nullopt;
    // A length guessed from the bitrate is set on the stream too; it is no statement, and a
    // variable-rate file can be far off, so the caller measures instead.
    if (format.duration_estimation_method == AVFMT_DURATION_FROM_BITRATE) return std::nullopt;
    std::int64_t frames = -1;
    if (stream.duration != AV_NOPTS_VALUE && stream.duration > 0) {
        frames = av_rescale_q(stream.duration, stream.time_base, AVRational{1, rate});
    } else if (format.duration != AV_NOPTS_VALUE && format.duration > 0) {
        frames = av_rescale_q(format.duration, AV_TIME_BASE_Q, AVRational{1, rate});
    }
    if (frames < 0) return std::nullopt;
    return static_cast<std::uint64_t>(frames);
}

/// The accepted container whose signature the first bytes of `io` carry. Reads at most the
/// probe's own limit (1 MiB), however long the file. The path is only a hint (its extension).
/// A match on the extension alone (the lowest score) is no match: such bytes are no audio file.
tl::expected<const AVInputFormat*, OpenError> probe(AVIOContext* io, const std::string& url) {
    const AVInputFormat* container = nullptr;
    const int score = av_probe_input_buffer2(io, &container, url.c_str(), nullptr, 0, 0);
    if (score < 0) return failure(OpenFailure::unsupported, libav::error_text(score));
    if (score <= 1) return failure(OpenFailure::unsupported, "no known audio format");
    if (av_match_list(container->name, kAllowedDemuxers, ',') <= 0)
        return failure(OpenFailure::unsupported, fmt::format("container \"{}\" is not accepted", container->name));
    return container;
}

}  // namespace

tl::expected<std::string, OpenError> Decoder::identify(const std::filesystem::path& path) {
    libav::route_log_once();
    auto source = MediaSource::open(path);
    if (!source) return failure(OpenFailure::unreadable, source.error());
    auto container = probe(source->context(), path.string());
    if (!container) return tl::unexpected(container.error());
    return std::string((*container)->name);
}

tl::expected<Decoder, OpenError> Decoder::open(const std::filesystem::path& path, const std::atomic<bool>* cancel) {
    libav::route_log_once();
    auto source = MediaSource::open(path, cancel);
    if (!source) return failure(OpenFailure::unreadable, source.error());
    auto state = std::make_unique<DecoderState>(std::move(*source));
    AVIOContext* io = state->source.context();

    const std::string url = path.string();
    auto probed = probe(io, url);
    if (!probed) return tl::unexpected(probed.error());
    const AVInputFormat* container = *probed;

    AVFormatContext* format = avformat_alloc_context();
    if (format == nullptr) return failure(OpenFailure::unsupported, libav::error_text(AVERROR(ENOMEM)));
    format->pb = io;
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    format->io_open = refuse_nested_open;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", kAllowedDemuxers, 0);
    av_dict_set(&options, "max_size", kWavPacketBytes, 0);  // read by the WAV reader alone
    const int opened = avformat_open_input(&format, url.c_str(), container, &options);
    av_dict_free(&options);
    if (opened < 0) return failure(OpenFailure::unsupported, libav::error_text(opened));  // libav freed it
    state->format.reset(format);
    if (std::all_of(format->streams, format->streams + format->nb_streams, [](const AVStream* stream) {
            return stream->codecpar->codec_type != AVMEDIA_TYPE_AUDIO || is_pcm(stream->codecpar->codec_id);
        }))
        format->probesize = std::min(format->probesize, kPcmProbeBytes);
    if (const int error = avformat_find_stream_info(format, nullptr); error < 0)
        return failure(OpenFailure::unsupported, libav::error_text(error));

    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVCodecParameters& parameters = *format->streams[i]->codecpar;
        if (state->stream_index < 0 && parameters.codec_type == AVMEDIA_TYPE_AUDIO &&
            parameters.codec_id != AV_CODEC_ID_NONE) {
            state->stream_index = static_cast<int>(i);
        } else {
            format->streams[i]->discard = AVDISCARD_ALL;
        }
    }
    if (state->stream_index < 0) return failure(OpenFailure::no_audio_track, "no audio track");

    const AVStream& stream = *format->streams[state->stream_index];
    const AVCodecParameters& parameters = *stream.codecpar;
    const AVCodec* codec = avcodec_find_decoder(parameters.codec_id);
    if (codec == nullptr)
        return failure(OpenFailure::no_decoder,
                       fmt::format("no decoder for {}", avcodec_get_name(parameters.codec_id)));
    state->codec.reset(avcodec_alloc_context3(codec));
    state->packet.reset(av_packet_alloc());
    state->frame.reset(av_frame_alloc());
    if (!state->codec || !state->packet || !state->frame)
        return failure(OpenFailure::no_decoder, libav::error_text(AVERROR(ENOMEM)));
    if (const int error = avcodec_parameters_to_context(state->codec.get(), &parameters); error < 0)
        return failure(OpenFailure::no_decoder, libav::error_text(error));
    state->codec->pkt_timebase = stream.time_base;
    state->codec->thread_count = 1;  // one decoder per thread already; keeps memory and order simple
    if (const int error = avcodec_open2(state->codec.get(), codec, nullptr); error < 0)
        return failure(OpenFailure::no_decoder, libav::error_text(error));

    state->time_base = stream.time_base;
    StreamInfo& info = state->info;
    info.sample_rate = parameters.sample_rate > 0 ? static_cast<std::uint32_t>(parameters.sample_rate) : 0;
    info.channels =
        parameters.ch_layout.nb_channels > 0 ? static_cast<std::uint32_t>(parameters.ch_layout.nb_channels) : 0;
    info.frame_count = stated_frames(*format, stream, state->frame_rate());
    info.container = container->name;
    info.codec = codec->name;
    return Decoder(std::move(state));
}

}  // namespace vantor::audio_file
