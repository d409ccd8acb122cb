#pragma once
/// Vetting a plug-in in a child copy of the program before the program itself loads it: the
/// child takes the plug-in the whole way the program would (load, set-up, a few blocks of sound,
/// teardown), so a plug-in that crashes, hangs or answers with garbage costs only the child.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vantor::vst3_host {

struct ProbeOk {
    std::string detail;  // "VST3" or "VST2"
};
struct ProbeFailed {
    std::string reason;
};
struct ProbeCrashed {};
struct ProbeTimedOut {};
/// No child could be run (the program's own file is gone or cannot be started): nothing is
/// known of the plug-in.
struct ProbeNotRun {
    std::string reason;
};
using ProbeOutcome = std::variant<ProbeOk, ProbeFailed, ProbeCrashed, ProbeTimedOut, ProbeNotRun>;

struct ProbeLimits {
    std::chrono::milliseconds deadline{30'000};
};

/// What the child sets the plug-in up for: the rate (Hz) and largest block (frames) of the chain
/// it is meant for; the program's start-up values unless told otherwise.
struct ProbeSetup {
    std::uint32_t sample_rate = 48000;
    std::uint32_t max_block_frames = 256;
    friend bool operator==(const ProbeSetup&, const ProbeSetup&) = default;
};

/// The set-up that the child's two arguments after the kind spell, as decimal whole numbers in
/// range (8000 to 768000 Hz, 1 to 65536 frames); the defaults for any that do not.
[[nodiscard]] ProbeSetup parse_probe_setup(std::string_view sample_rate, std::string_view max_block_frames);

/// The plug-in path as the child loads it: the bundle's shared object for VST3 (kind other than
/// "vst2"/"Vst2"), the path itself otherwise; absolute either way.
[[nodiscard]] std::filesystem::path probe_module_path(const std::filesystem::path& plugin, const std::string& kind);

/// Starts `executable --probe-plugin <module path> <kind> <rate> <block>` and judges its exit and
/// output. Blocks for at most the deadline plus the child's exit; never fails: a child that
/// cannot be run gives `ProbeNotRun`. Call it off the main and audio threads.
[[nodiscard]] ProbeOutcome run_probe(const std::filesystem::path& executable, const std::filesystem::path& plugin,
                                     const std::string& kind, ProbeLimits limits = {}, ProbeSetup setup = {});

/// The verdict on a child that exited with `exit_code` after printing `out` and `err`.
[[nodiscard]] ProbeOutcome classify_probe(int exit_code, std::string_view out, std::string_view err);

/// The child's side: loads the module, creates, sets up and activates the plug-in at `setup`,
/// runs silence and three seconds of noise (at least 1000 blocks) through it, sets it up again at another rate (44100
/// Hz, or 48000 Hz when `setup` is not at 48000) and runs more noise, refusing output that is not finite and a plug-in
/// that throws, then tears it down and unloads it; prints one status line ("OK:VST3", "OK:VST2" or "FAIL:<step>:<why>")
/// only after all that. Returns the exit code, 0 or 1.
[[nodiscard]] int probe_child_main(const std::string& module_path, const std::string& kind, ProbeSetup setup = {});

/// The maker a plug-in's factory names, asked in a child (`executable --probe-vendor <module
/// path>`) so that no plug-in code runs in the program itself; nullopt when the child names none,
/// fails or outlives the deadline. Blocks for at most the deadline plus the child's exit.
[[nodiscard]] std::optional<std::string> read_factory_vendor(const std::filesystem::path& executable,
                                                             const std::filesystem::path& bundle,
                                                             ProbeLimits limits = {std::chrono::seconds(5)});

/// The child's side: loads the module and prints "VENDOR:<maker>" (control characters as
/// spaces), or nothing when its factory names none; ends without tearing the plug-in down.
[[nodiscard]] int probe_vendor_main(const std::string& module_path);

/// The diagnostic child mode: loads the module fully, creates its first class and connects
/// component and controller; prints one status line. Returns the exit code.
[[nodiscard]] int probe_connection_point(const std::string& module_path);

}  // namespace vantor::vst3_host
