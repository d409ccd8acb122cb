/*
 * Checks the log file that a start of the program writes below the data folder: how earlier runs
 * are kept under numbered names, how a full, unwritable or unopenable file is handled, and what a
 * start itself reports. Lines go to stderr as well as to the file, so the tests capture stderr and
 * can compare the two. The logger belongs to the process, and calling start_logging again plays
 * the part of the next start.
 */
#include <sys/resource.h>

#include <cerrno>
#include <cstring>

#include "temporary_home.hpp"
#include "vantor/app/core.hpp"
#include "vantor/base/log.hpp"

namespace vantor::app {
namespace {

class LogFile : public testing::TemporaryHome {
protected:
    // The order matters: the log has to let go of its file in the temporary home before the base
    // class tears that home down.
    void TearDown() override {
        log::install_stderr("info", log::Style::never);
        TemporaryHome::TearDown();
    }
    std::filesystem::path log_file() const { return data() / "logs" / "vantor.log"; }

    /// One normal start's logging, with the console's copy swallowed.
    std::string start_and_log(const char* message) {
        ::testing::internal::CaptureStderr();
        // This moves the previous run's file aside before opening a new one, so each call of the
        // helper counts as one run.
        start_logging();
        constexpr log::Target kLog{"vantor_desk"};
        kLog.info("{}", message);
        return ::testing::internal::GetCapturedStderr();
    }
};

TEST_F(LogFile, EachStartBeginsAFileOfItsOwnAndTheLastRunsAreKept) {
    // Two starts more than there are files kept, so the oldest run must drop out. With 4 kept
    // there are 6 starts: vantor.1.log holds run 5, vantor.4.log holds run 2, and run 1 is gone.
    const unsigned starts = kEarlierRunsKept + 2;
    std::string console;
    for (unsigned run = 1; run <= starts; ++run) console = start_and_log(fmt::format("run {}", run).c_str());
    const std::string text = read(log_file());
    EXPECT_EQ(text, console) << "the console gets the same lines";
    // The fixed 6 holds only while kEarlierRunsKept is 4; a change of that constant has to be
    // followed here.
    EXPECT_NE(text.find("] run 6\n"), std::string::npos);
    for (unsigned runs_ago = 1; runs_ago <= kEarlierRunsKept; ++runs_ago) {
        const std::string earlier = read(data() / "logs" / fmt::format("vantor.{}.log", runs_ago));
        EXPECT_NE(earlier.find(fmt::format("] run {}\n", starts - runs_ago)), std::string::npos) << earlier;
        // The inner search finds the first run line, the outer one starts a character after it and
        // must find no second.
        EXPECT_EQ(earlier.find("] run", earlier.find("] run") + 1), std::string::npos) << "one run a file";
    }
    EXPECT_FALSE(std::filesystem::exists(data() / "logs" / fmt::format("vantor.{}.log", kEarlierRunsKept + 1)));
}

TEST_F(LogFile, AStartBesideTheFirstCopyAppendsToItsLogAndMovesNothing) {
    start_and_log("the first copy");
    ::testing::internal::CaptureStderr();
    start_logging_beside_first_copy();
    constexpr log::Target kLog{"vantor_desk"};
    kLog.info("the second start");
    ::testing::internal::GetCapturedStderr();
    const std::string text = read(log_file());
    EXPECT_LT(text.find("the first copy"), text.find("the second start")) << text;
    // The first copy may still be writing to its file, so a second start must not rename it.
    EXPECT_FALSE(std::filesystem::exists(data() / "logs" / "vantor.1.log"));
}

TEST_F(LogFile, AFullFileSaysSoOnceAndTheConsoleGoesOn) {
    const std::filesystem::path file = data() / "full.log";
    write(file, std::string(100, 'x') + "\n");  // counted against the limit: the file is appended to
    ::testing::internal::CaptureStderr();
    // The 101 bytes already there leave 299 of the 400. A line here takes 39 bytes, 22 of them the
    // stamp, so twenty lines need 780 and the limit is reached after a few.
    log::install(file.string(), "info", log::Style::never, 400);
    constexpr log::Target kLog{"t"};
    for (int line = 0; line < 20; ++line) kLog.info("line {:02}", line);
    const std::string console = ::testing::internal::GetCapturedStderr();
    const std::string text = read(file);
    EXPECT_TRUE(text.starts_with(std::string(100, 'x') + "\n"));
    // The size may pass the limit a little, since the note that the file is full is written to the
    // file as well.
    EXPECT_LE(text.size(), 400u + 120u) << "one short line past the limit";
    EXPECT_NE(text.find("the log file is full"), std::string::npos) << text;
    EXPECT_EQ(text.find("line 19"), std::string::npos);
    EXPECT_NE(console.find("line 19"), std::string::npos);
    EXPECT_EQ(console.find("the log file is full"), std::string::npos) << "the console is not full";
}

TEST_F(LogFile, AFileThatCannotBeWrittenIsToldAndTheConsoleGoesOn) {
    start_and_log("a normal start");
    EXPECT_EQ(log::file_problem(), std::nullopt);
    ::testing::internal::CaptureStderr();
    log::install("/dev/full", "info", log::Style::never);  // every write: "No space left on device"
    constexpr log::Target kLog{"t"};
    for (int line = 0; line < 3; ++line) kLog.info("line {}", line);
    const std::string console = ::testing::internal::GetCapturedStderr();
    // The expected text comes from strerror, so it follows the platform's own wording.
    EXPECT_EQ(log::file_problem(), std::optional<std::string>(std::strerror(ENOSPC)));
    EXPECT_NE(console.find("line 2"), std::string::npos);
    // Equal first and last positions mean that the message does not occur twice, although three
    // writes failed.
    EXPECT_EQ(console.find("the log file cannot be written"), console.rfind("the log file cannot be written"))
        << "said once: " << console;
}

TEST_F(LogFile, ReportsAMergeThatDidSomething) {
    // A file in the legacy folder is enough to make the next start copy it and log one summary
    // line.
    write(legacy() / "shortcuts.json", "[]");
    start_and_log("after");
    std::string text = read(log_file());
    EXPECT_NE(text.find("INFO  vantor_desk] [migrate] Norvika → NORVYKA: 1 file(s) copied, 0 error(s) (legacy "
                        "folder kept intact)\n"),
              std::string::npos)
        << text;
    start_and_log("nothing left to copy");
    // The legacy file is still there, but its copy exists by now, so the second start has nothing
    // to report. Its log holds this run alone.
    EXPECT_EQ(read(log_file()).find("[migrate]"), std::string::npos);
}

TEST_F(LogFile, AnUnopenableFileLeavesTheConsole) {
    // A plain file of that name keeps the folder from being created, and the start must carry on
    // regardless.
    write(data() / "logs", "a file where the folder should be");
    std::string console = start_and_log("console only");
    EXPECT_NE(console.find("console only"), std::string::npos);
    EXPECT_TRUE(log::file_problem().has_value());
}

TEST_F(LogFile, AStartTakesTheWholeDescriptorAllowanceAndSaysSo) {
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    if (saved.rlim_max < 512) GTEST_SKIP() << "the hard limit leaves nothing to raise";
    // Only the soft limit is lowered. An ordinary process may raise that again up to the hard
    // limit, but could not undo a lowered hard limit.
    rlimit lowered = saved;
    lowered.rlim_cur = 256;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    start_and_log("raised");
    rlimit now{};
    ::getrlimit(RLIMIT_NOFILE, &now);
    // Read before the next start, which begins a new file under the same name.
    const std::string first = read(log_file());
    start_and_log("already raised");
    const std::string second = read(log_file());
    ::setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(now.rlim_cur, saved.rlim_max);
    const std::string said = fmt::format("descriptor limit raised from 256 to {}\n", saved.rlim_max);
    EXPECT_NE(first.find(said), std::string::npos) << first;
    EXPECT_EQ(second.find("descriptor limit"), std::string::npos) << "nothing to say when it is whole";
}

}  // namespace
}  // namespace vantor::app
