#pragma once
/// The shell's updater operations over the self-updater: "updater.check" answers the offer or
/// null, "updater.download_and_install" answers null once the new file is in place. Both run on
/// the blocking pool; the download reports to the page as the event "updater:progress" with
/// {event: "Started", contentLength}, {event: "Progress", chunkLength} and {event: "Finished"}.

#include <memory>

#include "vantor/app/app_handle.hpp"
#include "vantor/app/task_runtime.hpp"
#include "vantor/self-update/self_update.hpp"
#include "vantor/web-shell/shell.hpp"

namespace vantor::app {

[[nodiscard]] std::shared_ptr<web_shell::Updater> updater_bridge(self_update::Options options, TaskRuntime& runtime,
                                                                 AppHandle& events);

}  // namespace vantor::app
