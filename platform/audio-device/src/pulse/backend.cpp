// The shared API on the sound server: PulseAudio, or PipeWire through its PulseAudio service.

#include "pulse/backend.hpp"

#include "pulse/listing.hpp"
#include "pulse/stream.hpp"

namespace vantor::audio_device::pulse {
namespace {

// Opens a connection for one query and drops it on return, so the result is a snapshot of that
// moment. A caller that needs several steps on one connection, as make_cable() does, calls list()
// itself.
Result<Listing> fresh_listing() {
    auto connection = Connection::open("Vantor Studio device list");
    if (!connection) return tl::unexpected(connection.error());
    return list(**connection);
}

// Keeps no state between calls: whatever depends on the devices is read from a new listing. Such a
// call therefore blocks while the server answers, with the connection's timeout bounding each
// wait.
class PulseBackend final : public Backend {
public:
    // The shared-mode value is given here too; served_by() tells which kind of server is behind
    // it.
    [[nodiscard]] Api api() const noexcept override { return Api::wasapi_shared; }
    [[nodiscard]] std::string_view served_by() const noexcept override { return "PulseAudio / PipeWire"; }

    Result<std::vector<DeviceInfo>> list_devices() override {
        auto listing = fresh_listing();
        if (!listing) return tl::unexpected(listing.error());
        std::vector<DeviceInfo> devices;
        for (Endpoint& e : listing->endpoints) devices.push_back(std::move(e.info));
        return devices;
    }

    Result<DefaultNames> default_device_names() override {
        auto listing = fresh_listing();
        if (!listing) return tl::unexpected(listing.error());
        return listing->defaults;
    }

    Result<std::optional<DeviceConfig>> default_config(std::string_view name, Direction direction) override {
        auto listing = fresh_listing();
        if (!listing) return tl::unexpected(listing.error());
        const Endpoint* e = find(*listing, name, direction);
        // A missing device is an answer, not an error: the Result holds an empty optional. The
        // error side is kept for a server that cannot be reached or listed.
        if (e == nullptr) return std::optional<DeviceConfig>{};
        // The server mixes and resamples, so it takes any period; it has no preferred one.
        return DeviceConfig{e->info.name, e->info.default_rate, e->info.max_channels, std::nullopt, 0};
    }

    std::optional<float> latency_ms(std::string_view name, Direction direction) override {
        auto listing = fresh_listing();
        if (!listing) return std::nullopt;
        const Endpoint* e = find(*listing, name, direction);
        // Zero stands for "none configured", so it becomes nullopt and not 0 ms; a failed listing
        // ends the same way. A configured 25000 us gives 25.0 ms.
        if (e == nullptr || e->latency_us == 0) return std::nullopt;
        return static_cast<float>(static_cast<double>(e->latency_us) / 1000.0);
    }

    Result<Stream> open_input(const StreamConfig& config, InputCallback data, ErrorCallback error) override {
        auto request = resolve(config, Direction::input);
        if (!request) return tl::unexpected(request.error());
        // The empty output callback is not called: the request's direction decides whether the
        // stream registers a read or a write handler.
        return open_stream(*request, std::move(data), {}, std::move(error));
    }

    Result<Stream> open_output(const StreamConfig& config, OutputCallback data, ErrorCallback error) override {
        auto request = resolve(config, Direction::output);
        if (!request) return tl::unexpected(request.error());
        return open_stream(*request, {}, std::move(data), std::move(error));
    }

    Result<Stream> open_duplex(const DuplexConfig&, DuplexCallback, ErrorCallback) override {
        return fail("The sound server offers no duplex stream: open an input and an output");
    }

    Result<bool> make_cable() override {
        auto connection = Connection::open("Vantor Studio cable");
        if (!connection) return tl::unexpected(connection.error());
        auto listing = list(**connection);
        if (!listing) return tl::unexpected(listing.error());
        // False tells that the output was there already, so a repeated call loads no second sink.
        if (find(*listing, kCableName, Direction::output) != nullptr) return false;
        if (auto loaded = load_null_sink(**connection, kCableSink, kCableName, 48000); !loaded) {
            return tl::unexpected(loaded.error());
        }
        // A loaded module does not yet prove that an output shows under the expected name, so the
        // devices are listed again before true is returned.
        listing = list(**connection);
        if (!listing) return tl::unexpected(listing.error());
        if (find(*listing, kCableName, Direction::output) == nullptr)
            return fail("The sound server made no output named \"{}\"", kCableName);
        return true;
    }

private:
    /// The named device, or the default; a stream opened on "the default" is pinned to the
    /// device that is the default now, so it fails rather than follow a later change.
    static Result<StreamRequest> resolve(const StreamConfig& config, Direction direction) {
        auto listing = fresh_listing();
        if (!listing) return tl::unexpected(listing.error());
        const auto& fallback = direction == Direction::input ? listing->defaults.input : listing->defaults.output;
        const char* kind = direction == Direction::input ? "input" : "output";
        if (config.device.empty() && !fallback) return fail("There is no default {} device", kind);
        // May refer into `listing`, which therefore has to live until the request is built.
        const std::string& name = config.device.empty() ? *fallback : config.device;
        // The direction is part of the key, since an input and an output may share one display
        // name.
        const Endpoint* e = find(*listing, name, direction);
        if (e == nullptr) return fail("No {} device named \"{}\"", kind, name);
        // The server's own name opens the device; the display name serves the messages. A
        // buffer_frames of 0 is passed on, and the stream then takes a hundredth of the rate:
        // 48000 / 100 = 480 frames.
        return StreamRequest{direction, e->pulse_name, e->info.name, config.sample_rate, config.buffer_frames};
    }
};

}  // namespace

std::unique_ptr<Backend> make_backend() {
    return std::make_unique<PulseBackend>();
}

}  // namespace vantor::audio_device::pulse
