#pragma once
/// Which plug-in's code the program was running when it died. Each call into a plug-in names
/// the plug-in on its thread for as long as the call runs; a fatal signal on that thread writes
/// the plug-in's path to the record file before the signal takes its course. At the next start
/// the record names the plug-in that a saved chain must not bring back unasked.

#include <filesystem>
#include <optional>
#include <string>

namespace vantor::vst3_host {

/// Names the plug-in whose code the calling thread runs, from construction to destruction;
/// scopes nest, and an empty `path` leaves the outer scope's name. `path` is NUL-terminated and
/// outlives the scope. Real-time safe: two stores to a thread-local, and on a thread's first
/// scope a few system calls that give its fault handler a stack of its own (nothing allocated).
class RunningPlugin {
public:
    explicit RunningPlugin(const char* path) noexcept;
    ~RunningPlugin();
    RunningPlugin(const RunningPlugin&) = delete;
    RunningPlugin& operator=(const RunningPlugin&) = delete;

    /// The path the calling thread's innermost scope names, or nullptr outside plug-in code.
    [[nodiscard]] static const char* current() noexcept;

private:
    const char* outer_;
};

/// Reads what an earlier run left in `file` (kept there until forgiven) and installs the
/// handlers of the fatal signals (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) that write the record there. A
/// handler writes only when its thread is inside plug-in code, with async-signal-safe calls
/// only, and then hands the signal to whatever handled it before. Call once, at start-up,
/// before any plug-in is loaded.
void install_plugin_fault_record(const std::filesystem::path& file);

/// The path of the plug-in whose code was running when a run died, as that run named it; nullopt
/// when none died inside a plug-in since the record was last forgiven, or nothing was installed.
[[nodiscard]] std::optional<std::string> plugin_that_ended_last_run();

/// Whether `path` names the plug-in of `plugin_that_ended_last_run`.
[[nodiscard]] bool ended_last_run(const std::filesystem::path& path);

/// Clears the record, file and all: the user has asked for the plug-in again.
void forgive_plugin_that_ended_last_run();

}  // namespace vantor::vst3_host
