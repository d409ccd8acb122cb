// ASIO's place: a JACK client. The server's ports, grouped by their client (the physical
// "system" first, then other programs'), are the devices; one process callback captures and
// renders on the server's clock.

#include "jack/backend.hpp"

#include "jack/client.hpp"
#include "jack/stream.hpp"

namespace vantor::audio_device::jack {
namespace {

// Holds no state: each query opens its own short-lived client, reads the server and closes the
// client on return, so an answer is a snapshot that may be out of date at once. The open methods
// turn device names into port names with `resolve` and leave the rest to `open_stream`, which
// opens a second client that lives as long as the stream.
class JackBackend final : public Backend {
public:
    [[nodiscard]] Api api() const noexcept override { return Api::asio; }
    [[nodiscard]] std::string_view served_by() const noexcept override { return "JACK"; }

    Result<std::vector<DeviceInfo>> list_devices() override {
        // The name starts with `kOwnClientPrefix`, which keeps this client out of the groups it
        // lists.
        auto client = open_client("Vantor Studio device list");
        if (!client) return tl::unexpected(client.error());
        // All clients of a JACK server run at its one rate, so that is the only rate offered for
        // each device.
        const std::uint32_t rate = jack_get_sample_rate(client->get());
        std::vector<DeviceInfo> devices;
        // Inputs are listed before outputs, and a group with ports both ways appears in both
        // passes. "system" with two captures and two playbacks gives two entries that share the id
        // "jack:system" and differ in direction.
        for (Direction direction : {Direction::input, Direction::output}) {
            for (const PortGroup& g : port_groups(client->get())) {
                const auto& ports = direction == Direction::input ? g.captures : g.playbacks;
                if (ports.empty()) continue;
                devices.push_back({g.device,
                                   "jack:" + g.device,
                                   direction,
                                   static_cast<std::uint16_t>(ports.size()),
                                   {rate},
                                   rate,
                                   false,
                                   false,
                                   false});
            }
        }
        return devices;
    }

    /// Like an ASIO driver, JACK names no default device.
    Result<DefaultNames> default_device_names() override { return DefaultNames{}; }

    Result<std::optional<DeviceConfig>> default_config(std::string_view name, Direction direction) override {
        auto client = open_client("Vantor Studio device list");
        if (!client) return tl::unexpected(client.error());
        const auto groups = port_groups(client->get());
        const PortGroup* g = find_group(groups, name, direction);
        // `find_group` takes an empty name as the first group that fits, but here it asks about no
        // device in particular and gets an empty result. An unknown name gets the same; only a
        // server that cannot be reached is an error.
        if (g == nullptr || name.empty()) return std::optional<DeviceConfig>{};
        // The server sets one period for all its clients, so the range has equal ends: at 256
        // frames it is 256 to 256, and 256 is preferred.
        const std::uint32_t period = jack_get_buffer_size(client->get());
        const auto& ports = direction == Direction::input ? g->captures : g->playbacks;
        return DeviceConfig{g->device, jack_get_sample_rate(client->get()), static_cast<std::uint16_t>(ports.size()),
                            BufferRange{period, period}, period};
    }

    /// The port's latency as the server reports it, else one period.
    std::optional<float> latency_ms(std::string_view name, Direction direction) override {
        auto client = open_client("Vantor Studio device list");
        if (!client) return std::nullopt;
        const auto groups = port_groups(client->get());
        const PortGroup* g = find_group(groups, name, direction);
        if (g == nullptr || name.empty()) return std::nullopt;
        const auto& ports = direction == Direction::input ? g->captures : g->playbacks;
        jack_latency_range_t range{0, 0};
        // Only the first port is asked. It exists in the list, since `find_group` returns groups
        // with ports that way, but it may have gone from the server since; the range then stays 0
        // and the period is used below.
        if (jack_port_t* port = jack_port_by_name(client->get(), ports.front().c_str())) {
            jack_port_get_latency_range(port, direction == Direction::input ? JackCaptureLatency : JackPlaybackLatency,
                                        &range);
        }
        // 512 frames at 48000 Hz give 512 * 1000 / 48000, about 10.7 ms.
        const double frames = range.max > 0 ? range.max : jack_get_buffer_size(client->get());
        return static_cast<float>(frames * 1000.0 / jack_get_sample_rate(client->get()));
    }

    // The stream's callback has both an input and an output side, so the lambda drops the output
    // pointer. With no playbacks in the request no output ports are registered.
    Result<Stream> open_input(const StreamConfig& config, InputCallback data, ErrorCallback error) override {
        auto ports = resolve(config.device, std::nullopt, config.sample_rate);
        if (!ports) return tl::unexpected(ports.error());
        ports->client_name = config.client_name;
        ports->on_route = config.on_route;
        return open_stream(
            *ports, [data = std::move(data)](const float* in, float*, std::size_t n) { data(in, n); },
            std::move(error));
    }

    // The mirror of `open_input`: only playbacks are resolved, and the input pointer, which would
    // hold silence, is dropped.
    Result<Stream> open_output(const StreamConfig& config, OutputCallback data, ErrorCallback error) override {
        auto ports = resolve(std::nullopt, config.device, config.sample_rate);
        if (!ports) return tl::unexpected(ports.error());
        ports->client_name = config.client_name;
        ports->on_route = config.on_route;
        return open_stream(
            *ports, [data = std::move(data)](const float*, float* out, std::size_t n) { data(out, n); },
            std::move(error));
    }

    Result<Stream> open_duplex(const DuplexConfig& config, DuplexCallback data, ErrorCallback error) override {
        // False only if the input is waited for and no output is named. An empty output name
        // otherwise means the first device with playbacks.
        const bool feeds = !config.input_waits || !config.output_device.empty();
        auto ports = resolve(config.input_waits ? std::nullopt : std::optional(config.input_device),
                             feeds ? std::optional(config.output_device) : std::nullopt, config.sample_rate);
        if (!ports) return tl::unexpected(ports.error());
        // The waited device was not resolved, so its absence does not fail the open. Its name
        // alone makes the stream register input ports, and `tend` connects them once the device
        // appears.
        if (config.input_waits) ports->capture_device = config.input_device;
        ports->on_route = config.on_route;
        return open_stream(*ports, std::move(data), std::move(error));
    }

private:
    /// The ports of the named devices (an empty name: the first with ports that way); a side
    /// that is absent gets no ports.
    static Result<StreamRequest> resolve(const std::optional<std::string>& input,
                                         const std::optional<std::string>& output, std::uint32_t rate) {
        // This client closes on return. The request carries port names and no port handles, which
        // would belong to this client, so the stream's own client can use it.
        auto client = open_client("Vantor Studio device list");
        if (!client) return tl::unexpected(client.error());
        const auto groups = port_groups(client->get());
        // The rate is only passed on here; `open_stream` compares it with the server's.
        StreamRequest request{{}, {}, rate};
        if (input) {
            const PortGroup* g = find_group(groups, *input, Direction::input);
            if (g == nullptr) return fail("No JACK capture ports named \"{}\"", *input);
            request.captures = g->captures;
        }
        if (output) {
            const PortGroup* g = find_group(groups, *output, Direction::output);
            if (g == nullptr) return fail("No JACK playback ports named \"{}\"", *output);
            request.playbacks = g->playbacks;
        }
        return request;
    }
};

}  // namespace

std::unique_ptr<Backend> make_backend() {
    return std::make_unique<JackBackend>();
}

}  // namespace vantor::audio_device::jack
