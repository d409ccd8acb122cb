#pragma once
/// Reads the first audio track of a local audio file as interleaved 32-bit float samples.
///
/// Containers: WAV, AIFF, Ogg, Matroska/WebM, MP4/M4A, CAF, and bare MP3, FLAC and ADTS streams;
/// codecs: PCM, ADPCM, ALAC, AAC, MP3, FLAC, Vorbis and whatever else the system's decoders know.
/// Only the named file is ever read: no network protocol, no playlist, no container that refers
/// to other files. One `Decoder` belongs to one thread at a time; separate decoders share nothing.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tl/expected.hpp>

#include "vantor/base/result.hpp"

namespace vantor::audio_file {

/// The stage at which opening failed, so that each caller can word its own message.
enum class OpenFailure {
    unreadable,      ///< the file cannot be opened or is no regular file
    unsupported,     ///< no allowed container recognises it, or its header is broken
    no_audio_track,  ///< no track with a known audio codec
    no_decoder,      ///< the codec is known but its decoder cannot be made
};

struct OpenError {
    OpenFailure failure;
    std::string message;  ///< the system's or the decoder's own text
};

struct StreamInfo {
    std::uint32_t sample_rate = 0;             ///< Hz; 0 when the track states none
    std::uint32_t channels = 0;                ///< 0 when the track states no channel set
    std::optional<std::uint64_t> frame_count;  ///< length in frames, when the container states it
    std::string container;                     ///< e.g. "wav", "mov,mp4,m4a,3gp,3g2,mj2"
    std::string codec;                         ///< e.g. "pcm_s16le", "aac"
};

/// What one `Decoder::next` did.
enum class StepKind {
    audio,           ///< frames were appended
    end_of_stream,   ///< nothing is left; calling again keeps answering this
    read_error,      ///< the container could not deliver a packet; the next call goes on after it
    malformed_data,  ///< a packet could not be decoded; the next call goes on after it
    decode_error,    ///< the decoder failed for another reason; going on is unlikely to help
};

struct Step {
    StepKind kind = StepKind::end_of_stream;
    std::uint32_t channels = 0;     ///< of the frames appended (audio only)
    std::uint32_t sample_rate = 0;  ///< of the frames appended (audio only)
    std::string error;              ///< the decoder's text for the three error kinds
};

/// What `Decoder::scan_frames` found.
struct Scan {
    std::uint64_t frames = 0;  ///< of the track's packets read, saturating
    bool cancelled = false;    ///< the flag was seen set: the count is partial, the reader is left where it is
    std::string read_error;    ///< the container's text when it failed before the end; the count is up to there
    std::string rewind_error;  ///< the reader could not go back to the start; reopen the file to decode
};

struct DecoderState;  // inside the implementation

class Decoder {
public:
    /// Opens, probes and prepares the decoder of the first audio track. Reads with a 64 KiB buffer.
    /// How much it reads depends on the file (a long run of empty chunks is read to its end), so
    /// a thread that may be asked to end passes `cancel`: once it is set, the open fails soon,
    /// and so does every later read of the decoder it made.
    [[nodiscard]] static tl::expected<Decoder, OpenError> open(const std::filesystem::path& path,
                                                               const std::atomic<bool>* cancel = nullptr);

    /// The first step of `open` alone: whether the file is a regular file whose first bytes
    /// carry the signature of an accepted container, and its name. Reads at most 1 MiB, so a
    /// caller that must answer at once can leave the rest of the open to another thread. A
    /// file that passes can still fail `open`.
    [[nodiscard]] static tl::expected<std::string, OpenError> identify(const std::filesystem::path& path);

    Decoder(Decoder&&) noexcept;
    Decoder& operator=(Decoder&&) noexcept;
    ~Decoder();

    [[nodiscard]] const StreamInfo& info() const noexcept;

    /// Decodes the next packet of the track and appends its frames, interleaved, to `out`. `out`
    /// keeps its capacity, so a reused vector stops allocating once it has held the largest packet.
    /// A packet may yield no frame (the decoder is still filling); that is an `audio` step too.
    Step next(std::vector<float>& out);

    /// Moves to source frame `frame` (clamped to the end). Returns the frame at which the next
    /// `next` starts: `frame` itself, unless the file ends before it or the container cannot place
    /// samples exactly. The decoder is reset as part of the seek.
    [[nodiscard]] Result<std::uint64_t> seek(std::uint64_t frame);

    /// Drops the decoder's running state (what it carries from one packet to the next).
    void reset();

    /// Measures the length in frames by reading every packet of the track without decoding, then
    /// returns to the start. For containers that do not state their length. `cancel` is looked at
    /// before each packet, so that a long file never holds up a thread that is asked to end.
    [[nodiscard]] Scan scan_frames(const std::atomic<bool>& cancel);

private:
    explicit Decoder(std::unique_ptr<DecoderState> state);

    std::unique_ptr<DecoderState> state_;
};

}  // namespace vantor::audio_file
