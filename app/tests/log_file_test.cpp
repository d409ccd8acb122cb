#include <sys/resource.h>

#include "temporary_home.hpp"
#include "vantor/app/core.hpp"
#include "vantor/base/log.hpp"

namespace vantor::app {
namespace {

class LogFile : public testing::TemporaryHome {
protected:
    void TearDown() override {
        log::install_stderr("info", log::Style::never);
        TemporaryHome::TearDown();
    }
    std::filesystem::path log_file() const { return data() / "logs" / "vantor.log"; }

    /// One normal start's logging, with the console's copy swallowed.
    std::string start_and_log(const char* message) {
        ::testing::internal::CaptureStderr();
        start_logging();
        constexpr log::Target kLog{"vantor_desk"};
        kLog.info("{}", message);
        return ::testing::internal::GetCapturedStderr();
    }
};

TEST_F(LogFile, EachStartEmptiesTheFileAndTheConsoleGetsTheSameLines) {
    std::string first = start_and_log("first run");
    EXPECT_NE(read(log_file()).find("INFO  vantor_desk] first run\n"), std::string::npos);
    std::string second = start_and_log("second run");
    std::string text = read(log_file());
    EXPECT_EQ(text.find("first run"), std::string::npos);
    EXPECT_EQ(text, second);
}

TEST_F(LogFile, ReportsAMergeThatDidSomething) {
    write(legacy() / "shortcuts.json", "[]");
    start_and_log("after");
    std::string text = read(log_file());
    EXPECT_NE(text.find("INFO  vantor_desk] [migrate] Norvika → NORVYKA: 1 file(s) copied, 0 error(s) (legacy "
                        "folder kept intact)\n"),
              std::string::npos)
        << text;
    start_and_log("nothing left to copy");
    EXPECT_EQ(read(log_file()).find("[migrate]"), std::string::npos);
}

TEST_F(LogFile, AnUnopenableFileLeavesTheConsole) {
    write(data() / "logs", "a file where the folder should be");
    std::string console = start_and_log("console only");
    EXPECT_NE(console.find("console only"), std::string::npos);
}

TEST_F(LogFile, AStartTakesTheWholeDescriptorAllowanceAndSaysSo) {
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    if (saved.rlim_max < 512) GTEST_SKIP() << "the hard limit leaves nothing to raise";
    rlimit lowered = saved;
    lowered.rlim_cur = 256;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    start_and_log("raised");
    rlimit now{};
    ::getrlimit(RLIMIT_NOFILE, &now);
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
