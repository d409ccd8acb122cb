#include "vantor/app/core.hpp"

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "commands/handlers.hpp"
#include "session_start.hpp"
#include "vantor/app/data_folder.hpp"
#include "vantor/app/env_files.hpp"
#include "vantor/base/log.hpp"
#include "vantor/base/realtime_log.hpp"
#include "vantor/credential-store/credential_store.hpp"
#include "vantor/vst3-host/plugin_fault.hpp"

namespace vantor::app {
namespace {

constexpr log::Target kEntryLog{"vantor_desk"};
constexpr log::Target kLog{"vantor_desk_lib"};

/// Workers mostly wait on locks, the network or the main thread; blocking work gets its own.
constexpr unsigned kBlockingWorkers = 8;
/// Exit code of a start refused because the data folder is not the user's alone.
constexpr int kForeignDataFolder = 101;

/// The key of sealed files: the Secret Service, or the key file that the settings name. The
/// program never turns to a key file by itself.
std::unique_ptr<credential_store::CredentialStore> key_store(const Settings& settings) {
    if (!settings.key_file.empty()) return credential_store::key_file(settings.key_file);
    return credential_store::secret_service(std::string(melodex_bridge::kKeyService),
                                            std::string(melodex_bridge::kKeyAccount));
}

unsigned worker_count() {
    return std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
}

/// Every overlay page, bridge socket, plug-in and open file takes a descriptor, and the soft limit
/// that a desktop session hands down (often 1024) is far below what the system allows: the
/// program takes its whole allowance, once, as it starts.
void raise_descriptor_limit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
    const rlim_t before = limit.rlim_cur;
    limit.rlim_cur = limit.rlim_max;
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) {
        const int code = errno;
        kEntryLog.warn("the descriptor limit stays at {}: {} (os error {})", before, std::strerror(code), code);
        return;
    }
    kEntryLog.info("descriptor limit raised from {} to {}", before, limit.rlim_cur);
}

std::filesystem::path run_log(const std::filesystem::path& folder, unsigned runs_ago) {
    return folder / (runs_ago == 0 ? std::string("vantor.log") : fmt::format("vantor.{}.log", runs_ago));
}

/// Moves each earlier run's log one place back ("vantor.log" becomes "vantor.1.log"), the oldest
/// of those kept dropping out.
void keep_earlier_runs(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::remove(run_log(folder, kEarlierRunsKept), ignored);
    for (unsigned runs_ago = kEarlierRunsKept; runs_ago > 0; --runs_ago) {
        std::filesystem::rename(run_log(folder, runs_ago - 1), run_log(folder, runs_ago), ignored);
    }
}

void open_log(bool new_run) {
    LogSettings settings = log_settings_from_environment();
    const std::filesystem::path folder = app_data_dir() / "logs";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    if (new_run) keep_earlier_runs(folder);
    log::install(run_log(folder, 0).string(), settings.filter, settings.style);
}

}  // namespace

void refuse_foreign_data_folder_or_exit() {
    // Another user's folder, or links planted in ours, would receive the lock, the log and every
    // file after them: nothing is written until the folder is known to be the user's.
    if (const Status ours = refuse_foreign_data_folder(); !ours) {
        std::fprintf(stderr, "Vantor Studio: %s\n", ours.error().message.c_str());
        std::exit(kForeignDataFolder);
    }
}

void start_logging() {
    refuse_foreign_data_folder_or_exit();
    const Status private_folder = make_data_folder_private();
    std::optional<MergeCounts> merged = migrate_legacy_data_dir();
    open_log(true);
    if (!private_folder) kEntryLog.warn("{}", private_folder.error().message);
    raise_descriptor_limit();
    if (merged && (merged->copied != 0 || merged->errors != 0)) {
        kEntryLog.info("[migrate] Norvika → NORVYKA: {} file(s) copied, {} error(s) (legacy folder kept intact)",
                       merged->copied, merged->errors);
    }
}

void start_logging_beside_first_copy() {
    open_log(false);
}

Settings load_settings() {
    seed_environment(development_build());
    return settings_from_environment();
}

Core::Core(Settings settings, AppHandle& app)
    : settings_(std::move(settings)),
      app_(app),
      runtime_(std::make_unique<TaskRuntime>(worker_count(), kBlockingWorkers)),
      dispatcher_(states_, app_, *runtime_, commands::all_handlers()) {
    states_.open_melodex(std::make_unique<melodex_bridge::Bridge>(app_data_dir() / "melodex", key_store(settings_)));
    log::start_realtime_drain();
}

Core::~Core() {
    watchdog_.reset();
    // A sign-in still waiting for the browser would hold the runtime's end for minutes.
    states_.sign_ins().cancel();
    runtime_.reset();
}

void Core::setup_app(WatchdogTiming watchdog_timing) {
    kLog.info("Vantor Studio started");
    // Before the session brings back any plug-in: which one the last run died inside.
    vst3_host::install_plugin_fault_record(app_data_dir() / "plugin_fault.txt");
    restore_snapshot_faders(states_);
    activate_instant_setlist(states_);
    auto handles = states_.audio().with_even_if_poisoned([this](AppAudioState& pipeline) {
        // Effects are set up on this, the main thread; a restart elsewhere posts their set-up here.
        pipeline.set_main_thread(std::this_thread::get_id(), [this](std::function<void()> task) {
            if (!app_.post_to_main(task)) task();
        });
        pipeline.choose_unnamed_devices();
        if (auto started = pipeline.start(); started) {
            kLog.info("Audio pipeline auto-started successfully");
        } else {
            kLog.warn("Audio pipeline auto-start failed: {} (user can start manually)", started.error().message);
        }
        return audio_engine::commands::poll_handles(pipeline);
    });
    states_.register_poll(std::make_unique<Guarded<AppPollState>>(AppPollState{handles}));
    watchdog_ = std::make_unique<PipelineWatchdog>(
        states_.audio_handle(), handles.stats,
        [this](std::string_view event, std::string_view payload) { app_.emit(event, json::Value(payload)); },
        watchdog_timing);
    watchdog_->start();
}

}  // namespace vantor::app
