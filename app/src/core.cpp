#include "vantor/app/core.hpp"

#include <algorithm>
#include <thread>

#include "commands/handlers.hpp"
#include "vantor/app/data_folder.hpp"
#include "vantor/app/env_files.hpp"
#include "vantor/base/log.hpp"

namespace vantor::app {
namespace {

constexpr log::Target kEntryLog{"vantor_desk"};
constexpr log::Target kLog{"vantor_desk_lib"};

/// Workers mostly wait on locks, the network or the main thread; blocking work gets its own.
constexpr unsigned kBlockingWorkers = 8;

unsigned worker_count() {
    return std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
}

}  // namespace

void start_logging() {
    std::optional<MergeCounts> merged = migrate_legacy_data_dir();
    LogSettings settings = log_settings_from_environment();
    std::filesystem::path file = app_data_dir() / "logs" / "vantor.log";
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    log::install(file.string(), settings.filter, settings.style);
    if (merged && (merged->copied != 0 || merged->errors != 0)) {
        kEntryLog.info("[migrate] Norvika → NORVYKA: {} file(s) copied, {} error(s) (legacy folder kept intact)",
                       merged->copied, merged->errors);
    }
}

Settings load_settings() {
    seed_environment(development_build());
    return settings_from_environment();
}

Core::Core(Settings settings, AppHandle& app)
    : settings_(std::move(settings)),
      app_(app),
      runtime_(std::make_unique<TaskRuntime>(worker_count(), kBlockingWorkers)),
      dispatcher_(states_, app_, *runtime_, commands::all_handlers()) {}

Core::~Core() {
    runtime_.reset();
}

void Core::setup_app() {
    kLog.info("Vantor Studio started");
    states_.register_poll(std::make_unique<Guarded<AppPollState>>());
}

}  // namespace vantor::app
