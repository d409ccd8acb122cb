/*
 * Keeps the list of simulated devices and carries changes to it over to the open streams. A new
 * list is checked in full, swapped in under the state's mutex, and then each stream is either
 * failed or given a new callback period. Error callbacks are collected under the lock and run
 * after it is released. The period computed here from rate, frames and clock error is what render
 * orders the callbacks by.
 */
#include <set>
#include <utility>

#include "simulated/backend.hpp"
#include "simulated/state.hpp"
#include "vantor/base/log.hpp"

namespace vantor::audio_device {
namespace {

constexpr log::Target kLog{"audio_device::simulated"};

// A duplex is asked about one side at a time; for the other kinds input_side has no effect. If
// "Interface" loses its input, its input and duplex streams fail while its output streams go on.
bool keeps_direction(const SimulatedDevice* device, simulated::Kind kind, bool input_side) {
    if (device == nullptr) return false;
    if (kind == simulated::Kind::duplex) return input_side ? device->input : device->output;
    return kind == simulated::Kind::input ? device->input : device->output;
}

}  // namespace

std::vector<SimulatedDevice> default_simulated_devices() {
    return {{"Interface", true, true, 48000, 0},
            {"Headphones", false, true, 48000, 0},
            {"Virtual Cable", false, true, 48000, 0}};
}

// The backend is built from state_, so state_ has to be declared before backend_: members are
// initialised in declaration order.
SimulatedDevices::SimulatedDevices() : state_(std::make_shared<State>()), backend_(simulated::make_backend(state_)) {
    state_->devices = default_simulated_devices();
}

SimulatedDevices::~SimulatedDevices() = default;

// All checks come before the lock, so a refused list leaves both devices and streams as they were.
Status SimulatedDevices::set_devices(std::vector<SimulatedDevice> devices) {
    std::set<std::string> names;
    for (const SimulatedDevice& device : devices) {
        if (device.name.empty()) return fail("a simulated device needs a name");
        // Streams refer to their device by name only, so two devices of one name could not be told
        // apart.
        if (!names.insert(device.name).second) return fail("simulated device named twice: {}", device.name);
        if (device.rate == 0) return fail("simulated device {} needs a rate above 0 Hz", device.name);
        if (!device.input && !device.output)
            return fail("simulated device {} has neither input nor output", device.name);
    }
    // Copies of callback and name, because a stream may be erased as soon as the lock is released.
    std::vector<std::pair<ErrorCallback, std::string>> lost;
    {
        std::lock_guard lock(state_->mutex);
        state_->devices = std::move(devices);
        for (simulated::SimStream& stream : state_->streams) {
            // A failed stream stays failed even if its device comes back, and its error callback
            // is not called again.
            if (stream.failed) continue;
            // A side the stream does not use counts as present.
            const bool has_input = stream.kind == simulated::Kind::output ||
                                   keeps_direction(state_->find(stream.input_device), stream.kind, true);
            const bool has_output = stream.kind == simulated::Kind::input ||
                                    keeps_direction(state_->find(stream.output_device), stream.kind, false);
            if (!has_input || !has_output) {
                stream.failed = true;
                // When a duplex loses both devices, the input's name is reported.
                const std::string& gone = has_input ? stream.output_device : stream.input_device;
                lost.emplace_back(stream.on_error, gone);
                continue;
            }
            // A device that stays keeps its streams; a changed clock error applies from the next callback.
            const std::string& clock =
                stream.kind == simulated::Kind::input ? stream.input_device : stream.output_device;
            // Must come before block and period_s change, as due_s reads both. With epoch 0, block
            // 3 and period 0.01 the epoch becomes 0.03: the next callback keeps its time, and the
            // new period counts only from there.
            stream.epoch_s = stream.due_s();
            stream.block = 0;
            stream.period_s = state_->period_s(clock, stream.rate, stream.frames);
        }
    }
    // Outside the lock: an error callback may close its stream.
    for (auto& [callback, device] : lost) {
        kLog.info("simulated device {} is gone; failing its stream", device);
        if (callback) callback(fmt::format("The device \"{}\" is no longer available", device));
    }
    return ok();
}

std::vector<SimulatedDevice> SimulatedDevices::devices() const {
    std::lock_guard lock(state_->mutex);
    return state_->devices;
}

// render copies the hook when it starts, so a change applies from the next render.
void SimulatedDevices::set_before_callback(std::function<void(std::size_t frames)> hook) {
    std::lock_guard lock(state_->mutex);
    state_->before_callback = std::move(hook);
}

Backend& SimulatedDevices::backend() noexcept {
    return *backend_;
}

const SimulatedDevice* SimulatedDevices::State::find(const std::string& name) const noexcept {
    for (const SimulatedDevice& device : devices) {
        if (device.name == name) return &device;
    }
    return nullptr;
}

// A positive ppm is a fast clock and shortens the period: 480 frames at 48000 Hz take 0.01 s at 0
// ppm and about 0.009999 s at 100 ppm. An unknown device counts as 0 ppm.
double SimulatedDevices::State::period_s(const std::string& device, std::uint32_t rate, std::uint32_t frames) const {
    const SimulatedDevice* found = find(device);
    const double ppm = found != nullptr ? found->ppm : 0.0;
    return static_cast<double>(frames) / (static_cast<double>(rate) * (1.0 + ppm * 1e-6));
}

namespace simulated {

// Case matters: "Virtual Cable" matches, "virtual cable" does not.
bool is_cable_name(std::string_view name) noexcept {
    return name.find("Cable") != std::string_view::npos;
}

}  // namespace simulated
}  // namespace vantor::audio_device
