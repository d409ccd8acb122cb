// What the exclusive API and ASIO offer on the simulated devices: nothing.

#include "simulated/backend.hpp"

namespace vantor::audio_device::simulated {
namespace {

// Queries succeed with nothing in them, while opening fails with an error that names the API. A
// caller can thus list devices without special handling and only meets an error when it asks for a
// stream.
class EmptyBackend final : public Backend {
public:
    explicit EmptyBackend(Api api) : api_(api) {}

    [[nodiscard]] Api api() const noexcept override { return api_; }
    [[nodiscard]] std::string_view served_by() const noexcept override { return "Simulated"; }
    Result<std::vector<DeviceInfo>> list_devices() override { return std::vector<DeviceInfo>{}; }
    Result<DefaultNames> default_device_names() override { return DefaultNames{}; }
    Result<std::optional<DeviceConfig>> default_config(std::string_view, Direction) override {
        // The empty optional sits inside a successful result: no such device, but no failure
        // either.
        return std::optional<DeviceConfig>{};
    }
    std::optional<float> latency_ms(std::string_view, Direction) override { return std::nullopt; }
    Result<Stream> open_input(const StreamConfig&, InputCallback, ErrorCallback) override { return none(); }
    Result<Stream> open_output(const StreamConfig&, OutputCallback, ErrorCallback) override { return none(); }
    Result<Stream> open_duplex(const DuplexConfig&, DuplexCallback, ErrorCallback) override { return none(); }

private:
    // Returns the bare unexpected value, which converts to the Result<Stream> of each open method,
    // so the three share one message.
    [[nodiscard]] tl::unexpected<Error> none() const {
        return fail("The simulated devices offer no {} devices", label(api_));
    }

    Api api_;
};

}  // namespace

std::unique_ptr<Backend> make_empty_backend(Api api) {
    return std::make_unique<EmptyBackend>(api);
}

}  // namespace vantor::audio_device::simulated
