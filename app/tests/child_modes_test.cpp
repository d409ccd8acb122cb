/*
 * Checks how a command line selects a child mode and what a probe reports when its plug-in cannot
 * be loaded. A table of argument lists goes through child_mode and is compared with the expected
 * variant, where std::monostate stands for no child mode. The failing probe is then run inside the
 * test process, with its standard output captured.
 */
#include <gtest/gtest.h>

#include "vantor/app/child_modes.hpp"

namespace vantor::app {
namespace {

// Puts a program name in front, because child_mode expects the whole command line and the switch
// in second place.
ChildMode mode_of(const std::vector<std::string_view>& arguments) {
    std::vector<std::string_view> command_line{"vantor-desk"};
    for (auto argument : arguments) command_line.push_back(argument);
    return child_mode(command_line);
}

TEST(ChildModes, SwitchFirstWithEnoughArguments) {
    struct Case {
        std::vector<std::string_view> arguments;
        ChildMode expected;
    };
    // The switch must come first and match in case, and too few arguments select no mode. Surplus
    // ones are ignored. The format is passed on as typed, "Vst2" included, and the two numbers
    // count only as a pair: "44100" alone leaves both at their defaults.
    const Case cases[] = {
        {{}, std::monostate{}},
        {{"--probe-cp"}, std::monostate{}},
        {{"--probe-plugin", "/p/x.vst3"}, std::monostate{}},
        {{"--probe-cp", "/p/x.vst3"}, ProbeConnectionPoint{"/p/x.vst3"}},
        {{"--probe-cp", "/p/x.vst3", "ignored", "too"}, ProbeConnectionPoint{"/p/x.vst3"}},
        {{"--probe-vendor"}, std::monostate{}},
        {{"--probe-vendor", "/p/x.so", "ignored"}, ProbeVendor{"/p/x.so"}},
        {{"--probe-plugin", "/p/x.so", "vst2"}, ProbePlugin{"/p/x.so", "vst2"}},
        {{"--probe-plugin", "/p/x.so", "Vst2", "ignored"}, ProbePlugin{"/p/x.so", "Vst2"}},
        {{"--probe-plugin", "/p/x.so", "vst3", "44100", "1024"}, ProbePlugin{"/p/x.so", "vst3", {44100, 1024}}},
        {{"--probe-plugin", "/p/x.so", "vst3", "44100"}, ProbePlugin{"/p/x.so", "vst3"}},
        {{"--PROBE-CP", "/p/x.vst3"}, std::monostate{}},
        {{"--automation", "--probe-cp", "/p/x.vst3"}, std::monostate{}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mode_of(c.arguments), c.expected) << ::testing::PrintToString(c.arguments);
    }
}

TEST(ChildModes, APluginThatCannotBeLoadedFailsTheProbeWithItsStatusLine) {
    ::testing::internal::CaptureStdout();
    int code = run_child_mode(ProbePlugin{"/p/x.so", "vst3"});
    std::string status = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 1);
    // Only the start of the status line is fixed; the loader's own reason may follow it.
    EXPECT_TRUE(status.starts_with("FAIL:load:")) << status;
}

}  // namespace
}  // namespace vantor::app
