#include "vantor/app/child_modes.hpp"

#include "vantor/app/plugin_probes.hpp"
#include "vantor/app/settings.hpp"
#include "vantor/base/log.hpp"

namespace vantor::app {

ChildMode child_mode(std::span<const std::string_view> arguments) {
    if (arguments.size() >= 3 && arguments[1] == "--probe-cp") {
        return ProbeConnectionPoint{std::string(arguments[2])};
    }
    if (arguments.size() >= 3 && arguments[1] == "--probe-vendor") return ProbeVendor{std::string(arguments[2])};
    if (arguments.size() >= 4 && arguments[1] == "--probe-plugin") {
        vst3_host::ProbeSetup setup =
            arguments.size() >= 6 ? vst3_host::parse_probe_setup(arguments[4], arguments[5]) : vst3_host::ProbeSetup{};
        return ProbePlugin{std::string(arguments[2]), std::string(arguments[3]), setup};
    }
    return std::monostate{};
}

int run_child_mode(const ChildMode& mode) {
    LogSettings settings = log_settings_from_environment();
    log::install_stderr(settings.filter, settings.style);
    if (const auto* probe = std::get_if<ProbeConnectionPoint>(&mode)) return probe_connection_point(probe->module_path);
    if (const auto* probe = std::get_if<ProbeVendor>(&mode)) return probe_vendor_main(probe->module_path);
    if (const auto* probe = std::get_if<ProbePlugin>(&mode))
        return app::probe_child_main(probe->plugin_path, probe->kind, probe->setup);
    return 0;
}

}  // namespace vantor::app
