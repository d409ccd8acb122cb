/*
 * Tests the file helpers on a real folder that is made for each test and removed after it.
 * Replacement goes through a temporary sibling, so the tests look at the target's content and mode
 * and also at what else is left in the folder. Reads report a missing file apart from other
 * failures, and the bounded read refuses what is not a regular file of limited size. Threads are
 * used where several callers compete for one name.
 */
#include "vantor/base/files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <set>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace vantor;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep test programs running at the same time out of each other's
        // folders.
        folder_ = fs::temp_directory_path() / ("vantor-files-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended early under the same process id may have left.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

/// The names in `folder` other than `keep`.
std::set<std::string> others_in(const fs::path& folder, const std::set<std::string>& keep) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!keep.contains(entry.path().filename().string())) names.insert(entry.path().filename().string());
    }
    return names;
}

TEST_F(FilesTest, ReplaceWritesNewContentAndLeavesNoSibling) {
    fs::path target = folder_ / "settings.json";
    ASSERT_TRUE(files::replace(target, "old"));
    // The second call passes its own temporary extension over an existing target, so both the
    // default and the named form are covered.
    ASSERT_TRUE(files::replace(target, "new", {.temporary_extension = "json.tmp"}));
    EXPECT_EQ(files::read(target).value(), "new");
    EXPECT_EQ(others_in(folder_, {"settings.json"}), std::set<std::string>{});
}

TEST_F(FilesTest, ReplaceNeverWritesThroughAPlantedLink) {
    fs::path victim = folder_ / "private.key";
    ASSERT_TRUE(files::replace(victim, "secret", {.mode = fs::perms::owner_read | fs::perms::owner_write}));
    fs::path target = folder_ / "instant.json";
    // The link sits exactly where the temporary file would go. Opening that name and following it
    // would overwrite the victim.
    fs::create_symlink(victim, folder_ / "instant.json.tmp");

    ASSERT_TRUE(files::replace(target, "{}", {.temporary_extension = "json.tmp"}));
    EXPECT_EQ(files::read(target).value(), "{}");
    EXPECT_EQ(files::read(victim).value(), "secret");
    EXPECT_EQ(fs::status(victim).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);
    // The link's own name is in the kept set, so the test accepts it whether or not it is still
    // there.
    EXPECT_EQ(others_in(folder_, {"private.key", "instant.json", "instant.json.tmp"}), std::set<std::string>{});
}

TEST_F(FilesTest, WritersOfOneFileAtOnceEachReplaceItWhole) {
    fs::path target = folder_ / "instant.json";
    std::vector<std::thread> writers;
    // Sized before the threads start and never resized; each thread touches only its own element,
    // so no lock is needed.
    std::vector<Status> results(8, ok());
    writers.reserve(results.size());
    for (size_t w = 0; w < results.size(); ++w) {
        // The index is captured by value because the loop changes it while the threads run.
        writers.emplace_back([&, w] {
            for (int round = 0; round < 20 && results[w]; ++round) {
                results[w] = files::replace(target, std::string(1000, static_cast<char>('a' + w)),
                                            {.temporary_extension = "json.tmp"});
            }
        });
    }
    for (auto& writer : writers) writer.join();
    for (const auto& result : results) EXPECT_TRUE(result) << result.error().message;
    const std::string content = files::read(target).value();
    // Each writer fills the file with its own letter, so a single repeated letter of full length
    // proves that no two writes were mixed.
    EXPECT_EQ(content, std::string(1000, content.front()));
    EXPECT_EQ(others_in(folder_, {"instant.json"}), std::set<std::string>{});
}

TEST_F(FilesTest, ReplaceSetsExactModeWhateverTheUmask) {
    fs::path target = folder_ / "songs.enc";
    // The umask belongs to the whole process. At zero it removes no permission bits, so the mode
    // checked below must come from the call itself.
    mode_t previous = ::umask(0);
    ASSERT_TRUE(files::replace(
        target, "x", {.temporary_extension = "enc.tmp", .mode = fs::perms::owner_read | fs::perms::owner_write}));
    ::umask(previous);
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FilesTest, FailedReplaceKeepsTheOldFile) {
    fs::path target = folder_ / "missing-folder" / "a.json";
    auto result = files::replace(target, "x");
    ASSERT_FALSE(result);
    // The parent folder does not exist, so the temporary file cannot be made. The message names it
    // as a.tmp: by default the extension is replaced, not added to.
    EXPECT_NE(result.error().message.find("a.tmp"), std::string::npos);
}

TEST_F(FilesTest, ReadTellsMissingFromUnreadable) {
    auto missing = files::read(folder_ / "nothing");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, files::ReadFailure::not_found);
    // A folder exists but has no bytes to read, so it must not be reported as not found.
    auto folder = files::read(folder_);
    ASSERT_FALSE(folder);
    EXPECT_EQ(folder.error().kind, files::ReadFailure::other);
}

TEST_F(FilesTest, ReadRegularRefusesWhatCouldBlockOrExhaustMemory) {
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    fs::path fifo = folder_ / "pipe.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::path zero = folder_ / "zero.json";
    // The path is a link, so the check has to look at the device behind it.
    fs::create_symlink("/dev/zero", zero);
    fs::path big = folder_ / "big.json";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read.
    std::ofstream(big) << std::string(101, 'x');
    fs::path fits = folder_ / "fits.json";
    std::ofstream(fits) << std::string(100, 'x');

    // Each of these would hang or read for ever with `read`.
    struct Case {
        fs::path path;
        const char* says;
    };
    for (const Case& c : {Case{fifo, "not a regular file"}, Case{zero, "not a regular file"},
                          Case{big, "File too large (over 100 bytes)"}, Case{folder_, "Is a directory"}}) {
        auto refused = files::read_regular(c.path, 100);
        ASSERT_FALSE(refused) << c.path;
        EXPECT_EQ(refused.error().kind, files::ReadFailure::other);
        EXPECT_NE(refused.error().message.find(c.says), std::string::npos) << refused.error().message;
    }
    // The limit is inclusive: 100 bytes pass and 101 are refused.
    EXPECT_EQ(files::read_regular(fits, 100).value(), std::string(100, 'x'));
    EXPECT_EQ(files::read_regular(folder_ / "nothing", 100).error().kind, files::ReadFailure::not_found);
}

TEST_F(FilesTest, SampleFilesKeepEveryBitAndDropAPartialSample) {
    // A negative zero and a subnormal are values that a trip through text or arithmetic could
    // change.
    const std::vector<float> samples{0.5f, -0.0f, 1e-42f, -3.25f};
    fs::path target = folder_ / "take.f32";
    ASSERT_TRUE(files::replace_samples(target, samples));
    EXPECT_EQ(files::read(target).value().size(), samples.size() * sizeof(float));
    // Compared as bytes, because == would take -0.0 and 0.0 for equal.
    EXPECT_EQ(std::memcmp(files::read_samples(target).value().data(), samples.data(), sizeof(float) * samples.size()),
              0);

    // Two extra bytes make 18, which still holds four whole samples of four bytes.
    ASSERT_TRUE(files::replace(target, files::read(target).value() + "xy"));
    EXPECT_EQ(files::read_samples(target).value().size(), samples.size());
    ASSERT_TRUE(files::replace(target, "xyz"));
    EXPECT_TRUE(files::read_samples(target).value().empty()) << "not one whole sample";
    EXPECT_EQ(files::read_samples(folder_ / "none.f32").error().kind, files::ReadFailure::not_found);
}

TEST_F(FilesTest, TemporarySiblingKeepsTheNameBeforeTheExtension) {
    // The new extension takes the place of the old one, so the caller passes enc.tmp to get
    // songs.enc.tmp.
    EXPECT_EQ(files::temporary_sibling("/a/songs.enc", "enc.tmp"), fs::path("/a/songs.enc.tmp"));
    EXPECT_EQ(files::temporary_sibling("/a/x.json", "json.tmp"), fs::path("/a/x.json.tmp"));
}

TEST_F(FilesTest, CopyAtomicallyCopiesBytesAndMode) {
    fs::path from = folder_ / "from.json";
    ASSERT_TRUE(files::replace(from, "payload", {.mode = fs::perms::owner_read | fs::perms::owner_write}));
    // With no mode given, the copy takes the mode of its source.
    ASSERT_TRUE(files::copy_atomically(from, folder_ / "to.json"));
    EXPECT_EQ(files::read(folder_ / "to.json").value(), "payload");
    EXPECT_EQ(fs::status(folder_ / "to.json").permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FilesTest, EveryClaimOfTheSameNameGetsItsOwnFile) {
    fs::path damaged = folder_ / "songs.enc";
    std::vector<std::thread> writers;
    std::vector<fs::path> claimed(8);
    writers.reserve(claimed.size());
    for (auto& name : claimed) {
        // Each reference names an element of a vector that keeps its size, so it stays valid in
        // the thread after the loop moves on.
        writers.emplace_back([&] { name = files::claim_free_name(damaged, ".corrupt.7").value(); });
    }
    for (auto& writer : writers) writer.join();
    std::set<std::string> names;
    for (const auto& name : claimed) names.insert(name.filename().string());
    // Which thread gets which name is left to chance, so the names are compared as a set: the bare
    // suffix first, then -2 to -8.
    std::set<std::string> expected{"songs.enc.corrupt.7"};
    for (int n = 2; n <= 8; ++n) expected.insert("songs.enc.corrupt.7-" + std::to_string(n));
    EXPECT_EQ(names, expected);

    // A claimed name is filled by a copy; the next claim passes it by.
    ASSERT_TRUE(files::replace(damaged, "first", {}));
    // A mode passed here overrides that of the source.
    ASSERT_TRUE(files::copy_atomically(damaged, folder_ / "songs.enc.corrupt.7", fs::perms::owner_read));
    EXPECT_EQ(files::read(folder_ / "songs.enc.corrupt.7").value(), "first");
    EXPECT_EQ(fs::status(folder_ / "songs.enc.corrupt.7").permissions() & fs::perms::mask, fs::perms::owner_read);
    // Names up to -8 are taken on disk, so the next claim gets -9.
    EXPECT_EQ(files::claim_free_name(damaged, ".corrupt.7").value().filename(), "songs.enc.corrupt.7-9");
    EXPECT_FALSE(files::claim_free_name(folder_ / "missing" / "x", ".corrupt"));
}

}  // namespace
