#include "arrangement.hpp"

#include <algorithm>

#include "vantor/audio-device/system.hpp"

namespace vantor::audio_engine::streams {
namespace {

using audio_device::DeviceInfo;
using audio_device::Direction;

/// A cable, or the monitor of one: recording the broadcast mix as the microphone would feed it back.
bool is_cable_side(const std::vector<DeviceInfo>& list, const DeviceInfo& device) {
    return std::any_of(list.begin(), list.end(), [&](const DeviceInfo& d) {
        return d.is_cable && (&d == &device || d.interface_id == device.interface_id);
    });
}

const DeviceInfo* find_named(const std::vector<DeviceInfo>& list, const std::optional<std::string>& name,
                             Direction direction) {
    if (name) return audio_device::find_device(list, *name, direction);
    for (const auto& d : list) {
        if (d.direction == direction && d.is_default) return &d;
    }
    for (const auto& d : list) {
        if (d.direction == direction && !is_cable_side(list, d)) return &d;
    }
    return nullptr;
}

/// The output of the microphone's card. A null sink has none: the microphone would be its own
/// monitor, and the headphone feed would be sung back on air.
const DeviceInfo* output_of_interface(const std::vector<DeviceInfo>& list, const DeviceInfo& input) {
    for (const auto& d : list) {
        if (d.direction == Direction::output && d.interface_id == input.interface_id && !d.is_virtual) return &d;
    }
    return nullptr;
}

}  // namespace

Result<Plan> plan_streams(const AudioConfig& config, audio_device::Backend& backend, audio_device::Api api) {
    auto listed = backend.list_devices();
    if (!listed) return tl::unexpected(listed.error());
    const auto& list = *listed;

    Plan plan;
    const DeviceInfo* input = find_named(list, config.input_device, Direction::input);
    // A microphone that is not there yet (the one named, or any at all when none is named) is
    // waited for, as one lost while playing: the outputs start without it. It stands on an
    // interface of its own until it is back.
    plan.input_missing = input == nullptr;
    if (plan.input_missing) {
        plan.input.name = config.input_device.value_or("");
        plan.input.interface_id = "(missing) " + plan.input.name;  // shares no clock, hears no null sink
        plan.input.direction = Direction::input;
        plan.input.default_rate = 0;
    } else {
        plan.input = *input;
    }
    input = &plan.input;

    // A monitor that has gone is left out, never replaced by another output: the input's own
    // interface may be what the microphone hears, and the voice would feed back on air.
    const DeviceInfo* monitor =
        config.monitor_device ? find_named(list, config.monitor_device, Direction::output) : nullptr;
    plan.monitor_missing = config.monitor_device && monitor == nullptr;
    const DeviceInfo* interface_out = output_of_interface(list, *input);
    const DeviceInfo* output =
        config.output_device ? find_named(list, config.output_device, Direction::output) : nullptr;

    if (api == audio_device::Api::asio) {
        plan.arrangement = Arrangement::duplex;
        // Without its microphone the duplex feeds no monitor unless one is named: any other
        // program's ports could be the stream's.
        if (monitor != nullptr) {
            plan.output = *monitor;
        } else if (interface_out != nullptr) {
            plan.output = *interface_out;
        } else if (!plan.input_missing) {
            plan.output = plan.input;
        }
        if (output != nullptr && output->name != plan.output.name) {
            plan.cable = output->name;
            plan.cable_api = api;
        } else if (output == nullptr && config.output_device) {
            // Not a JACK client's ports: the sound server's cable, played on its own clock.
            auto shared = audio_device::backend(audio_device::Api::wasapi_shared).list_devices();
            if (!shared || audio_device::find_device(*shared, *config.output_device, Direction::output) == nullptr)
                return fail("Output device not found: {}", *config.output_device);
            plan.cable = *config.output_device;
        }
        return plan;
    }
    if (config.output_device && output == nullptr) return fail("Output device not found: {}", *config.output_device);

    const DeviceInfo* interface_monitor = monitor != nullptr ? monitor : plan.monitor_missing ? nullptr : interface_out;
    const bool monitor_on_interface =
        interface_monitor != nullptr && interface_monitor->interface_id == input->interface_id;
    if (monitor_on_interface && output != nullptr && interface_monitor != nullptr &&
        output->name != interface_monitor->name) {
        plan.arrangement = Arrangement::master_clock;
        plan.output = *interface_monitor;
        plan.cable = output->name;
        return plan;
    }

    plan.arrangement = Arrangement::separate_streams;
    if (output == nullptr) output = find_named(list, std::nullopt, Direction::output);
    if (output == nullptr) return fail("No output device available");
    plan.output = *output;
    if (monitor != nullptr && monitor->name != output->name) plan.monitor = *monitor;
    return plan;
}

}  // namespace vantor::audio_engine::streams

namespace vantor::audio_engine {

std::optional<std::string> unnamed_microphone(audio_device::Backend& backend) {
    auto listed = backend.list_devices();
    if (!listed) return std::nullopt;
    const audio_device::DeviceInfo* input = streams::find_named(*listed, std::nullopt, audio_device::Direction::input);
    return input != nullptr ? std::optional(input->name) : std::nullopt;
}

}  // namespace vantor::audio_engine
