#include "pulse/stream.hpp"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#include "audio_thread.hpp"

namespace vantor::audio_device::pulse {
namespace {

constexpr std::size_t kFrameBytes = 2 * sizeof(float);
constexpr std::uint32_t kTargetBlocks = 4;  ///< a playback's whole buffer, in callbacks

class PulseStream final : public StreamImpl {
public:
    PulseStream(std::unique_ptr<Connection> connection, const StreamRequest& request, InputCallback input,
                OutputCallback output, ErrorCallback error)
        : connection_(std::move(connection)),
          request_(request),
          frames_(request.frames != 0 ? request.frames : std::max<std::uint32_t>(request.rate / 100, 1)),
          input_(std::move(input)),
          output_(std::move(output)),
          error_(std::move(error)),
          block_(std::size_t{frames_} * 2, 0.0f) {}

    ~PulseStream() override { close(); }

    Status connect();
    Status start() override { return cork(false); }
    Status pause() override { return cork(true); }
    void close() noexcept override;
    [[nodiscard]] std::uint32_t sample_rate() const noexcept override { return request_.rate; }
    [[nodiscard]] std::uint32_t buffer_frames() const noexcept override { return frames_; }
    std::optional<double> latency_ms() override;
    [[nodiscard]] bool reports_latency() const noexcept override { return true; }

private:
    Status cork(bool paused);
    void report(const std::string& why);
    static void on_state(pa_stream* s, void* self);
    /// Ends a wait for one of the stream's operations.
    static void on_done(pa_stream*, int, void* self) {
        pa_threaded_mainloop_signal(static_cast<PulseStream*>(self)->connection_->loop(), 0);
    }
    static void on_sink_info(pa_context*, const pa_sink_info* info, int, void* self) {
        auto* stream = static_cast<PulseStream*>(self);
        if (info != nullptr && info->driver != nullptr) {
            stream->renders_ahead_ = std::strstr(info->driver, "module-null-sink") != nullptr;
        }
        pa_threaded_mainloop_signal(stream->connection_->loop(), 0);
    }
    static void on_write(pa_stream* s, std::size_t bytes, void* self);
    static void on_read(pa_stream* s, std::size_t bytes, void* self);

    std::unique_ptr<Connection> connection_;
    StreamRequest request_;
    std::uint32_t frames_;
    InputCallback input_;
    OutputCallback output_;
    ErrorCallback error_;
    std::vector<float> block_;  ///< one callback's frames; a capture collects into it
    std::size_t filled_ = 0;    ///< samples of `block_` captured so far
    pa_stream* stream_ = nullptr;
    bool opened_ = false;  ///< the rest under the loop's lock
    bool failed_ = false;
    bool moved_ = false;  ///< a block went to or came from the server: its latency means something
    /// A null sink hands a block to its monitor as soon as it takes it from the streams, ahead of
    /// the time it reports as its latency; what listens to the monitor never waits for that part.
    bool renders_ahead_ = false;
    std::string failure_;
};

Status PulseStream::connect() {
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, request_.rate, 2};
    pa_channel_map map;
    pa_channel_map_init_stereo(&map);
    const auto block_bytes = static_cast<std::uint32_t>(frames_ * kFrameBytes);
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    // The server keeps half of what the target leaves beyond two requests for the sink's own
    // buffer. Four blocks leave it one, so a callback that comes late by less than a block on a busy
    // machine is never heard; two would leave it none, and every late one a run of silence.
    attr.tlength = kTargetBlocks * block_bytes;
    attr.prebuf = static_cast<std::uint32_t>(-1);
    attr.minreq = block_bytes;
    attr.fragsize = block_bytes;
    const auto flags =
        static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED | PA_STREAM_DONT_MOVE | PA_STREAM_ADJUST_LATENCY);
    const bool is_input = request_.direction == Direction::input;

    Connection::Lock lock(*connection_);
    connection_->on_context_lost([this](const std::string& why) { report("the sound server went away: " + why); });
    stream_ = pa_stream_new(connection_->context(), is_input ? "Vantor Studio capture" : "Vantor Studio playback",
                            &spec, &map);
    if (stream_ == nullptr)
        return fail("Stream on \"{}\" cannot be made: {}", request_.display_name, connection_->last_error());
    pa_stream_set_state_callback(stream_, &PulseStream::on_state, this);
    const int connected =
        is_input ? (pa_stream_set_read_callback(stream_, &PulseStream::on_read, this),
                    pa_stream_connect_record(stream_, request_.pulse_device.c_str(), &attr, flags))
                 : (pa_stream_set_write_callback(stream_, &PulseStream::on_write, this),
                    pa_stream_connect_playback(stream_, request_.pulse_device.c_str(), &attr, flags, nullptr, nullptr));
    const bool ready = connected == 0 && connection_->wait_locked([&] {
        const pa_stream_state_t state = pa_stream_get_state(stream_);
        return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
    }) && pa_stream_get_state(stream_) == PA_STREAM_READY;
    if (!ready) {
        return fail("Stream on \"{}\" at {} Hz cannot be opened: {}", request_.display_name, request_.rate,
                    failed_ ? failure_ : connection_->last_error());
    }
    if (!is_input) {
        connection_->finish_locked(pa_context_get_sink_info_by_index(
            connection_->context(), pa_stream_get_device_index(stream_), &PulseStream::on_sink_info, this));
    }
    opened_ = true;
    return ok();
}

Status PulseStream::cork(bool paused) {
    if (!connection_) return fail("the stream is closed");
    Connection::Lock lock(*connection_);
    if (failed_) return fail_text(failure_);
    if (!connection_->finish_locked(pa_stream_cork(stream_, paused ? 1 : 0, &PulseStream::on_done, this))) {
        return fail("Stream on \"{}\" cannot be {}: {}", request_.display_name, paused ? "paused" : "started",
                    failed_ ? failure_ : connection_->last_error());
    }
    return ok();
}

std::optional<double> PulseStream::latency_ms() {
    if (!connection_) return std::nullopt;
    Connection::Lock lock(*connection_);
    // Before the first block the server reports the empty buffer of a stream that has not begun.
    if (failed_ || !opened_ || !moved_) return std::nullopt;
    if (!connection_->finish_locked(pa_stream_update_timing_info(stream_, &PulseStream::on_done, this)))
        return std::nullopt;
    pa_usec_t usec = 0;
    int negative = 0;
    if (pa_stream_get_latency(stream_, &usec, &negative) < 0) return std::nullopt;
    // The server's buffer and device, plus what a capture holds back until its block is full.
    double ms = (negative != 0 ? -1.0 : 1.0) * static_cast<double>(usec) / 1000.0;
    const pa_timing_info* timing = pa_stream_get_timing_info(stream_);
    if (request_.direction == Direction::input) {
        ms += 1000.0 * (static_cast<double>(filled_) / 2) / request_.rate;  // two samples a frame
    } else if (renders_ahead_ && timing != nullptr) {
        ms -= static_cast<double>(timing->sink_usec) / 1000.0;
    } else if (timing != nullptr && timing->sink_usec == 0 && timing->source_usec == 0) {
        // A server that reports no latency of its devices (PipeWire's PulseAudio service) still
        // takes what is written a period at a time into the device's next cycle.
        if (const pa_buffer_attr* attr = pa_stream_get_buffer_attr(stream_)) {
            ms += 1000.0 * (static_cast<double>(attr->minreq) / static_cast<double>(kFrameBytes)) / request_.rate;
        }
    }
    return ms;
}

void PulseStream::close() noexcept {
    if (!connection_) return;
    {
        Connection::Lock lock(*connection_);
        failed_ = true;  // no report from here on
        opened_ = false;
        if (stream_ != nullptr) {
            pa_stream_set_state_callback(stream_, nullptr, nullptr);
            pa_stream_set_write_callback(stream_, nullptr, nullptr);
            pa_stream_set_read_callback(stream_, nullptr, nullptr);
            pa_stream_disconnect(stream_);
            pa_stream_unref(stream_);
            stream_ = nullptr;
        }
    }
    connection_.reset();
}

void PulseStream::report(const std::string& why) {
    if (failed_) return;
    failed_ = true;
    failure_ = fmt::format("Stream on \"{}\" failed: {}", request_.display_name, why);
    if (opened_ && error_) error_(failure_);
}

void PulseStream::on_state(pa_stream* s, void* self) {
    auto* stream = static_cast<PulseStream*>(self);
    pa_threaded_mainloop_signal(stream->connection_->loop(), 0);
    const pa_stream_state_t state = pa_stream_get_state(s);
    if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) {
        stream->report(pa_strerror(pa_context_errno(pa_stream_get_context(s))));
    }
}

void PulseStream::on_write(pa_stream* s, std::size_t bytes, void* self) {
    auto* stream = static_cast<PulseStream*>(self);
    if (stream->failed_) return;
    const std::size_t block_bytes = stream->block_.size() * sizeof(float);
    do {
        enter_callback([&] { stream->output_(stream->block_.data(), stream->frames_); });
        if (pa_stream_write(s, stream->block_.data(), block_bytes, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
        stream->moved_ = true;
        bytes = bytes > block_bytes ? bytes - block_bytes : 0;
    } while (bytes >= block_bytes);
}

void PulseStream::on_read(pa_stream* s, std::size_t, void* self) {
    auto* stream = static_cast<PulseStream*>(self);
    while (!stream->failed_ && pa_stream_readable_size(s) > 0) {
        const void* data = nullptr;
        std::size_t bytes = 0;
        if (pa_stream_peek(s, &data, &bytes) < 0 || bytes == 0) return;
        const auto* samples = static_cast<const float*>(data);  // nullptr: a hole, heard as silence
        for (std::size_t i = 0, n = bytes / sizeof(float); i < n;) {
            const std::size_t take = std::min(n - i, stream->block_.size() - stream->filled_);
            float* to = stream->block_.data() + stream->filled_;
            if (samples != nullptr) {
                std::memcpy(to, samples + i, take * sizeof(float));
            } else {
                std::fill_n(to, take, 0.0f);
            }
            stream->filled_ += take;
            i += take;
            if (stream->filled_ == stream->block_.size()) {
                enter_callback([&] { stream->input_(stream->block_.data(), stream->frames_); });
                stream->filled_ = 0;
                stream->moved_ = true;
            }
        }
        pa_stream_drop(s);
    }
}

}  // namespace

Result<Stream> open_stream(const StreamRequest& request, InputCallback input, OutputCallback output,
                           ErrorCallback error) {
    if (request.rate == 0 || request.rate > PA_RATE_MAX)
        return fail("A sample rate of {} Hz cannot be opened", request.rate);
    auto connection = Connection::open("Vantor Studio");
    if (!connection) return tl::unexpected(connection.error());
    auto stream = std::make_unique<PulseStream>(std::move(*connection), request, std::move(input), std::move(output),
                                                std::move(error));
    if (auto connected = stream->connect(); !connected) return tl::unexpected(connected.error());
    return Stream(std::move(stream));
}

}  // namespace vantor::audio_device::pulse
