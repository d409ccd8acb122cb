// The device commands that read device lists, defaults and latencies.

#include "commands/records.hpp"
#include "vantor/audio-device/commands.hpp"
#include "vantor/audio-device/system.hpp"

namespace vantor::audio_device {

// An API counts as available when its listing succeeds, even if the list is empty. Finding out
// costs a full listing of each backend.
json::Value list_audio_apis() {
    json::Array apis;
    for (Api api : kAllApis) {
        Backend& b = backend(api);
        apis.push_back(json::object({{"api", wire_name(api)},
                                     {"label", label(api)},
                                     {"served_by", b.served_by()},
                                     {"available", b.list_devices().has_value()}}));
    }
    return apis;
}

// Covers the shared API alone and passes a listing error on, unlike get_audio_devices_for_api,
// which puts it into the record.
Result<json::Value> get_audio_devices() {
    auto devices = backend(Api::wasapi_shared).list_devices();
    if (!devices) return tl::unexpected(devices.error());
    json::Array list;
    for (const DeviceInfo& d : *devices) list.push_back(device_record(d));
    return list;
}

// The record has the same fields on success and failure. A failed listing leaves both arrays empty
// and sets "error" to its message.
json::Value get_audio_devices_for_api(Api api) {
    Backend& b = backend(api);
    json::Array inputs, outputs;
    json::Value error = nullptr;
    DefaultNames defaults;
    if (auto devices = b.list_devices()) {
        for (const DeviceInfo& d : *devices) {
            (d.direction == Direction::input ? inputs : outputs).push_back(device_record(d));
        }
        // A failure to read the defaults is not reported: the device lists still go out, with both
        // default names unset.
        defaults = b.default_device_names().value_or(DefaultNames{});
    } else {
        error = devices.error().message;
    }
    return json::object({{"api", wire_name(api)},
                         {"inputs", std::move(inputs)},
                         {"outputs", std::move(outputs)},
                         {"default_input", optional_text(defaults.input)},
                         {"default_output", optional_text(defaults.output)},
                         {"error", std::move(error)}});
}

Result<json::Value> get_device_default_config(std::string_view device_name, bool is_input) {
    auto config =
        backend(Api::wasapi_shared).default_config(device_name, is_input ? Direction::input : Direction::output);
    if (!config) return tl::unexpected(config.error());
    // The outer result tells whether the query worked, the inner optional whether the device
    // exists. An absent device becomes an error here.
    if (!*config) return fail("Device not found: {}", device_name);
    return config_record(**config);
}

// Null stands for a latency the backend does not know, which is what the ALSA backend answers for
// every device.
json::Value get_device_actual_latency_ms(std::string_view device_name, bool is_input, Api api) {
    const auto latency = backend(api).latency_ms(device_name, is_input ? Direction::input : Direction::output);
    return latency ? json::Value(*latency) : json::Value(nullptr);
}

}  // namespace vantor::audio_device
