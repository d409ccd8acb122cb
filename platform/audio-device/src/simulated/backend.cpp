// The shared API's backend over the simulated devices, and the empty backends beside it.

#include "simulated/backend.hpp"

#include <algorithm>
#include <mutex>

#include "simulated/state.hpp"
#include "simulated/stream.hpp"

namespace vantor::audio_device::simulated {
namespace {

// Listed for each device in ascending order; info_of adds the device's own rate when it is not
// among them.
constexpr std::uint32_t kCommonRates[] = {44100, 48000, 88200, 96000};
// Serves both as the top of the buffer range default_config reports and as the limit open
// enforces, so the two cannot drift apart.
constexpr std::uint32_t kMaxFrames = 8192;

// The first device in list order that has an input, or nullptr. The pointer leads into the vector,
// so use it only while the state's mutex is held and before the list changes.
const SimulatedDevice* default_input(const std::vector<SimulatedDevice>& devices) {
    auto found = std::find_if(devices.begin(), devices.end(), [](const auto& d) { return d.input; });
    return found == devices.end() ? nullptr : &*found;
}

// Cables are passed over, so adding one never changes the default output. With only cables left
// the result is nullptr, even though outputs exist.
const SimulatedDevice* default_output(const std::vector<SimulatedDevice>& devices) {
    auto found =
        std::find_if(devices.begin(), devices.end(), [](const auto& d) { return d.output && !is_cable_name(d.name); });
    return found == devices.end() ? nullptr : &*found;
}

DeviceInfo info_of(const SimulatedDevice& device, Direction direction, bool is_default) {
    DeviceInfo info{device.name, "simulated:" + device.name, direction, 2, {}, device.rate, is_default, false};
    info.sample_rates.assign(std::begin(kCommonRates), std::end(kCommonRates));
    // A device at 32000 Hz gets 32000, 44100, 48000, 88200, 96000; one at 48000 Hz keeps the
    // common list without a duplicate. The sort is needed because the extra rate is appended at
    // the end.
    if (std::find(info.sample_rates.begin(), info.sample_rates.end(), device.rate) == info.sample_rates.end()) {
        info.sample_rates.push_back(device.rate);
        std::sort(info.sample_rates.begin(), info.sample_rates.end());
    }
    // Only an output counts as a cable: an input entry stays unflagged even when its name contains
    // "Cable".
    info.is_cable = direction == Direction::output && is_cable_name(device.name);
    info.is_virtual = info.is_cable;
    return info;
}

// Holds no device data of its own: each query reads the shared state under its mutex, so a list
// changed through set_devices shows up in the next call. The open methods put together a
// SimStream, turn the configured names into real ones and hand it to open_stream.
class SimBackend final : public Backend {
public:
    explicit SimBackend(std::shared_ptr<SimulatedDevices::State> state) : state_(std::move(state)) {}

    [[nodiscard]] Api api() const noexcept override { return Api::wasapi_shared; }
    [[nodiscard]] std::string_view served_by() const noexcept override { return "Simulated"; }

    // Inputs come first, then outputs, so a device with both directions yields two entries. The
    // default is recognised by address, which works because the loop variable is a reference into
    // the same vector that default_input and default_output search.
    Result<std::vector<DeviceInfo>> list_devices() override {
        std::lock_guard lock(state_->mutex);
        const auto& devices = state_->devices;
        std::vector<DeviceInfo> list;
        for (const auto& d : devices) {
            if (d.input) list.push_back(info_of(d, Direction::input, &d == default_input(devices)));
        }
        for (const auto& d : devices) {
            if (d.output) list.push_back(info_of(d, Direction::output, &d == default_output(devices)));
        }
        return list;
    }

    Result<DefaultNames> default_device_names() override {
        std::lock_guard lock(state_->mutex);
        DefaultNames names;
        if (const auto* d = default_input(state_->devices)) names.input = d->name;
        if (const auto* d = default_output(state_->devices)) names.output = d->name;
        return names;
    }

    // An unknown name, or a known one without that direction, is an empty optional inside a
    // successful result, not an error.
    Result<std::optional<DeviceConfig>> default_config(std::string_view name, Direction direction) override {
        std::lock_guard lock(state_->mutex);
        const SimulatedDevice* d = find(name, direction);
        if (d == nullptr) return std::optional<DeviceConfig>{};
        return DeviceConfig{d->name, d->rate, 2, BufferRange{64, kMaxFrames}, 0};
    }

    std::optional<float> latency_ms(std::string_view name, Direction direction) override {
        std::lock_guard lock(state_->mutex);
        const SimulatedDevice* d = find(name, direction);
        if (d == nullptr) return std::nullopt;
        // One default buffer on the device's own rate: 256 frames at 48000 Hz give about 5.33 ms.
        // The division relies on set_devices refusing a rate of 0.
        return static_cast<float>(kDefaultFrames * 1000.0 / d->rate);
    }

    Result<Stream> open_input(const StreamConfig& config, InputCallback data, ErrorCallback error) override {
        SimStream s;
        // The kind decides which callback render calls, so it has to match the one callback filled
        // in here.
        s.kind = Kind::input;
        s.on_input = std::move(data);
        return open_one(std::move(s), config, std::move(error));
    }

    Result<Stream> open_output(const StreamConfig& config, OutputCallback data, ErrorCallback error) override {
        SimStream s;
        s.kind = Kind::output;
        s.on_output = std::move(data);
        return open_one(std::move(s), config, std::move(error));
    }

    Result<Stream> open_duplex(const DuplexConfig& config, DuplexCallback data, ErrorCallback error) override {
        SimStream s;
        s.kind = Kind::duplex;
        s.on_duplex = std::move(data);
        // The two sides are resolved one after the other, each under its own short lock. When both
        // names are wrong, the error is about the input.
        auto in = resolve(config.input_device, Direction::input);
        if (!in) return tl::unexpected(in.error());
        auto out = resolve(config.output_device, Direction::output);
        if (!out) return tl::unexpected(out.error());
        s.input_device = *in;
        s.output_device = *out;
        return open(std::move(s), config.sample_rate, config.buffer_frames, config.master_clock, std::move(error));
    }

    /// Like the sound server's: a cable device at 48 kHz joins the list.
    Result<bool> make_cable() override {
        std::lock_guard lock(state_->mutex);
        // A second call finds the cable from the first and returns false, which keeps the name
        // unique among outputs.
        if (find(kCableName, Direction::output) != nullptr) return false;
        // An output-only device without clock error. Growing the vector can move its elements, so
        // device pointers obtained earlier must not be used past this point.
        state_->devices.push_back({std::string(kCableName), false, true, 48000, 0});
        return true;
    }

private:
    // Takes no lock itself: callers already hold the mutex, and std::mutex must not be locked
    // twice by one thread. The direction is part of the match, so "Headphones" from the default
    // list is not found as an input.
    const SimulatedDevice* find(std::string_view name, Direction direction) const {
        for (const auto& d : state_->devices) {
            if (d.name == name && (direction == Direction::input ? d.input : d.output)) return &d;
        }
        return nullptr;
    }

    // An empty name means the default device of that direction. The result is a copy of the name
    // instead of a pointer, because the lock ends on return and the list may change after that.
    Result<std::string> resolve(const std::string& name, Direction direction) {
        std::lock_guard lock(state_->mutex);
        const SimulatedDevice* d = name.empty() ? (direction == Direction::input ? default_input(state_->devices)
                                                                                 : default_output(state_->devices))
                                                : find(name, direction);
        const char* kind = direction == Direction::input ? "input" : "output";
        if (d == nullptr && name.empty()) return fail("There is no default {} device", kind);
        if (d == nullptr) return fail("No {} device named \"{}\"", kind, name);
        return d->name;
    }

    /// An input or output stream on the one device the config names.
    Result<Stream> open_one(SimStream s, const StreamConfig& config, ErrorCallback error) {
        // Only input and output streams get here, so whatever is not an input is an output; a
        // duplex resolves its two names in open_duplex.
        const Direction direction = s.kind == Kind::input ? Direction::input : Direction::output;
        auto device = resolve(config.device, direction);
        if (!device) return tl::unexpected(device.error());
        (direction == Direction::input ? s.input_device : s.output_device) = *device;
        return open(std::move(s), config.sample_rate, config.buffer_frames, config.master_clock, std::move(error));
    }

    // The last step shared by the three open methods. A refused request leaves the state
    // untouched, since nothing is registered before both checks pass.
    Result<Stream> open(SimStream s, std::uint32_t rate, std::uint32_t frames, bool master_clock, ErrorCallback error) {
        // The rate is a divisor in period_s, so 0 would give no usable callback period.
        if (rate == 0) return fail("A stream needs a sample rate above 0 Hz");
        if (frames > kMaxFrames) return fail("A buffer of {} frames is more than the {} allowed", frames, kMaxFrames);
        s.rate = rate;
        s.frames = frames == 0 ? kDefaultFrames : frames;
        s.master_clock = master_clock;
        s.on_error = std::move(error);
        // open_stream locks the state's mutex, so it must not be held here.
        return open_stream(state_, std::move(s));
    }

    // Shared with the streams as well, so the state lives until the last holder lets go.
    std::shared_ptr<SimulatedDevices::State> state_;
};

}  // namespace

std::unique_ptr<Backend> make_backend(std::shared_ptr<SimulatedDevices::State> state) {
    return std::make_unique<SimBackend>(std::move(state));
}

}  // namespace vantor::audio_device::simulated
