#pragma once
/// The plug-in scan of the page's lists and of the sweep over every plug-in, under a time limit:
/// a bundle whose files block a read must not keep the caller waiting for ever. An abandoned scan runs on to its end on
/// the blocking pool and its list is dropped.

#include <chrono>
#include <functional>
#include <vector>

#include "vantor/app/task_runtime.hpp"
#include "vantor/base/json.hpp"
#include "vantor/base/result.hpp"
#include "vantor/vst3-host/scanner.hpp"

namespace vantor::commands {

inline constexpr std::chrono::seconds kScanLimit{90};

/// The list `scan` finds; fails with the user's time-out text once `limit` has passed, or with
/// "Scan task failed: {}" when the scan throws.
[[nodiscard]] Result<std::vector<vst3_host::VstPluginInfo>> scan_list_within(
    app::TaskRuntime& runtime, std::chrono::milliseconds limit,
    std::function<std::vector<vst3_host::VstPluginInfo>()> scan);

/// As `scan_list_within`, the list as JSON.
[[nodiscard]] Result<json::Value> scan_within(app::TaskRuntime& runtime, std::chrono::milliseconds limit,
                                              std::function<std::vector<vst3_host::VstPluginInfo>()> scan);

}  // namespace vantor::commands
