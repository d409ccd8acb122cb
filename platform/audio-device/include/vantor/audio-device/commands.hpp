#pragma once
/// What the device commands answer, as the page reads it. Each function is the whole body of its
/// command; the handlers in app/commands only pass the arguments on.
///
/// Records (JSON fields snake_case):
///   AudioApiInfo    {api, label, served_by, available}
///   AudioDeviceInfo {name, is_input, is_output, is_default, is_vb_cable, max_channels,
///                    sample_rates, default_sample_rate, interface_id}
///   DeviceList      {api, inputs: [AudioDeviceInfo], outputs: [AudioDeviceInfo],
///                    default_input, default_output (names or null), error (text or null)}
///   DeviceConfig    {name, sample_rate, channels, buffer_size_default ({min, max} or null),
///                    preferred_buffer_frames}
///   NdiRuntimeStatus {available, path, variable, version, searched: [folders]}

#include <optional>
#include <string_view>

#include "vantor/audio-device/api.hpp"
#include "vantor/base/json.hpp"
#include "vantor/base/result.hpp"

namespace vantor::audio_device {

/// list_audio_apis: the three APIs; `available` says whether the system behind one answers now.
[[nodiscard]] json::Value list_audio_apis();

/// get_audio_devices: the shared API's devices, inputs then outputs; fails when the sound server
/// cannot be reached.
[[nodiscard]] Result<json::Value> get_audio_devices();

/// get_audio_devices_for_api: one API's devices. An API whose system is not running answers an
/// empty list with its `error` text, so the settings can show why.
[[nodiscard]] json::Value get_audio_devices_for_api(Api api);

/// get_device_default_config: on the shared API; fails with "Device not found: {}" otherwise.
[[nodiscard]] Result<json::Value> get_device_default_config(std::string_view device_name, bool is_input);

/// get_device_actual_latency_ms: a number, or null when unknown.
[[nodiscard]] json::Value get_device_actual_latency_ms(std::string_view device_name, bool is_input, Api api);

/// check_ndi_runtime: looks for the runtime library in the folders that NDI_RUNTIME_DIR_V6,
/// _V5 and _V4 name, in that order.
[[nodiscard]] json::Value check_ndi_runtime();

/// device_has_vendor_panel: no device here has a vendor control panel.
[[nodiscard]] bool device_has_vendor_panel(std::string_view device_name) noexcept;

/// open_device_properties: always fails, naming the device: there is no vendor panel to open.
[[nodiscard]] Status open_device_properties(std::string_view device_name, bool is_input);

/// open_sound_control_panel: starts the desktop's sound settings, else pavucontrol (on the tab
/// named, when it knows tabs: "playback", "recording", "output", "input"), found on PATH and run
/// without a shell. Fails when none is installed.
[[nodiscard]] Status open_sound_control_panel(std::optional<std::string_view> tab);

}  // namespace vantor::audio_device
