// The device commands: lists, defaults and latencies of the three audio APIs, the NDI runtime and
// the control panels. Each is one call into the device layer.

#include "commands/handlers.hpp"
#include "vantor/audio-device/commands.hpp"

namespace vantor::commands {
namespace {

namespace device = audio_device;

/// The enumeration was checked against its values before the handler runs.
device::Api api_of(const Arguments& args) {
    return device::parse_api(args.text("api")).value_or(device::Api::wasapi_shared);
}

Result<json::Value> list_audio_apis(Context&, const Arguments&) {
    return device::list_audio_apis();
}

Result<json::Value> get_audio_devices(Context&, const Arguments&) {
    return device::get_audio_devices();
}

Result<json::Value> get_audio_devices_for_api(Context&, const Arguments& args) {
    return device::get_audio_devices_for_api(api_of(args));
}

Result<json::Value> get_device_default_config(Context&, const Arguments& args) {
    return device::get_device_default_config(args.text("deviceName"), args.boolean("isInput"));
}

Result<json::Value> get_device_actual_latency_ms(Context&, const Arguments& args) {
    return device::get_device_actual_latency_ms(args.text("deviceName"), args.boolean("isInput"), api_of(args));
}

Result<json::Value> check_ndi_runtime(Context&, const Arguments&) {
    return device::check_ndi_runtime();
}

Result<json::Value> device_has_vendor_panel(Context&, const Arguments& args) {
    return device::device_has_vendor_panel(args.text("deviceName"));
}

Result<json::Value> open_device_properties(Context&, const Arguments& args) {
    auto opened = device::open_device_properties(args.text("deviceName"), args.boolean("isInput"));
    if (!opened) return tl::unexpected(opened.error());
    return nullptr;
}

Result<json::Value> open_sound_control_panel(Context&, const Arguments& args) {
    const auto tab = args.optional_text("tab");
    auto opened = device::open_sound_control_panel(tab ? std::optional<std::string_view>(*tab) : std::nullopt);
    if (!opened) return tl::unexpected(opened.error());
    return nullptr;
}

}  // namespace

void bind_device_commands(HandlerTable& table) {
    table.bind("list_audio_apis", list_audio_apis);
    table.bind("get_audio_devices", get_audio_devices);
    table.bind("get_audio_devices_for_api", get_audio_devices_for_api);
    table.bind("get_device_default_config", get_device_default_config);
    table.bind("get_device_actual_latency_ms", get_device_actual_latency_ms);
    table.bind("check_ndi_runtime", check_ndi_runtime);
    table.bind("device_has_vendor_panel", device_has_vendor_panel);
    table.bind("open_device_properties", open_device_properties);
    table.bind("open_sound_control_panel", open_sound_control_panel);
}

}  // namespace vantor::commands
