// The device commands: lists, defaults and latencies of the three audio APIs, the NDI runtime and
// the control panels. Each is one call into the device layer, but the running streams' latencies.

#include "commands/handlers.hpp"
#include "vantor/audio-device/commands.hpp"
#include "vantor/audio-engine/pipeline/audio_pipeline.hpp"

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

/// For the running microphone and main output, what the singer's voice spends on its way through
/// them, null until the streams have measured it (the device's own figure would read low); for
/// another device, its own latency.
Result<json::Value> get_device_actual_latency_ms(Context& context, const Arguments& args) {
    const std::string& name = args.text("deviceName");
    const bool input = args.boolean("isInput");
    auto path = context.states.audio().with([](audio_engine::AudioPipeline& p) { return p.latency(); });
    if (path && name == (input ? path->input : path->output)) {
        const auto& ms = input ? path->input_ms : path->output_ms;
        if (ms) return json::Value(static_cast<float>(*ms));
        if (input ? path->input_pending : path->output_pending) return json::Value();
    }
    return device::get_device_actual_latency_ms(name, input, api_of(args));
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
