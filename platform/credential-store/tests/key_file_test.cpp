/*
 * Runs the file-backed store against real files in a temporary folder. The tests cover a first
 * write, a key file written by hand, and files whose mode or type must make the read fail.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "vantor/base/log.hpp"
#include "vantor/credential-store/credential_store.hpp"

namespace fs = std::filesystem;

namespace {

struct KeyFile : ::testing::Test {
    // The process id keeps parallel test processes apart. Tests within one process share the path,
    // hence the removal both before and after each.
    fs::path folder = fs::temp_directory_path() / ("vantor-key-file-" + std::to_string(::getpid()));
    void SetUp() override { fs::remove_all(folder); }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(KeyFile, IsEmptyUntilWrittenThenHoldsTheTextInAPrivateFile) {
    // Neither parent folder exists yet, so the write has to create them.
    auto store = vantor::credential_store::key_file(folder / "vantor-desk" / "key");
    EXPECT_EQ(store->read().value(), std::nullopt);
    ASSERT_TRUE(store->write("c2VjcmV0"));
    EXPECT_EQ(store->read().value(), "c2VjcmV0");
    struct stat info{};
    ASSERT_EQ(::stat((folder / "vantor-desk" / "key").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(KeyFile, TakesAHandWrittenLineAndReportsAnUnreadableFile) {
    fs::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the line is on disk before the
    // read.
    std::ofstream(folder / "key") << "c2VjcmV0\n";
    // Set explicitly because the umask could leave the file readable by others, which the store
    // refuses.
    fs::permissions(folder / "key", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(vantor::credential_store::key_file(folder / "key")->read().value(), "c2VjcmV0");
    // A folder in the key's place must be a failure, not an empty store.
    fs::create_directories(folder / "dir");
    EXPECT_FALSE(vantor::credential_store::key_file(folder / "dir")->read());
}

TEST_F(KeyFile, RefusesAFileThatOtherUsersCanReadOrWrite) {
    fs::create_directories(folder);
    std::ofstream(folder / "key") << "c2VjcmV0\n";
    vantor::log::install_stderr("warn", vantor::log::Style::never);
    // One extra bit at a time: modes 0604, 0640 and 0620.
    for (fs::perms open : {fs::perms::others_read, fs::perms::group_read, fs::perms::group_write}) {
        fs::permissions(folder / "key", fs::perms::owner_read | fs::perms::owner_write | open);
        ::testing::internal::CaptureStderr();
        auto secret = vantor::credential_store::key_file(folder / "key")->read();
        // Fetched before the assertions, since a failing ASSERT leaves the test and would leave
        // the capture running.
        const std::string logged = ::testing::internal::GetCapturedStderr();
        ASSERT_FALSE(secret);
        EXPECT_NE(secret.error().message.find("other users"), std::string::npos) << secret.error().message;
        EXPECT_NE(secret.error().message.find("chmod 600"), std::string::npos) << secret.error().message;
        // The refusal is in the log, with the file's name and never its content.
        EXPECT_NE(logged.find("ERROR credential_store] key file " + (folder / "key").string() + " refused"),
                  std::string::npos)
            << logged;
        EXPECT_EQ(logged.find("c2VjcmV0"), std::string::npos) << logged;
    }
}

}  // namespace
