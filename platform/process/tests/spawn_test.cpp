/*
 * Tests the PATH lookup and the desktop opener against shell scripts that stand in for the real
 * `xdg-open`. The fixture puts its own folder on PATH before a test and restores PATH afterwards.
 * One script records its arguments in a file that the test waits for; others exit, sleep or kill
 * themselves to reach the error and timeout paths. PATH and the working folder belong to the whole
 * process, so these tests must not run beside others in the same process.
 */
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "vantor/base/files.hpp"
#include "vantor/process/environment.hpp"
#include "vantor/process/spawn.hpp"

namespace fs = std::filesystem;
using namespace vantor;

namespace {

/// A folder with a stand-in `xdg-open` that writes each argument it gets on a line of its own.
class FakeOpener : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder_ = fs::temp_directory_path() / ("vantor-open-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        std::ofstream script(folder_ / "xdg-open");
        // The arguments go to a temporary name that is then renamed, so a test that sees the
        // record sees all of it.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << (folder_ / "args.tmp").string()
               << "\"\nmv \"" << (folder_ / "args.tmp").string() << "\" \"" << record().string() << "\"\n";
        script.close();
        fs::permissions(folder_ / "xdg-open", fs::perms::owner_all);
        saved_path_ = process::variable("PATH").value_or("");
        ::setenv("PATH", (":" + folder_.string() + ":/usr/bin:/bin").c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", saved_path_.c_str(), 1);
        fs::remove_all(folder_);
    }
    fs::path record() const { return folder_ / "args"; }
    /// Puts a stand-in `xdg-open` with this shell body in place of the recording one.
    void opener(const std::string& body) const {
        std::ofstream script(folder_ / "xdg-open");
        script << "#!/bin/sh\n" << body << "\n";
        script.close();
        fs::permissions(folder_ / "xdg-open", fs::perms::owner_all);
    }
    // Polls for at most 500 × 10 ms, about 5 seconds. If no record appears, the text returned
    // matches no expected value, so the test fails instead of hanging.
    std::string wait_for_record() const {
        for (int i = 0; i < 500 && !fs::exists(record()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return files::read(record()).value_or("<never written>");
    }

    fs::path folder_;
    std::string saved_path_;
};

TEST_F(FakeOpener, FindsTheProgramInPathSkippingEmptyEntries) {
    auto found = process::find_on_path("xdg-open");
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, folder_ / "xdg-open");
    EXPECT_FALSE(process::find_on_path("no-such-program-anywhere"));
    EXPECT_FALSE(process::find_on_path("../xdg-open"));
}

TEST_F(FakeOpener, NeverLooksInTheWorkingFolder) {
    // The checks below are EXPECT, not ASSERT: a failure must not skip the line that puts the
    // working folder back.
    const fs::path saved = fs::current_path();
    fs::current_path(folder_.parent_path());
    const std::string name = folder_.filename().string();
    for (const std::string& entries : {name, "./" + name, name + "/.", "." + std::string(":") + name}) {
        ::setenv("PATH", entries.c_str(), 1);
        EXPECT_FALSE(process::find_on_path("xdg-open")) << entries;
    }
    fs::current_path(folder_);
    ::setenv("PATH", ".:/nonexistent-folder", 1);
    EXPECT_FALSE(process::find_on_path("xdg-open"));
    fs::current_path(saved);
}

TEST_F(FakeOpener, HandsTheTargetOverAsOneArgumentWithoutAShell) {
    const std::string url = "https://example.org/a b?x=1&y=$(touch pwned);`id`";
    ASSERT_TRUE(process::open_with_desktop(url));
    // The script ends each argument with a newline, so a split at the blank would show up as a
    // second line.
    EXPECT_EQ(wait_for_record(), url + "\n");
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
}

TEST_F(FakeOpener, ReportsWhatTheOpenerSaysByItsExitStatus) {
    // 143 is 128 + 15, the shell's convention for a process ended by SIGTERM.
    const struct {
        std::string body, message;
    } cases[] = {
        {"exit 3", "xdg-open found no program to open it (exit status 3)"},
        {"exit 4", "the program xdg-open chose failed to open it (exit status 4)"},
        {"exit 9", "xdg-open ended with exit status 9"},
        {"kill -TERM $$", "xdg-open ended with exit status 143"},
    };
    for (const auto& c : cases) {
        opener(c.body);
        auto opened = process::open_with_desktop("https://example.org");
        ASSERT_FALSE(opened) << c.body;
        EXPECT_EQ(opened.error().message, c.message);
    }
    opener("exit 0");
    EXPECT_TRUE(process::open_with_desktop("https://example.org"));
}

TEST_F(FakeOpener, AnOpenerThatWaitsForTheBrowserCountsAsOpened) {
    // The script outlives the 200 ms wait, and an opener still running then counts as success.
    opener("sleep 3");
    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(process::open_with_desktop("https://example.org", std::chrono::milliseconds(200)));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

TEST_F(FakeOpener, RefusesTargetsThatReadAsOptions) {
    // The recording script would accept this argument and exit with 0, so the failure has to come
    // from the call itself.
    EXPECT_FALSE(process::open_with_desktop("--help"));
}

TEST(OpenWithDesktop, ReportsAMissingOpener) {
    // No fixture restores PATH here, so the test does it before the ASSERT, which may return
    // early.
    std::string saved = process::variable("PATH").value_or("");
    ::setenv("PATH", "/nonexistent-folder", 1);
    auto opened = process::open_with_desktop("https://example.org");
    ::setenv("PATH", saved.c_str(), 1);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().message, "xdg-open was not found on PATH");
}

}  // namespace
