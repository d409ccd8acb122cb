// Stands in for the plug-in host's probes until that module is part of the build: every probe
// fails, so the host's probe runner counts the plug-in as not vetted.

#include "vantor/app/plugin_probes.hpp"
#include "vantor/base/log.hpp"

namespace vantor::app {

constexpr log::Target kLog{"vantor_desk"};

int probe_connection_point(const std::string& module_path) {
    kLog.error("--probe-cp {}: the plug-in probe is not built yet", module_path);
    return 1;
}

int probe_child_main(const std::string& plugin_path, const std::string& kind) {
    kLog.error("--probe-plugin {} {}: the plug-in probe is not built yet", plugin_path, kind);
    return 1;
}

}  // namespace vantor::app
