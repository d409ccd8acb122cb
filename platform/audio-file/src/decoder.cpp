/*
 * Turns the packets of the chosen track into interleaved samples, or only adds up their durations
 * when the length is wanted. Playback and seeking share one path: a packet is read and sent to the
 * decoder, then the decoder is emptied into a vector. A seek runs that path into a holding buffer,
 * which the next read hands out before it touches the container again. The flags for draining and
 * ended carry the end of the track across calls, and moving the container must be followed by a
 * decoder restart that clears them.
 */
#include <algorithm>
#include <limits>

#include "decoder_state.hpp"
#include "interleave.hpp"

extern "C" {
#include <libavutil/mathematics.h>
}

namespace vantor::audio_file {
namespace {

Step error_step(StepKind kind, int code) {
    return Step{kind, 0, 0, libav::error_text(code)};
}

// Takes every frame the decoder has ready and appends it; honours the trim of a pending seek.
Step receive_frames(DecoderState& state, std::vector<float>& out) {
    Step step{StepKind::audio, 0, 0, {}};
    for (;;) {
        const int received = avcodec_receive_frame(state.codec.get(), state.frame.get());
        // The decoder wants another packet. With no frame taken yet this is still an audio step,
        // with zero channels and nothing appended.
        if (received == AVERROR(EAGAIN)) return step;
        if (received == AVERROR_EOF) {
            state.ended = true;
            // Frames that came out in this same call are reported as audio first; the ended flag
            // makes the following call answer the end.
            return step.channels != 0 ? step : Step{StepKind::end_of_stream, 0, 0, {}};
        }
        // The frames already taken count more than a broken remainder of the same packet (a
        // cut file's last odd byte, say): they are handed out, the remainder is dropped.
        if (received < 0 && step.channels != 0) return step;
        if (received < 0)
            return error_step(received == AVERROR_INVALIDDATA ? StepKind::malformed_data : StepKind::decode_error,
                              received);

        const AVFrame& frame = *state.frame;
        const int rate = state.frame_rate();
        // A timestamp overrides the running count: 1920 in a time base of 1/90000 at 48000 Hz
        // gives frame 1024. Without one, the position carries on from the end of the previous
        // frame.
        if (frame.best_effort_timestamp != AV_NOPTS_VALUE && rate > 0)
            state.position = av_rescale_q(frame.best_effort_timestamp, state.time_base, AVRational{1, rate});
        std::int64_t first = 0;
        if (state.trim_before >= 0)
            first = std::clamp<std::int64_t>(state.trim_before - state.position, 0, frame.nb_samples);
        // The trim stays armed while whole frames fall before the target, and is dropped at the
        // first frame that keeps a sample, so later audio is left uncut.
        if (first < frame.nb_samples) state.trim_before = -1;
        if (!append_interleaved(frame, static_cast<std::size_t>(first), out)) {
            av_frame_unref(state.frame.get());
            return Step{StepKind::decode_error, 0, 0, "decoded frame holds no audio samples"};
        }
        state.position += frame.nb_samples;
        // At least 1, because a nonzero channel count also marks that this call has taken a frame.
        step.channels = static_cast<std::uint32_t>(std::max(frame.ch_layout.nb_channels, 1));
        step.sample_rate = static_cast<std::uint32_t>(std::max(frame.sample_rate, 0));
        av_frame_unref(state.frame.get());
    }
}

Step decode_next(DecoderState& state, std::vector<float>& out) {
    if (state.ended) return Step{StepKind::end_of_stream, 0, 0, {}};
    // After the end was signalled the decoder takes no more packets, so it is only emptied.
    if (state.draining) return receive_frames(state, out);
    for (;;) {
        const int read = av_read_frame(state.format.get(), state.packet.get());
        // A damaged tail may answer with an error instead of the end: once the bytes are used up
        // it is the end all the same, so a broken file cannot make a caller go round forever.
        if (read == AVERROR_EOF || (read < 0 && avio_feof(state.format->pb) != 0)) {
            state.draining = true;
            // The null packet tells the decoder that no more input comes, so that it gives up the
            // frames it still holds.
            avcodec_send_packet(state.codec.get(), nullptr);
            return receive_frames(state, out);
        }
        if (read < 0) return error_step(StepKind::read_error, read);
        if (state.packet->stream_index != state.stream_index) {
            av_packet_unref(state.packet.get());
            continue;
        }
        const int sent = avcodec_send_packet(state.codec.get(), state.packet.get());
        // The decoder keeps its own reference to the data, so the packet is released at once, on
        // failure too, and can be reused.
        av_packet_unref(state.packet.get());
        if (sent < 0 && sent != AVERROR(EAGAIN))
            return error_step(sent == AVERROR_INVALIDDATA ? StepKind::malformed_data : StepKind::decode_error, sent);
        return receive_frames(state, out);
    }
}

// Run after the container has moved. The flush lets the decoder accept packets again after a
// drain, and held samples are discarded because they belong to the old place. Position and trim
// are left to the caller.
void restart_decoder(DecoderState& state) {
    avcodec_flush_buffers(state.codec.get());
    state.draining = false;
    state.ended = false;
    state.pending.clear();
}

}  // namespace

Decoder::Decoder(std::unique_ptr<DecoderState> state) : state_(std::move(state)) {}
Decoder::Decoder(Decoder&&) noexcept = default;
Decoder& Decoder::operator=(Decoder&&) noexcept = default;
Decoder::~Decoder() = default;

const StreamInfo& Decoder::info() const noexcept {
    return state_->info;
}

Step Decoder::next(std::vector<float>& out) {
    DecoderState& state = *state_;
    // Samples held back by a seek come before anything the decoder gives next, so they go out
    // first, as a step of their own.
    if (!state.pending.empty()) {
        out.insert(out.end(), state.pending.begin(), state.pending.end());
        state.pending.clear();
        return Step{StepKind::audio, state.pending_channels, state.pending_rate, {}};
    }
    return decode_next(state, out);
}

void Decoder::reset() {
    avcodec_flush_buffers(state_->codec.get());
    state_->draining = false;
}

Result<std::uint64_t> Decoder::seek(std::uint64_t frame) {
    DecoderState& state = *state_;
    const int rate = state.frame_rate();
    if (rate <= 0) return fail("seek failed: the track states no sample rate");
    // The cap keeps a huge unsigned frame number from turning negative in the signed type.
    const auto target = static_cast<std::int64_t>(std::min<std::uint64_t>(frame, std::uint64_t{1} << 62));
    const std::int64_t timestamp = av_rescale_q(target, AVRational{1, rate}, state.time_base);
    // The target is also the upper limit, so the container lands at or before it; the surplus is
    // decoded and trimmed.
    int sought = avformat_seek_file(state.format.get(), state.stream_index, std::numeric_limits<std::int64_t>::min(),
                                    timestamp, timestamp, 0);
    if (sought < 0) sought = av_seek_frame(state.format.get(), state.stream_index, timestamp, AVSEEK_FLAG_BACKWARD);
    if (sought < 0) return fail("seek failed: {}", libav::error_text(sought));
    restart_decoder(state);
    state.position = 0;
    state.trim_before = target;

    // Decode up to the first sample at or after the target, so that the answer is where the next
    // samples really start. Bounded: a run of errors gives up and reports where the reader is.
    for (int problems = 0; problems <= 50;) {
        const Step step = decode_next(state, state.pending);
        if (step.kind == StepKind::end_of_stream) break;
        if (step.kind != StepKind::audio) {
            ++problems;
            continue;
        }
        if (!state.pending.empty()) {
            state.pending_channels = step.channels;
            state.pending_rate = step.sample_rate;
            const auto frames = static_cast<std::int64_t>(state.pending.size() / step.channels);
            // The position is already past the held samples. For target 1000 and a frame of 1152
            // samples starting at 576, 424 are trimmed and 728 held; 1728 − 728 gives 1000.
            return static_cast<std::uint64_t>(state.position - frames);
        }
    }
    // Nothing was found to hold, so the trim is lifted. If the last frame ended at 48000, a seek
    // to 60000 returns 48000.
    state.trim_before = -1;
    return static_cast<std::uint64_t>(std::max<std::int64_t>(state.position, 0));
}

Scan Decoder::scan_frames(const std::atomic<bool>& cancel) {
    DecoderState& state = *state_;
    const int rate = state.frame_rate();
    Scan scan;
    for (;;) {
        if (cancel.load()) {
            scan.cancelled = true;
            return scan;
        }
        const int read = av_read_frame(state.format.get(), state.packet.get());
        // An error ends the count just as the end does, and the rewind below is still tried.
        if (read < 0) {
            if (read != AVERROR_EOF) scan.read_error = libav::error_text(read);
            break;
        }
        if (state.packet->stream_index == state.stream_index && state.packet->duration > 0 && rate > 0) {
            const auto frames =
                static_cast<std::uint64_t>(av_rescale_q(state.packet->duration, state.time_base, AVRational{1, rate}));
            // The room left is compared before adding, since an unsigned sum would wrap to a small
            // count.
            scan.frames = frames > std::numeric_limits<std::uint64_t>::max() - scan.frames
                              ? std::numeric_limits<std::uint64_t>::max()
                              : scan.frames + frames;
        }
        av_packet_unref(state.packet.get());
    }
    if (const int error = avformat_seek_file(state.format.get(), state.stream_index,
                                             std::numeric_limits<std::int64_t>::min(), 0, 0, 0);
        error < 0) {
        scan.rewind_error = fmt::format("seek to the start failed: {}", libav::error_text(error));
        return scan;
    }
    // Reached only when the rewind worked: the decoder then starts afresh with the first packet,
    // and samples held from an earlier seek are gone.
    restart_decoder(state);
    state.position = 0;
    return scan;
}

}  // namespace vantor::audio_file
