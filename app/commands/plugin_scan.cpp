/*
 * Runs a caller's scan on the blocking pool and waits for its list on the calling thread, but no
 * longer than the limit. One function does the waiting and turns a late or throwing scan into a
 * failed Result; the other goes through it and turns a list into JSON. The only link between the
 * two threads is a promise that both sides can outlive.
 */
#include "commands/plugin_scan.hpp"

#include <future>

#include "commands/plugin_records.hpp"
#include "vantor/base/log.hpp"

namespace vantor::commands {

// Blocks the calling thread until the scan ends or `limit` passes, whichever comes first, so a
// quick scan costs only its own time. The scan runs on another thread and may outlast this call:
// whatever it captures must stay valid until it ends, not just until this returns.
Result<std::vector<vst3_host::VstPluginInfo>> scan_list_within(
    app::TaskRuntime& runtime, std::chrono::milliseconds limit,
    std::function<std::vector<vst3_host::VstPluginInfo>()> scan) {
    using Found = std::vector<vst3_host::VstPluginInfo>;
    // Shared, because the caller may return before the scan ends: the task's own copy then keeps
    // the promise alive until its result is set. A std::promise captured by value would also make
    // the lambda impossible to copy.
    auto promise = std::make_shared<std::promise<Found>>();
    auto found = promise->get_future();
    runtime.spawn_blocking([promise, scan = std::move(scan)] {
        try {
            promise->set_value(scan());
        } catch (...) {
            // Carries the exception over to the waiting thread, where `get()` throws it again; it
            // does not leave the task.
            promise->set_exception(std::current_exception());
        }
    });
    // A future taken from a promise, unlike one from std::async, does not block in its destructor,
    // so returning from here really leaves the scan behind.
    if (found.wait_for(limit) != std::future_status::ready) {
        constexpr log::Target kLog = log::kCommands;
        kLog.warn("[scan] plugin scan timed out (90s) — see preceding [scan] probing: line for the culprit bundle");
        return fail_text(
            "プラグインスキャンが時間内に完了しませんでした。VST3 "
            "フォルダに読み取れないファイルがある可能性があります。");
    }
    try {
        // The result is ready by now, so this does not wait: it moves the list out or throws what
        // the scan threw.
        return found.get();
    } catch (const std::exception& e) {
        return fail("Scan task failed: {}", e.what());
    } catch (...) {
        // Reached by a thrown value that does not derive from std::exception and so has no text to
        // show.
        return fail_text("Scan task failed: unknown failure");
    }
}

Result<json::Value> scan_within(app::TaskRuntime& runtime, std::chrono::milliseconds limit,
                                std::function<std::vector<vst3_host::VstPluginInfo>()> scan) {
    // The conversion runs only on a found list; a time-out or a failed scan passes through with
    // its error unchanged.
    return scan_list_within(runtime, limit, std::move(scan))
        .map([](const std::vector<vst3_host::VstPluginInfo>& found) { return records::plugins(found); });
}

}  // namespace vantor::commands
