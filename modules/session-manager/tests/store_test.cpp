/*
 * Tests the store that keeps each setlist as one JSON file in the setlists folder, and the
 * start-up step that loads the "instant" list from it. The tests often go around the store,
 * writing files directly to set up damaged or foreign content and reading the bytes back after a
 * call. A recurring rule is that stored content is not lost: a failed save leaves the earlier
 * file, and a damaged or replaced one is kept under a new name. Ids double as file names, which is
 * why they are checked before use.
 */
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "failing_writes.hpp"
#include "temporary_files.hpp"
#include "temporary_folder.hpp"
#include "vantor/base/set_aside.hpp"
#include "vantor/session-manager/setlist_store.hpp"

namespace vantor::session_manager {
namespace {

namespace fs = std::filesystem;
using testing::read_text;
using testing::write_text;

// Entries get generated ids, so two lists made with the same arguments are not equal once they
// hold entries. Compare such lists through stored text taken from one object.
Setlist named(std::string id, std::string updated_at, std::size_t entries = 0) {
    Setlist list;
    list.id = std::move(id);
    list.name = "name of " + list.id;
    list.created_at = "2024-01-01T00:00:00Z";
    list.updated_at = std::move(updated_at);
    for (std::size_t i = 0; i < entries; ++i) list.entries.push_back(setlist_entry_new("T", "A"));
    return list;
}

class SetlistStoreTest : public ::testing::Test {
protected:
    testing::TemporaryFolder home;
    // Depends on home being initialized first, so the order of these two members matters.
    SetlistStore store{home.path() / "data"};
    fs::path folder() const { return home.path() / "data" / "setlists"; }
};

TEST_F(SetlistStoreTest, WritesTheIndentedLayoutThroughATemporaryFile) {
    // Listing a store that has no folder yet gives an empty result and creates the folder.
    EXPECT_TRUE(store.list().empty());
    EXPECT_TRUE(fs::is_directory(folder()));

    Setlist list = named("instant", "2024-01-01T00:00:00Z", 1);
    ASSERT_TRUE(store.save(list));
    // The second save is shorter than the first, so leftovers of the longer text would show up in
    // the comparison below.
    list.entries.clear();
    ASSERT_TRUE(store.save(list));
    const std::string text = read_text(folder() / "instant.json");
    EXPECT_EQ(text, stored_text(list));
    EXPECT_TRUE(text.starts_with("{\n  \"id\": \"instant\",\n"));
    EXPECT_NE(text.find("\"entries\": [],\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\n}"));
    EXPECT_FALSE(vantor::testing::holds_temporary_file(folder()));

    ASSERT_TRUE(store.save(named("x", "t", 1)));
    EXPECT_NE(read_text(folder() / "x.json").find("\n    {\n      \"id\": "), std::string::npos);
}

TEST_F(SetlistStoreTest, RefusesIdsThatAreNoPlainFileName) {
    // The explicit length of 5 keeps the NUL byte and the x after it; without it the string would
    // end at "nul". The set covers separators, a colon, control characters, an absolute path, an
    // empty id and names made of dots.
    const std::string ids[] = {"../x",        "a/b", "a\\b", "c:d", "tab\there", std::string("nul\0x", 5),
                               "/etc/passwd", "",    ".",    "..",  "..."};
    for (const std::string& id : ids) {
        Setlist list = named(id, "t");
        EXPECT_FALSE(store.save(list)) << id;
        EXPECT_FALSE(store.load(id)) << id;
        EXPECT_FALSE(store.remove(id)) << id;
    }
    EXPECT_TRUE(!fs::exists(folder()) || fs::is_empty(folder()));
    // This is where "../x" would have landed if the id had been joined to the folder unchecked.
    EXPECT_FALSE(fs::exists(home.path() / "data" / "x.json"));
}

TEST_F(SetlistStoreTest, ListsStoredListsNewestFirstAndSkipsTheRest) {
    write_text(folder() / "first.json", stored_text(named("first", "2024-03-05T10:00:00Z")));
    // The file name and the id inside differ on purpose. The listing reports the id from the
    // content, b, while load further down goes by the file name, a.
    write_text(folder() / "a.json", stored_text(named("b", "2024-03-06T09:00:00Z", 2)));
    // The next three hold valid lists under names that do not count: a wrong ending, an upper-case
    // ending, and nothing before the ending. Their time "9" sorts above the 2024 ones, so one that
    // slipped in would appear first.
    write_text(folder() / "abc.json.tmp", stored_text(named("tmp", "9")));
    write_text(folder() / "ABC.JSON", stored_text(named("upper", "9")));
    write_text(folder() / ".json", stored_text(named("dot", "9")));
    write_text(folder() / "broken.json", R"({"id":"broken","entries":[],)");
    write_text(folder() / "latin1.json", "\xff");
    // A folder whose name looks like a stored list must be skipped too.
    fs::create_directories(folder() / "x.json");

    auto listed = store.list();
    ASSERT_EQ(listed.size(), 2U);
    EXPECT_EQ(listed[0].id, "b");
    EXPECT_EQ(listed[0].entry_count, 2U);
    EXPECT_EQ(listed[1].id, "first");

    auto loaded = store.load("a");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->id, "b");
    auto broken = store.load("broken");
    ASSERT_FALSE(broken);
    EXPECT_NE(broken.error().message.find(" at line 1 column "), std::string::npos);
    EXPECT_EQ(store.load("latin1").error().message, "stream did not contain valid UTF-8");
    EXPECT_FALSE(store.load("missing"));
}

TEST_F(SetlistStoreTest, AFailedSaveKeepsTheEarlierFile) {
    ASSERT_TRUE(store.save(named("keep", "old", 1)));
    const std::string before = read_text(folder() / "keep.json");
    {
        vantor::testing::FailingWrites blocked;
        EXPECT_FALSE(store.save(named("keep", "new", 3)));
    }
    EXPECT_EQ(read_text(folder() / "keep.json"), before);
}

TEST_F(SetlistStoreTest, RemovingTwiceSucceedsTwice) {
    ASSERT_TRUE(store.save(named("gone", "t")));
    EXPECT_TRUE(store.remove("gone"));
    // A list that is already gone counts as removed, so a caller can repeat the call.
    EXPECT_TRUE(store.remove("gone"));
    EXPECT_FALSE(fs::exists(folder() / "gone.json"));
}

TEST_F(SetlistStoreTest, StartKeepsADamagedInstantListAside) {
    // With nothing stored, the start step returns a fresh list and does not save it.
    Setlist fresh = instant_setlist_at_start(store);
    EXPECT_EQ(fresh.id, "instant");
    EXPECT_EQ(fresh.name, "セットリスト");
    EXPECT_TRUE(fs::is_empty(folder()));

    // The start step must still return a usable list, and the unreadable text has to survive
    // unchanged in exactly one copy named instant.json.corrupt. plus a suffix.
    write_text(folder() / "instant.json", "{ damaged");
    fresh = instant_setlist_at_start(store);
    EXPECT_TRUE(fresh.entries.empty());
    std::size_t copies = 0;
    for (const auto& entry : fs::directory_iterator(folder())) {
        if (entry.path().filename().string().starts_with("instant.json.corrupt.")) {
            ++copies;
            EXPECT_EQ(read_text(entry.path()), "{ damaged");
        }
    }
    EXPECT_EQ(copies, 1U);
    // The window is told which copy holds what could not be read.
    ASSERT_FALSE(set_aside::copies().empty());
    // The last entry is taken because the record of copies is not held by this store and may
    // contain earlier ones.
    const fs::path told = set_aside::copies().back();
    EXPECT_EQ(told.parent_path(), folder());
    EXPECT_EQ(read_text(told), "{ damaged");

    // A readable stored list is returned as it is, not replaced by a fresh one.
    ASSERT_TRUE(store.save(named("instant", "t", 4)));
    EXPECT_EQ(instant_setlist_at_start(store).entries.size(), 4U);
}

TEST_F(SetlistStoreTest, ACopyKeptInTheSameMillisecondAsAnEarlierOneKeepsBoth) {
    // Earlier copies stand under every name of the coming two seconds.
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Copies are named by the millisecond, so 2000 names cover two seconds from now. Both calls
    // below have to run within that span to meet a name that is already taken.
    constexpr std::size_t kTaken = 2000;
    for (std::size_t ms = 0; ms < kTaken; ++ms) {
        write_text(folder() / ("instant.json.replaced." + std::to_string(now + static_cast<std::int64_t>(ms))),
                   "earlier");
    }
    // Each round puts a new instant.json in place and sets it aside, so two copies have to find
    // free names among the taken ones.
    for (std::string_view text : {"first", "second"}) {
        write_text(folder() / "instant.json", text);
        ASSERT_TRUE(store.keep_aside("instant", "replaced"));
    }
    std::vector<std::string> kept;
    std::size_t earlier = 0;
    for (const auto& entry : fs::directory_iterator(folder())) {
        if (!entry.path().filename().string().starts_with("instant.json.replaced.")) continue;
        std::string text = read_text(entry.path());
        if (text == "earlier") {
            ++earlier;
        } else {
            kept.push_back(text);
        }
    }
    // Directory iteration has no defined order, so the texts are sorted before comparing.
    std::ranges::sort(kept);
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second"}));
    // A lower count would mean that a new copy had overwritten an earlier one.
    EXPECT_EQ(earlier, kTaken);
}

}  // namespace
}  // namespace vantor::session_manager
