#pragma once
/// The plug-in host's child probes, entered from the child modes. Each writes one status line and
/// returns the process exit code: 0 for OK, 1 for a failure.

#include <string>

#include "vantor/vst3-host/probe.hpp"

namespace vantor::app {

[[nodiscard]] int probe_connection_point(const std::string& module_path);
[[nodiscard]] int probe_vendor_main(const std::string& module_path);
[[nodiscard]] int probe_child_main(const std::string& plugin_path, const std::string& kind,
                                   vst3_host::ProbeSetup setup);

}  // namespace vantor::app
