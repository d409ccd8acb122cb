/*
 * Exercises KeyValueStores against real files: values live in memory once set, and reach the disk
 * only through save. The tests reopen the folder with a second object, or read the file's bytes
 * directly, to tell the two states apart. They also require that a failed load or save leaves the
 * file exactly as it was and no temporary file behind.
 */
#include "kv_store.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scratch_mounts.hpp"
#include "temporary_files.hpp"
#include "vantor/base/files.hpp"

namespace vantor::web_shell {
namespace {

namespace fs = std::filesystem;

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep parallel runs apart, and anything left by an earlier
        // run is removed. The folder itself isn't created, so tests that put a file there first
        // must create it.
        folder_ = fs::temp_directory_path() / ("vantor-kv-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_F(KeyValueStoreTest, ValuesSurviveSaveAndLoad) {
    {
        KeyValueStores stores(folder_);
        // A key in a file that doesn't exist yet reads as null, not as an error.
        EXPECT_EQ(stores.get("settings.json", "theme").value(), json::Value());
        ASSERT_TRUE(stores.set("settings.json", "theme", json::object({{"name", "dark"}, {"size", 3}})));
        ASSERT_TRUE(stores.set("settings.json", "port", 8080));
        ASSERT_TRUE(stores.set("settings.json", "port", 8081));
        ASSERT_TRUE(stores.save("settings.json"));
    }
    // The first object is gone by now, so these values can only come from the file. The port is
    // 8081 because the second set replaced the first.
    KeyValueStores again(folder_);
    EXPECT_EQ(json::write(again.get("settings.json", "port").value()), "8081");
    EXPECT_EQ(json::write(again.get("settings.json", "theme").value()), R"({"name":"dark","size":3})");
    EXPECT_FALSE(vantor::testing::holds_temporary_file(folder_));
}

TEST_F(KeyValueStoreTest, ASaveKeepsTheFilesMemberOrderAtEveryDepth) {
    fs::create_directories(folder_);
    // Chosen to trip a careless reader: a dot inside a key, a string holding a brace and an
    // escaped quote, an empty object, and "b" given twice.
    const std::string text =
        "{\n  \"overlay.theme\": {\"z\": 1, \"a\": [{\"y\": \"}\\\"\", \"b\": 2}]},\n  \"b\": 1,\n"
        "  \"a\": {},\n  \"b\": 2\n}";
    std::ofstream(folder_ / "settings.json") << text;
    KeyValueStores stores(folder_);
    ASSERT_TRUE(stores.set("settings.json", "new", true));
    ASSERT_TRUE(stores.save("settings.json"));
    // Of the two "b" members the last one stays, with its value 2 and its place after "a". The new
    // key goes to the end, and the file is written with two-space indentation and a final newline.
    EXPECT_EQ(files::read(folder_ / "settings.json").value(),
              "{\n  \"overlay.theme\": {\n    \"z\": 1,\n    \"a\": [\n      {\n        \"y\": \"}\\\"\",\n"
              "        \"b\": 2\n      }\n    ]\n  },\n  \"a\": {},\n  \"b\": 2,\n  \"new\": true\n}\n");
}

TEST_F(KeyValueStoreTest, AnUnreadableFileFailsAndIsKept) {
    fs::create_directories(folder_);
    // An array cut off in the middle, so it is neither valid JSON nor an object.
    std::ofstream(folder_ / "settings.json") << "[1, 2";
    KeyValueStores stores(folder_);
    EXPECT_FALSE(stores.load("settings.json"));
    // Setting a value fails as well, so nothing can be stored that a later save would write over
    // the unreadable file.
    EXPECT_FALSE(stores.set("settings.json", "a", 1));
    EXPECT_FALSE(stores.save("settings.json"));
    EXPECT_EQ(files::read(folder_ / "settings.json").value(), "[1, 2");
}

TEST_F(KeyValueStoreTest, NamesArePlainFileNames) {
    KeyValueStores stores(folder_);
    // Refuses an empty name, either kind of slash and a leading dot.
    for (const char* name : {"", "../x.json", "a/b.json", ".hidden", "a\\b"}) {
        EXPECT_FALSE(stores.load(name)) << name;
    }
    // No such file exists here: a valid name with no file behind it loads successfully.
    EXPECT_TRUE(stores.load("overlay-settings_2.json"));
}

/// The page's settings on a full disk and in a read-only folder: the save fails, the file keeps
/// its bytes, and the value stays in the store until a later save can write it.
TEST_F(KeyValueStoreTest, AnUnwritableFolderFailsTheSaveAndLosesNothing) {
    testing::ScratchMounts mounts;
    if (mounts.unavailable()) GTEST_SKIP() << *mounts.unavailable();
    fs::create_directories(folder_);
    // 256 << 10 is 262144 bytes, small enough for the filler to use up quickly.
    ASSERT_TRUE(mounts.mount_small(folder_, 256 << 10));
    KeyValueStores stores(folder_);
    ASSERT_TRUE(stores.set("settings.json", "theme", "light"));
    ASSERT_TRUE(stores.save("settings.json"));
    const std::string saved = files::read(folder_ / "settings.json").value();

    // The full disk comes first, because the filler can't be written once the folder is read-only.
    for (bool full : {true, false}) {
        SCOPED_TRACE(full ? "full disk" : "read-only folder");
        if (full) {
            testing::ScratchMounts::fill_up(folder_ / "filler");
        } else {
            ASSERT_TRUE(mounts.make_read_only(folder_));
        }
        ASSERT_TRUE(stores.set("settings.json", "theme", "dark"));
        auto refused = stores.save("settings.json");
        ASSERT_FALSE(refused);
        // The error names the temporary file, so the failure comes while writing that one, before
        // settings.json is replaced.
        EXPECT_NE(refused.error().message.find("settings.json.tmp"), std::string::npos) << refused.error().message;
        EXPECT_EQ(files::read(folder_ / "settings.json").value(), saved);
        EXPECT_FALSE(vantor::testing::holds_temporary_file(folder_));
        // Memory holds "dark" while the file still says "light".
        EXPECT_EQ(stores.get("settings.json", "theme").value(), json::Value("dark"));
        if (full) {
            // Each pass undoes its own obstacle: the next pass, and the save after the loop, need
            // a folder that can be written again.
            fs::remove(folder_ / "filler");
        } else {
            ASSERT_TRUE(mounts.unmount(folder_));
        }
    }
    ASSERT_TRUE(stores.save("settings.json"));
    // A fresh object has nothing in memory, so this reads what the last save put on disk.
    EXPECT_EQ(KeyValueStores(folder_).get("settings.json", "theme").value(), json::Value("dark"));
}

}  // namespace
}  // namespace vantor::web_shell
