#pragma once
/// The child modes in which the program only vets or asks a plug-in for the plug-in host and
/// ends:
///
///     vantor-desk --probe-cp <module path> [ignored...]
///     vantor-desk --probe-vendor <module path> [ignored...]
///     vantor-desk --probe-plugin <plug-in path> <kind> [<rate> <block>] [ignored...]
///
/// The switch must be the first argument, exactly as written. Any other command line, also one
/// of these switches with too few arguments, is a normal start. Child modes log to the standard
/// error stream only and touch neither the data folder nor the log file.

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "vantor/vst3-host/probe.hpp"

namespace vantor::app {

struct ProbeConnectionPoint {
    std::string module_path;
    friend bool operator==(const ProbeConnectionPoint&, const ProbeConnectionPoint&) = default;
};

/// The maker that a scanned plug-in's factory names.
struct ProbeVendor {
    std::string module_path;
    friend bool operator==(const ProbeVendor&, const ProbeVendor&) = default;
};

struct ProbePlugin {
    std::string plugin_path;
    std::string kind;               ///< "vst2" or "Vst2" selects VST2, any other text VST3
    vst3_host::ProbeSetup setup{};  ///< the chain's rate and largest block; the defaults when absent
    friend bool operator==(const ProbePlugin&, const ProbePlugin&) = default;
};

using ChildMode = std::variant<std::monostate, ProbeConnectionPoint, ProbePlugin, ProbeVendor>;

/// `arguments[0]` is the program path.
[[nodiscard]] ChildMode child_mode(std::span<const std::string_view> arguments);

/// Runs a child mode and returns the process exit code.
[[nodiscard]] int run_child_mode(const ChildMode& mode);

}  // namespace vantor::app
