#include "jack/stream.hpp"

#include <array>
#include <atomic>
#include <vector>

#include "vantor/base/realtime.hpp"

namespace vantor::audio_device::jack {
namespace {

/// The largest period a JACK server runs; buffers are sized for it once, at open.
constexpr std::uint32_t kMaxFrames = 8192;
constexpr const char* kPortNames[2][2] = {{"in_left", "in_right"}, {"out_left", "out_right"}};

class JackStream final : public StreamImpl {
public:
    JackStream(Client client, const StreamRequest& request, DuplexCallback data, ErrorCallback error)
        : client_(std::move(client)),
          request_(request),
          data_(std::move(data)),
          error_(std::move(error)),
          in_(kMaxFrames * 2, 0.0f),
          out_(kMaxFrames * 2, 0.0f) {}
    ~JackStream() override { close(); }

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

    Client client_;
    StreamRequest request_;
    DuplexCallback data_;
    ErrorCallback error_;
    std::array<jack_port_t*, 2> inputs_{}, outputs_{};
    std::vector<float> in_, out_;
    std::atomic<bool> dead_{false};
    bool active_ = false;
};

Status JackStream::register_ports() {
    for (std::size_t c = 0; c < 2; ++c) {
        if (!request_.captures.empty()) {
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
    jack_set_process_callback(client_.get(), &JackStream::process, this);
    jack_on_info_shutdown(client_.get(), &JackStream::shutdown, this);
    return ok();
}

Status JackStream::start() {
    if (dead_.load()) return fail("The JACK server has shut down");
    if (active_) return ok();
    if (jack_activate(client_.get()) != 0) return fail("The JACK client cannot be activated");
    active_ = true;
    // A mono capture feeds both channels; a mono playback takes both.
    for (std::size_t c = 0; c < 2; ++c) {
        if (!request_.captures.empty()) {
            const std::string& from = request_.captures[std::min(c, request_.captures.size() - 1)];
            jack_connect(client_.get(), from.c_str(), jack_port_name(inputs_[c]));
        }
        if (!request_.playbacks.empty()) {
            const std::string& to = request_.playbacks[std::min(c, request_.playbacks.size() - 1)];
            jack_connect(client_.get(), jack_port_name(outputs_[c]), to.c_str());
        }
    }
    return ok();
}

Status JackStream::pause() {
    if (!active_ || dead_.load()) return ok();
    active_ = false;
    if (jack_deactivate(client_.get()) != 0) return fail("The JACK client cannot be deactivated");
    return ok();
}

void JackStream::close() noexcept {
    if (!client_) return;
    if (active_ && !dead_.load()) jack_deactivate(client_.get());
    client_.reset();
}

int JackStream::process(jack_nframes_t frames, void* self) noexcept {
    auto* s = static_cast<JackStream*>(self);
    const realtime::AudioThreadScope scope;  // JACK's own thread keeps the priority the server gave it
    std::array<float*, 2> out{};
    for (std::size_t c = 0; c < 2; ++c) {
        if (s->outputs_[c] != nullptr) out[c] = static_cast<float*>(jack_port_get_buffer(s->outputs_[c], frames));
    }
    if (frames > kMaxFrames) {
        for (float* o : out) std::fill_n(o, o != nullptr ? frames : 0, 0.0f);
        return 0;
    }
    for (std::size_t c = 0; c < 2; ++c) {
        if (s->inputs_[c] == nullptr) continue;
        const auto* in = static_cast<const float*>(jack_port_get_buffer(s->inputs_[c], frames));
        for (jack_nframes_t i = 0; i < frames; ++i) s->in_[2 * i + c] = in[i];
    }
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
    if (s->dead_.exchange(true)) return;
    if (s->error_)
        s->error_(fmt::format("The JACK server shut down: {}", reason != nullptr ? reason : "no reason given"));
}

}  // namespace

Result<Stream> open_stream(const StreamRequest& request, DuplexCallback data, ErrorCallback error) {
    auto client = open_client("Vantor Studio");
    if (!client) return tl::unexpected(client.error());
    const jack_nframes_t rate = jack_get_sample_rate(client->get());
    if (rate != request.rate) return fail("The JACK server runs at {} Hz, not {} Hz", rate, request.rate);
    auto stream = std::make_unique<JackStream>(std::move(*client), request, std::move(data), std::move(error));
    if (auto registered = stream->register_ports(); !registered) return tl::unexpected(registered.error());
    return Stream(std::move(stream));
}

}  // namespace vantor::audio_device::jack
