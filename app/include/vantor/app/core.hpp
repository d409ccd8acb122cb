#pragma once
/// The program's core as every front runs it (the window, vantor-drive, tests): the settings,
/// the shared states in start-up order, the task runtime and the dispatcher.

#include <filesystem>
#include <memory>

#include "vantor/app/app_handle.hpp"
#include "vantor/app/dispatcher.hpp"
#include "vantor/app/settings.hpp"
#include "vantor/app/states.hpp"
#include "vantor/app/task_runtime.hpp"
#include "vantor/app/watchdog.hpp"

namespace vantor::app {

/// How many runs' logs are kept beside the current one ("vantor.1.log" the latest of them), each
/// at most `log::kFileLimitBytes`.
inline constexpr unsigned kEarlierRunsKept = 4;

/// Ends the process with a message on the error stream when the data folder, or a folder or link
/// in it, is not the user's own; called before anything is written there, the lock included.
void refuse_foreign_data_folder_or_exit();

/// The steps of a normal start that come before the core, once the data folder's lock is held:
/// merges the legacy data folder, moves the earlier runs' logs along and starts logs/vantor.log
/// afresh beside the console, reports the merge when it did anything and raises the soft limit
/// of open descriptors to the hard one.
void start_logging();

/// The logging of a start that found another copy on the data folder: the console, and lines
/// appended to the running copy's log. Nothing else in the folder is touched.
void start_logging_beside_first_copy();

/// Seeds the environment from the ".env" files of this build and reads the settings.
[[nodiscard]] Settings load_settings();

class Core {
public:
    /// `app` must outlive the core.
    Core(Settings settings, AppHandle& app);
    /// Runs the tasks still queued and joins the runtime's threads while the dispatcher, which
    /// their tasks use, still exists.
    ~Core();
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    /// The start-up hook: brings the core into its working state. Runs once, on the thread that
    /// delivers calls, before the first call: starts the audio with the stored configuration
    /// (a failure is only logged; the user can start it by hand), registers the poll state and
    /// starts the pipeline watchdog (with its normal times unless a test shortens them).
    void setup_app(WatchdogTiming watchdog_timing = {});

    [[nodiscard]] const Settings& settings() const noexcept { return settings_; }
    [[nodiscard]] States& states() noexcept { return states_; }
    [[nodiscard]] TaskRuntime& runtime() noexcept { return *runtime_; }
    [[nodiscard]] Dispatcher& dispatcher() noexcept { return dispatcher_; }

private:
    Settings settings_;
    AppHandle& app_;
    States states_;
    std::unique_ptr<TaskRuntime> runtime_;
    Dispatcher dispatcher_;
    std::unique_ptr<PipelineWatchdog> watchdog_;  // first to go: it uses the states
};

}  // namespace vantor::app
