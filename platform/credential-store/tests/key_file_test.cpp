#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "vantor/platform/credential_store.hpp"

namespace fs = std::filesystem;

namespace {

struct KeyFile : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("vantor-key-file-" + std::to_string(::getpid()));
    void SetUp() override { fs::remove_all(folder); }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(KeyFile, IsEmptyUntilWrittenThenHoldsTheTextInAPrivateFile) {
    auto store = vantor::credentials::key_file(folder / "vantor-desk" / "key");
    EXPECT_EQ(store->read().value(), std::nullopt);
    ASSERT_TRUE(store->write("c2VjcmV0"));
    EXPECT_EQ(store->read().value(), "c2VjcmV0");
    struct stat info{};
    ASSERT_EQ(::stat((folder / "vantor-desk" / "key").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(KeyFile, TakesAHandWrittenLineAndReportsAnUnreadableFile) {
    fs::create_directories(folder);
    std::ofstream(folder / "key") << "c2VjcmV0\n";
    EXPECT_EQ(vantor::credentials::key_file(folder / "key")->read().value(), "c2VjcmV0");
    fs::create_directories(folder / "dir");
    EXPECT_FALSE(vantor::credentials::key_file(folder / "dir")->read());
}

}  // namespace
