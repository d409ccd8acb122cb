// The exclusive API's place: ALSA devices opened directly, without a sound server between.

#include "alsa/backend.hpp"

#include "alsa/pcm.hpp"
#include "alsa/stream.hpp"

namespace vantor::audio_device::alsa {
namespace {

// Serves ALSA devices through the Backend interface and keeps no state: each lookup calls
// list_pcms again, so a device's shown name is the key between calls. Listing hands out DeviceInfo
// without the PCM name, and an open finds the Entry again through that shown name and passes it to
// open_stream.
class AlsaBackend final : public Backend {
public:
    [[nodiscard]] Api api() const noexcept override { return Api::wasapi_exclusive; }
    [[nodiscard]] std::string_view served_by() const noexcept override { return "ALSA"; }

    Result<std::vector<DeviceInfo>> list_devices() override {
        std::vector<DeviceInfo> devices;
        for (Entry& e : list_pcms()) devices.push_back(std::move(e.info));
        return devices;
    }

    // An empty name makes find return the entry marked as default. A direction without entries
    // leaves its name unset, which is no error.
    Result<DefaultNames> default_device_names() override {
        DefaultNames names;
        const auto entries = list_pcms();
        if (const Entry* e = find(entries, "", Direction::input)) names.input = e->info.name;
        if (const Entry* e = find(entries, "", Direction::output)) names.output = e->info.name;
        return names;
    }

    // An empty name is turned away before find, which would otherwise answer with the default
    // device. An unknown device gives a successful result holding an empty optional, so callers
    // must check both layers.
    Result<std::optional<DeviceConfig>> default_config(std::string_view name, Direction direction) override {
        const auto entries = list_pcms();
        const Entry* e = name.empty() ? nullptr : find(entries, name, direction);
        if (e == nullptr) return std::optional<DeviceConfig>{};
        return DeviceConfig{e->info.name, e->info.default_rate, e->info.max_channels, std::nullopt, 0};
    }

    /// Known only once a stream runs: a device opened directly has no latency of its own.
    std::optional<float> latency_ms(std::string_view, Direction) override { return std::nullopt; }

    // The entry points into the local list, which therefore has to live until open_stream returns.
    // The empty output callback matches the capture direction of the entry.
    Result<Stream> open_input(const StreamConfig& config, InputCallback data, ErrorCallback error) override {
        const auto entries = list_pcms();
        const Entry* e = find(entries, config.device, Direction::input);
        if (e == nullptr) return missing(config.device, "input");
        return open_stream(*e, config, std::move(data), {}, std::move(error));
    }

    Result<Stream> open_output(const StreamConfig& config, OutputCallback data, ErrorCallback error) override {
        const auto entries = list_pcms();
        const Entry* e = find(entries, config.device, Direction::output);
        if (e == nullptr) return missing(config.device, "output");
        return open_stream(*e, config, {}, std::move(data), std::move(error));
    }

    Result<Stream> open_duplex(const DuplexConfig&, DuplexCallback, ErrorCallback) override {
        return fail("ALSA devices offer no duplex stream here: open an input and an output");
    }

private:
    // An empty name means the default was asked for, so it gets a message of its own rather than
    // one quoting an empty name.
    static tl::unexpected<Error> missing(const std::string& name, const char* kind) {
        if (name.empty()) return fail("There is no default {} device", kind);
        return fail("No {} device named \"{}\"", kind, name);
    }
};

}  // namespace

std::unique_ptr<Backend> make_backend() {
    return std::make_unique<AlsaBackend>();
}

}  // namespace vantor::audio_device::alsa
