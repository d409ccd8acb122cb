#pragma once
/// Vetting a plug-in in a child copy of the program before the program itself loads it: a
/// plug-in that crashes or hangs while loading then costs only the child.

#include <chrono>
#include <filesystem>
#include <string>
#include <variant>

namespace vantor::plugins {

struct ProbeOk {
    std::string detail;  // "VST3", "VST2", or why the probe was skipped ("probe skipped (...)")
};
struct ProbeFailed {
    std::string reason;
};
struct ProbeCrashed {};
struct ProbeTimedOut {};
using ProbeOutcome = std::variant<ProbeOk, ProbeFailed, ProbeCrashed, ProbeTimedOut>;

/// How long a child may take before its plug-in counts as hanging, where a call names no limit
/// of its own: 30 s. A test that adds hanging plug-ins through the commands shortens it for its
/// whole process.
[[nodiscard]] std::chrono::milliseconds default_probe_deadline() noexcept;
void set_default_probe_deadline(std::chrono::milliseconds deadline) noexcept;

struct ProbeLimits {
    std::chrono::milliseconds deadline = default_probe_deadline();
};

/// The plug-in path as the child loads it: the bundle's shared object for VST3 (kind other than
/// "vst2"/"Vst2"), the path itself otherwise; absolute either way.
[[nodiscard]] std::filesystem::path probe_module_path(const std::filesystem::path& plugin, const std::string& kind);

/// Starts `executable --probe-plugin <module path> <kind>` and judges its exit and output.
/// Blocks for at most the deadline plus the child's exit; never fails: a child that cannot be
/// run gives `ProbeOk` with a "probe skipped" detail. Call it off the main and audio threads.
[[nodiscard]] ProbeOutcome run_probe(const std::filesystem::path& executable, const std::filesystem::path& plugin,
                                     const std::string& kind, ProbeLimits limits = {});

/// The verdict on a child that exited with `exit_code` after printing `out` and `err`.
[[nodiscard]] ProbeOutcome classify_probe(int exit_code, std::string_view out, std::string_view err);

/// The child's side: loads the module, looks for its entry point and prints one status line.
/// Returns the exit code, 0 or 1.
[[nodiscard]] int probe_child_main(const std::string& module_path, const std::string& kind);

/// The diagnostic child mode: loads the module fully, creates its first class and connects
/// component and controller; prints one status line. Returns the exit code.
[[nodiscard]] int probe_connection_point(const std::string& module_path);

}  // namespace vantor::plugins
