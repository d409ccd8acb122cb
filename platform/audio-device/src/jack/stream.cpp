/*
 * Runs one JACK client as a stereo stream. `open_stream` checks the rate and registers ports and
 * callbacks; `start` then activates the client, connects the ports and starts a watcher thread. On
 * JACK's thread `process` interleaves the input, calls the data callback and splits its output
 * over the ports. The watcher runs `tend` to restore connections, woken by `changed` or by the
 * time limit, and `pause` and `close` join it before they touch the client. Once the server has
 * gone, `dead_` keeps the methods from using it again.
 */
#include "jack/stream.hpp"

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "vantor/base/realtime.hpp"

namespace vantor::audio_device::jack {
namespace {

/// The largest period a JACK server runs; buffers are sized for it once, at open.
constexpr std::uint32_t kMaxFrames = 8192;
// The first index is the side, 0 for input and 1 for output; the second is the channel.
constexpr const char* kPortNames[2][2] = {{"in_left", "in_right"}, {"out_left", "out_right"}};
/// How often the connections are looked at without word from the server.
constexpr std::chrono::milliseconds kLookAgain{500};

class JackStream final : public StreamImpl {
public:
    // Both buffers get 8192 * 2 = 16384 samples here, so `process` need not allocate. `in_` starts
    // as zeros and stays so without input ports, which gives the callback silence.
    JackStream(Client client, const StreamRequest& request, DuplexCallback data, ErrorCallback error)
        : client_(std::move(client)),
          request_(request),
          data_(std::move(data)),
          error_(std::move(error)),
          in_(kMaxFrames * 2, 0.0f),
          out_(kMaxFrames * 2, 0.0f) {}
    ~JackStream() override { close(); }
    JackStream(const JackStream&) = delete;
    JackStream& operator=(const JackStream&) = delete;

    Status register_ports();
    Status start() override;
    Status pause() override;
    void close() noexcept override;
    [[nodiscard]] std::uint32_t sample_rate() const noexcept override { return request_.rate; }
    [[nodiscard]] std::uint32_t buffer_frames() const noexcept override {
        return client_ ? jack_get_buffer_size(client_.get()) : 0;
    }

private:
    static int process(jack_nframes_t frames, void* self) noexcept;
    static void shutdown(jack_status_t, const char* reason, void* self) noexcept;
    /// The server's word that a client, a port or a connection came or went.
    static void changed(void* self) noexcept;
    /// Connects each port of ours to its counterpart that is there; says what changed.
    void tend();
    void watch();
    void stop_watching();

    Client client_;
    StreamRequest request_;  ///< `tend` fills in the captures of a device waited for
    DuplexCallback data_;
    ErrorCallback error_;
    std::array<jack_port_t*, 2> inputs_{}, outputs_{};
    std::vector<float> in_, out_;
    // Set by `shutdown` and never cleared: a stream that lost its server cannot be started again,
    // a new one must be opened.
    std::atomic<bool> dead_{false};
    // Not atomic and under no lock: `start`, `pause` and `close` must not run at the same time.
    bool active_ = false;

    std::mutex watch_mutex_;
    std::condition_variable watch_wake_;
    // Shared with JACK's threads and guarded by `watch_mutex_`, so a change that comes just before
    // the wait is not lost.
    bool watch_stop_ = false, watch_changed_ = false;
    std::thread watcher_;
    std::array<bool, 2> present_{true, true};  ///< input, output side; watcher thread only
};

Status JackStream::register_ports() {
    for (std::size_t c = 0; c < 2; ++c) {
        // A device waited for has no captures yet, but its input ports are made now, ready to be
        // connected when it appears.
        if (!request_.captures.empty() || request_.capture_device) {
            inputs_[c] =
                jack_port_register(client_.get(), kPortNames[0][c], JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
            if (inputs_[c] == nullptr) return fail("JACK refused the port {}", kPortNames[0][c]);
        }
        if (!request_.playbacks.empty()) {
            outputs_[c] =
                jack_port_register(client_.get(), kPortNames[1][c], JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
            if (outputs_[c] == nullptr) return fail("JACK refused the port {}", kPortNames[1][c]);
        }
    }
    // JACK takes callbacks only while the client is inactive, so they are set here, before
    // `start`.
    jack_set_process_callback(client_.get(), &JackStream::process, this);
    jack_on_info_shutdown(client_.get(), &JackStream::shutdown, this);
    jack_set_client_registration_callback(client_.get(), [](const char*, int, void* self) { changed(self); }, this);
    jack_set_port_registration_callback(client_.get(), [](jack_port_id_t, int, void* self) { changed(self); }, this);
    jack_set_port_connect_callback(
        client_.get(), [](jack_port_id_t, jack_port_id_t, int, void* self) { changed(self); }, this);
    return ok();
}

Status JackStream::start() {
    if (dead_.load()) return fail("The JACK server has shut down");
    if (active_) return ok();
    // Must come before `tend`: JACK connects the ports of active clients only.
    if (jack_activate(client_.get()) != 0) return fail("The JACK client cannot be activated");
    active_ = true;
    // The state `tend` compares with. A known device starts as present, so only its absence is
    // reported; one waited for starts as absent, so its arrival is.
    present_ = {!request_.captures.empty(), true};
    tend();
    watch_stop_ = false;
    watcher_ = std::thread([this] { watch(); });
    return ok();
}

void JackStream::tend() {
    // Filled in once. An empty name takes the first device with captures, and the names are kept
    // if it leaves, so the same device is reconnected on its return.
    if (request_.captures.empty() && request_.capture_device) {
        const auto groups = port_groups(client_.get());
        if (const PortGroup* g = find_group(groups, *request_.capture_device, Direction::input)) {
            request_.capture_device = g->device;
            request_.captures = g->captures;
        }
    }
    const std::array<const std::vector<std::string>*, 2> wanted{&request_.captures, &request_.playbacks};
    for (std::size_t side = 0; side < 2; ++side) {
        const auto& ports = *wanted[side];
        if (ports.empty()) continue;
        bool present = true;
        // A mono capture feeds both channels; a mono playback takes both.
        for (std::size_t c = 0; c < 2; ++c) {
            // With one port, channel 1 gets min(1, 0) = 0, the same port; with eight, only the
            // first two are used.
            const std::string& theirs = ports[std::min(c, ports.size() - 1)];
            jack_port_t* ours = side == 0 ? inputs_[c] : outputs_[c];
            if (jack_port_by_name(client_.get(), theirs.c_str()) == nullptr) {
                present = false;
                continue;
            }
            if (jack_port_connected_to(ours, theirs.c_str()) != 0) continue;
            // `jack_connect` wants the source first, so the order of the names depends on the
            // side.
            const int connected = side == 0 ? jack_connect(client_.get(), theirs.c_str(), jack_port_name(ours))
                                            : jack_connect(client_.get(), jack_port_name(ours), theirs.c_str());
            // EEXIST means that the connection was made since the check above, which is as good as
            // making it.
            if (connected != 0 && connected != EEXIST) present = false;
        }
        if (present == present_[side]) continue;
        present_[side] = present;
        // Runs on the watcher, or on the caller's thread during `start`. It must not call `pause`
        // or `close`, which join the watcher.
        if (request_.on_route) request_.on_route(side == 0 ? Direction::input : Direction::output, present);
    }
}

void JackStream::watch() {
    std::unique_lock lock(watch_mutex_);
    while (!watch_stop_) {
        watch_wake_.wait_for(lock, kLookAgain, [this] { return watch_stop_ || watch_changed_; });
        if (watch_stop_) break;
        // Cleared before `tend`, so a change that comes while it works causes another round.
        watch_changed_ = false;
        // `tend` talks to the server, and `changed` needs this mutex meanwhile; holding it would
        // block JACK's notifications.
        lock.unlock();
        if (!dead_.load()) tend();
        lock.lock();
    }
}

// Only sets a flag, since JACK's notification callbacks must not make requests of the server
// themselves.
void JackStream::changed(void* self) noexcept {
    auto* s = static_cast<JackStream*>(self);
    {
        std::lock_guard lock(s->watch_mutex_);
        s->watch_changed_ = true;
    }
    s->watch_wake_.notify_one();
}

void JackStream::stop_watching() {
    {
        std::lock_guard lock(watch_mutex_);
        watch_stop_ = true;
    }
    watch_wake_.notify_one();
    // A second call finds nothing to join, so `close` may follow `pause`.
    if (watcher_.joinable()) watcher_.join();
}

// Deactivating also drops the port connections; the next `start` makes them again through `tend`.
Status JackStream::pause() {
    stop_watching();
    if (!active_ || dead_.load()) return ok();
    active_ = false;
    if (jack_deactivate(client_.get()) != 0) return fail("The JACK client cannot be deactivated");
    return ok();
}

void JackStream::close() noexcept {
    stop_watching();
    // The destructor calls `close` again after an explicit one; the empty client ends it here.
    if (!client_) return;
    if (active_ && !dead_.load()) jack_deactivate(client_.get());
    client_.reset();
}

int JackStream::process(jack_nframes_t frames, void* self) noexcept {
    auto* s = static_cast<JackStream*>(self);
    const realtime::AudioThreadScope scope;  // JACK's own thread keeps the priority the server gave it
    std::array<float*, 2> out{};
    for (std::size_t c = 0; c < 2; ++c) {
        // Asked for in each cycle, as JACK's buffers are not fixed between cycles.
        if (s->outputs_[c] != nullptr) out[c] = static_cast<float*>(jack_port_get_buffer(s->outputs_[c], frames));
    }
    // A longer block would overrun `in_` and `out_`, so it is answered with silence. An absent
    // port is null and gets a count of 0.
    if (frames > kMaxFrames) {
        for (float* o : out) std::fill_n(o, o != nullptr ? frames : 0, 0.0f);
        return 0;
    }
    for (std::size_t c = 0; c < 2; ++c) {
        if (s->inputs_[c] == nullptr) continue;
        const auto* in = static_cast<const float*>(jack_port_get_buffer(s->inputs_[c], frames));
        // Interleaves: frame 3 of the right channel goes to index 2 * 3 + 1 = 7.
        for (jack_nframes_t i = 0; i < frames; ++i) s->in_[2 * i + c] = in[i];
    }
    // A callback that writes nothing then gives silence, not the last block again.
    std::fill_n(s->out_.data(), std::size_t{frames} * 2, 0.0f);
    s->data_(s->in_.data(), s->out_.data(), frames);
    for (std::size_t c = 0; c < 2; ++c) {
        if (out[c] == nullptr) continue;
        for (jack_nframes_t i = 0; i < frames; ++i) out[c][i] = s->out_[2 * i + c];
    }
    return 0;
}

void JackStream::shutdown(jack_status_t, const char* reason, void* self) noexcept {
    auto* s = static_cast<JackStream*>(self);
    // The exchange lets the first call through only, so the error is reported once.
    if (s->dead_.exchange(true)) return;
    if (s->error_)
        s->error_(fmt::format("The JACK server shut down: {}", reason != nullptr ? reason : "no reason given"));
}

}  // namespace

Result<Stream> open_stream(const StreamRequest& request, DuplexCallback data, ErrorCallback error) {
    auto client = open_client(request.client_name.empty() ? kOwnClientPrefix : request.client_name.c_str());
    if (!client) return tl::unexpected(client.error());
    const jack_nframes_t rate = jack_get_sample_rate(client->get());
    // A stream has the server's rate or none: nothing here resamples.
    if (rate != request.rate) return fail("The JACK server runs at {} Hz, not {} Hz", rate, request.rate);
    auto stream = std::make_unique<JackStream>(std::move(*client), request, std::move(data), std::move(error));
    // On failure the stream is destroyed on return, which closes its client.
    if (auto registered = stream->register_ports(); !registered) return tl::unexpected(registered.error());
    return Stream(std::move(stream));
}

}  // namespace vantor::audio_device::jack
