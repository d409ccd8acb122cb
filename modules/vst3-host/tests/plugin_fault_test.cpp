// The record of the plug-in whose code a run died in: written by the fault handler of a child
// process that dies inside a plug-in's call, and nothing when it dies elsewhere.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <optional>

#include "vantor/vst3-host/plugin_fault.hpp"

namespace vantor::vst3_host {
namespace {

/// Dies of `signal` in a child, inside plug-in code when `plugin` is set; returns what the record
/// file holds afterwards.
std::string record_after_death(const std::filesystem::path& file, const char* plugin, int signal) {
    std::filesystem::remove(file);
    pid_t child = ::fork();
    if (child == 0) {
        install_plugin_fault_record(file);
        std::optional<RunningPlugin> running;
        if (plugin != nullptr) running.emplace(plugin);
        ::raise(signal);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child must die of its signal";
    std::ifstream in(file);
    std::string text;
    std::getline(in, text);
    return text;
}

TEST(PluginFault, ADeathInsideAPluginNamesItForTheNextStartUntilForgiven) {
    const auto file = std::filesystem::temp_directory_path() / fmt::format("plugin_fault_{}.txt", ::getpid());
    EXPECT_EQ(record_after_death(file, "/plugins/Verb.vst3", SIGSEGV), "/plugins/Verb.vst3");
    EXPECT_EQ(record_after_death(file, "/plugins/Verb.vst3", SIGABRT), "/plugins/Verb.vst3");
    EXPECT_EQ(record_after_death(file, nullptr, SIGSEGV), "") << "a death elsewhere names nobody";

    EXPECT_EQ(record_after_death(file, "/plugins/Verb.vst3", SIGBUS), "/plugins/Verb.vst3");
    install_plugin_fault_record(file);
    EXPECT_EQ(plugin_that_ended_last_run(), "/plugins/Verb.vst3");
    EXPECT_TRUE(ended_last_run("/plugins/./Verb.vst3"));
    EXPECT_FALSE(ended_last_run("/plugins/Other.vst3"));
    install_plugin_fault_record(file);
    EXPECT_TRUE(ended_last_run("/plugins/Verb.vst3")) << "kept until forgiven";
    forgive_plugin_that_ended_last_run();
    EXPECT_FALSE(plugin_that_ended_last_run());
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(PluginFault, ScopesNest) {
    EXPECT_EQ(RunningPlugin::current(), nullptr);
    {
        RunningPlugin outer("/a.so");
        {
            RunningPlugin inner("/b.so");
            EXPECT_STREQ(RunningPlugin::current(), "/b.so");
            RunningPlugin unnamed("");
            EXPECT_STREQ(RunningPlugin::current(), "/b.so");
        }
        EXPECT_STREQ(RunningPlugin::current(), "/a.so");
    }
    EXPECT_EQ(RunningPlugin::current(), nullptr);
}

}  // namespace
}  // namespace vantor::vst3_host
