// The page's scan under its time limit, with scans that answer, hang or throw.

#include <future>
#include <stdexcept>

#include <gtest/gtest.h>

#include "commands/plugin_scan.hpp"

namespace vantor::commands {
namespace {

using namespace std::chrono_literals;

// The three scans share one runtime and run in turn, so the last also shows that a timed-out scan
// does not block those after it.
TEST(PluginScan, AnswersTheListOrTheTimeOutOrTheScansFailure) {
    app::TaskRuntime runtime(1, 1);
    auto listed = scan_within(runtime, 5s, [] {
        vst3_host::VstPluginInfo found;
        found.name = "ZamComp";
        return std::vector<vst3_host::VstPluginInfo>{found};
    });
    ASSERT_TRUE(listed) << listed.error().message;
    ASSERT_NE(listed->as_array().at(0).find("name"), nullptr);
    EXPECT_EQ(listed->as_array().at(0).find("name")->as_string(), "ZamComp");

    // The second scan waits on this promise and cannot finish within its 50 ms. The future is
    // shared because the scan function holds a copy of it, and a plain future cannot be copied.
    std::promise<void> release;
    auto blocked = release.get_future().share();
    auto hung = scan_within(runtime, 50ms, [blocked] {
        blocked.wait();
        return std::vector<vst3_host::VstPluginInfo>{};
    });
    ASSERT_FALSE(hung);
    EXPECT_EQ(
        hung.error().message,
        "プラグインスキャンが時間内に完了しませんでした。VST3 フォルダに読み取れないファイルがある可能性があります。");
    release.set_value();  // the abandoned scan ends; the next one starts afresh

    // The return type is spelled out because a body that just throws would be deduced as void.
    auto failed = scan_within(
        runtime, 5s, []() -> std::vector<vst3_host::VstPluginInfo> { throw std::runtime_error("folder vanished"); });
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message, "Scan task failed: folder vanished");
}

}  // namespace
}  // namespace vantor::commands
