// The child modes' entry into the plug-in host's probes.

#include "vantor/app/plugin_probes.hpp"

#include "vantor/vst3-host/probe.hpp"

namespace vantor::app {

int probe_connection_point(const std::string& module_path) {
    return vst3_host::probe_connection_point(module_path);
}

int probe_vendor_main(const std::string& module_path) {
    return vst3_host::probe_vendor_main(module_path);
}

int probe_child_main(const std::string& plugin_path, const std::string& kind, vst3_host::ProbeSetup setup) {
    return vst3_host::probe_child_main(plugin_path, kind, setup);
}

}  // namespace vantor::app
