/*
 * Builds the JSON records for devices and configurations from their C++ structs, with no state
 * kept between calls. Each object has the same keys every time: a value that is absent becomes
 * null instead of dropping its key.
 */
#include "commands/records.hpp"

namespace vantor::audio_device {

// `direction` holds one value, so `is_input` and `is_output` are never both true; hardware that
// works both ways needs two records.
json::Value device_record(const DeviceInfo& device) {
    json::Array rates;
    for (std::uint32_t rate : device.sample_rates) rates.emplace_back(rate);
    return json::object({{"name", device.name},
                         {"is_input", device.direction == Direction::input},
                         {"is_output", device.direction == Direction::output},
                         {"is_default", device.is_default},
                         {"is_vb_cable", device.is_cable},
                         {"is_virtual", device.is_virtual},
                         {"max_channels", unsigned{device.max_channels}},
                         {"sample_rates", std::move(rates)},
                         {"default_sample_rate", device.default_rate},
                         {"interface_id", device.interface_id}});
}

json::Value config_record(const DeviceConfig& config) {
    // Stays null without a default range. A fixed period of 256 frames, as a JACK server has,
    // gives min 256 and max 256.
    json::Value buffer = nullptr;
    if (config.buffer_size_default) {
        buffer = json::object({{"min", config.buffer_size_default->min}, {"max", config.buffer_size_default->max}});
    }
    return json::object({{"name", config.name},
                         {"sample_rate", config.sample_rate},
                         {"channels", unsigned{config.channels}},
                         {"buffer_size_default", std::move(buffer)},
                         {"preferred_buffer_frames", config.preferred_buffer_frames}});
}

json::Value optional_text(const std::optional<std::string>& text) {
    return text ? json::Value(*text) : json::Value(nullptr);
}

}  // namespace vantor::audio_device
