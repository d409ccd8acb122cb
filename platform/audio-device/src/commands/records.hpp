#pragma once
/// The records of the device commands as the page reads them (fields in commands.hpp).

#include "vantor/audio-device/device.hpp"
#include "vantor/base/json.hpp"

namespace vantor::audio_device {

[[nodiscard]] json::Value device_record(const DeviceInfo& device);
[[nodiscard]] json::Value config_record(const DeviceConfig& config);
[[nodiscard]] json::Value optional_text(const std::optional<std::string>& text);

}  // namespace vantor::audio_device
