/*
 * Runs the commands for the active set list against a store in a temporary folder. The tests
 * compare three views of a change: the list a command returns or holds in memory, the file read
 * back through the store, and the lists handed to the publish callback. They fix in which order
 * these are updated, what stays when a write fails, and which limits and ids are refused.
 */
#include <gtest/gtest.h>

#include "failing_writes.hpp"
#include "temporary_folder.hpp"
#include "vantor/base/files.hpp"
#include "vantor/session-manager/active_setlist.hpp"

namespace vantor::session_manager {
namespace {

namespace fs = std::filesystem;

class ActiveSetlistTest : public ::testing::Test {
protected:
    // The order of these members matters: the store is built from the folder's path, and the
    // commands from the state and the store, so each must be declared before what uses it.
    testing::TemporaryFolder home;
    SetlistStore store{home.path()};
    Guarded<ActiveSetlist> state;
    // One element for each call of the callback, so the size tells how often a list was shown and
    // back() tells what was shown last.
    std::vector<Setlist> published;
    ActiveSetlistCommands commands{state, store, [this](const Setlist& list) { published.push_back(list); }};

    // Makes a list with entries T0, T1 and so on the active one, under the id "instant". The
    // import itself publishes, so the record is emptied and each test counts from 0.
    void activate(std::size_t entries) {
        Setlist list = setlist_new("show");
        list.id = "instant";
        for (std::size_t i = 0; i < entries; ++i)
            list.entries.push_back(setlist_entry_new("T" + std::to_string(i), "A"));
        ASSERT_TRUE(commands.import(list, ActiveSetlistCommands::IfTaken::replace));
        published.clear();
    }
    // Reads the file again each time, so a comparison with it checks the disk and not the list in
    // memory.
    Setlist stored() const { return store.load("instant").value(); }
};

TEST_F(ActiveSetlistTest, WithoutAListNothingIsWrittenOrShown) {
    EXPECT_FALSE(commands.get());
    // Saving with no active list is a success with nothing to do, whereas the edits below fail.
    EXPECT_TRUE(commands.save());
    EXPECT_EQ(commands.next_song().error().message, kNoActiveList);
    EXPECT_EQ(commands.set_entry_key_offset(0, 1).error().message, kNoActiveList);
    EXPECT_EQ(commands.add_entry({"A", "B", {}, {}, {}}).error().message, kNoActiveList);
    EXPECT_TRUE(published.empty());
    EXPECT_TRUE(store.list().empty());
}

TEST_F(ActiveSetlistTest, EveryChangeIsSavedAndPublished) {
    activate(2);
    auto added = commands.add_entry({"New", "Artist", std::string("/bgm.wav"), std::int8_t{30}, std::nullopt});
    ASSERT_TRUE(added);
    const SetlistEntry& entry = added->entries.back();
    // An added entry keeps the offset it came with: 30 stays 30, although set_entry_key_offset
    // would hold it to 12.
    EXPECT_EQ(entry.key_offset, 30);
    EXPECT_EQ(entry.bgm_path, "/bgm.wav");
    EXPECT_EQ(entry.notes, "");
    EXPECT_FALSE(entry.oke_path);
    EXPECT_EQ(stored(), *added);
    ASSERT_EQ(published.size(), 1U);
    EXPECT_EQ(published.back(), *added);

    ASSERT_TRUE(commands.next_song());
    // The first step put the position on T0. Moving T0 from 0 to 2 gives T1, New, T0, and the
    // position follows its song to 2.
    auto moved = commands.move_entry(0, 2);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->current_index, 2U);
    EXPECT_EQ(stored(), commands.get().value());
    // One each for the added entry, the step and the move.
    EXPECT_EQ(published.size(), 3U);

    // Index 3 is past the end of three entries. The position stays, yet the call succeeds and
    // publishes once more.
    auto unchanged = commands.jump_to(3);
    ASSERT_TRUE(unchanged);
    EXPECT_EQ(unchanged->current_index, 2U);
    EXPECT_EQ(published.size(), 4U);
}

TEST_F(ActiveSetlistTest, KeyOffsetsAreClampedWithoutStampingTheList) {
    activate(1);
    // Kept to show that changing a key offset leaves updated_at alone, so it does not alter the
    // list's place among the stored ones, which are sorted by that stamp.
    const std::string updated = commands.get().value().updated_at;
    EXPECT_EQ(commands.set_entry_key_offset(0, 20).value().entries[0].key_offset, 12);
    EXPECT_EQ(commands.set_entry_key_offset(0, -20).value().entries[0].key_offset, -12);
    EXPECT_EQ(commands.set_entry_key_offset(0, 7).value().entries[0].key_offset, 7);
    EXPECT_EQ(commands.get().value().updated_at, updated);

    published.clear();
    // The list has one entry, so index 1 is the first that does not exist. The refusal must
    // neither publish nor touch the stored 7.
    EXPECT_EQ(commands.set_entry_key_offset(1, 1).error().message, kNoSuchEntry);
    EXPECT_TRUE(published.empty());
    EXPECT_EQ(stored().entries[0].key_offset, 7);
}

TEST_F(ActiveSetlistTest, AFailedSaveKeepsTheChangeInMemoryOnly) {
    activate(3);
    const Setlist before = stored();
    {
        // Saves fail as long as this object lives. The checks after the block run with writing
        // possible again.
        vantor::testing::FailingWrites blocked;
        EXPECT_FALSE(commands.next_song());
        EXPECT_EQ(published.size(), 1U) << "a step is shown before it is saved";
        // The step counts in memory although its save failed: from no position, the first step
        // goes to 0.
        EXPECT_EQ(commands.get().value().current_index, 0U);

        EXPECT_FALSE(commands.remove_entry(0));
        EXPECT_EQ(published.size(), 1U) << "an edit is shown only once saved";
    }
    // The entry is gone from memory, 2 of 3 being left, while the file still holds all three and
    // no position.
    EXPECT_EQ(commands.get().value().entries.size(), 2U);
    EXPECT_EQ(stored(), before);
}

TEST_F(ActiveSetlistTest, ImportAndCreateWriteBeforeTheyActivate) {
    activate(1);
    Setlist hostile = setlist_new("x");
    // Joined to the folder, this id would name "setlists/../escape.json", which is "escape.json"
    // in the home folder. That is the path checked below.
    hostile.id = "../escape";
    EXPECT_FALSE(commands.import(hostile, ActiveSetlistCommands::IfTaken::keep_both));
    // The refused list must not become active, so the write has to come before the switch.
    EXPECT_EQ(commands.get().value().id, "instant");
    EXPECT_TRUE(published.empty());
    EXPECT_FALSE(fs::exists(home.path() / "escape.json"));

    auto created = commands.create("");
    ASSERT_TRUE(created);
    EXPECT_EQ(created->name, "");
    EXPECT_EQ(store.load(created->id).value(), *created);
    EXPECT_EQ(published.size(), 1U);

    // A load that fails leaves the created list active.
    EXPECT_FALSE(commands.load("missing"));
    EXPECT_EQ(commands.get().value().id, created->id);
    auto loaded = commands.load("instant");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->entries.size(), 1U);
}

TEST_F(ActiveSetlistTest, AnImportNeverLosesTheStoredListOfItsId) {
    using IfTaken = ActiveSetlistCommands::IfTaken;
    activate(2);
    const Setlist own = stored();
    Setlist friends = setlist_new("friend's show");
    friends.id = "instant";
    friends.entries.push_back(setlist_entry_new("Theirs", "B"));

    // The id "instant" is taken, so the imported list is stored under another id and becomes
    // active, while the stored one stays as it was.
    auto beside = commands.import(friends, IfTaken::keep_both);
    ASSERT_TRUE(beside);
    EXPECT_TRUE(commands.replaced_copies().empty()) << "nothing was replaced";
    EXPECT_NE(beside->id, "instant");
    EXPECT_FALSE(beside->id.empty());
    EXPECT_EQ(stored(), own);
    EXPECT_EQ(store.load(beside->id).value(), *beside);
    EXPECT_EQ(commands.get().value().id, beside->id);
    EXPECT_EQ(published.back(), *beside);

    auto replaced = commands.import(friends, IfTaken::replace);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->id, "instant");
    // Equal in every member, stamps included: an import stores the list as it came.
    EXPECT_EQ(stored(), friends);
    std::vector<fs::path> copies;
    // The name of the copy ends in the time it was made, so it is found by its beginning.
    for (const auto& file : fs::directory_iterator(store.folder())) {
        if (file.path().filename().string().starts_with("instant.json.replaced.")) copies.push_back(file.path());
    }
    ASSERT_EQ(copies.size(), 1U);
    EXPECT_EQ(parse_setlist(files::read(copies[0]).value()).value(), own);
    // The two are "instant" and the list imported beside it.
    EXPECT_EQ(store.list().size(), 2U) << "the copy is not a list of its own";
    EXPECT_EQ(commands.replaced_copies(), std::vector<std::string>{copies[0].string()}) << "named for the window";
}

TEST_F(ActiveSetlistTest, AListLongerThanAnyShowIsRefusedAtImportAndAdd) {
    // One below the limit, so that the first add reaches it exactly and is still allowed, and the
    // next is refused.
    activate(kEntryLimit - 1);
    ASSERT_TRUE(commands.add_entry({"Last", "A", {}, {}, {}}));
    EXPECT_EQ(commands.add_entry({"One more", "A", {}, {}, {}}).error().message, kListFull);
    EXPECT_EQ(commands.append(setlist_entry_new("One more", "A")).error().message, kListFull);
    EXPECT_EQ(stored().entries.size(), kEntryLimit);

    Setlist huge = setlist_new("huge");
    // One entry over the limit is enough for the import to be refused, with a message of its own.
    huge.entries.assign(kEntryLimit + 1, setlist_entry_new("T", "A"));
    EXPECT_EQ(commands.import(huge, ActiveSetlistCommands::IfTaken::keep_both).error().message, kListTooLong);
    EXPECT_EQ(commands.get().value().id, "instant");
    EXPECT_EQ(store.list().size(), 1U) << "nothing stored beside it";
}

TEST_F(ActiveSetlistTest, LibrarySongsArePublishedOnceSaved) {
    activate(1);
    ASSERT_TRUE(commands.jump_to(0));
    published.clear();
    SetlistEntry song = setlist_entry_new("Song", "Singer");
    song.oke_path = song.bgm_path = "/music/song.flac";
    auto appended = commands.append(song);
    ASSERT_TRUE(appended);
    // The position set by jump_to stays on the first song: appending does not move it.
    EXPECT_EQ(appended->current_index, 0U);
    ASSERT_EQ(published.size(), 1U);
    EXPECT_EQ(published[0].entries.size(), 2U);
}

TEST_F(ActiveSetlistTest, PayloadsReadObjectsAndArrays) {
    // Neither "keyOffset" nor "memo" makes the reading fail. The offset stays unset, so the 5 is
    // not taken under that spelling.
    auto object = json::parse(R"({"title":"A","artist":"B","keyOffset":5,"memo":1,"notes":null})");
    ASSERT_TRUE(object) << object.error().text();
    auto read = add_entry_payload_from_json(*object);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->key_offset);
    auto array = json::parse(R"(["A","B",null,null,null])");
    ASSERT_TRUE(array) << array.error().text();
    EXPECT_TRUE(add_entry_payload_from_json(*array));
    // The array form needs all five places, nulls included, so four are refused.
    auto short_array = json::parse(R"(["A","B",null,null])");
    ASSERT_TRUE(short_array) << short_array.error().text();
    EXPECT_FALSE(add_entry_payload_from_json(*short_array));
    auto no_artist = json::parse(R"({"title":"A"})");
    ASSERT_TRUE(no_artist) << no_artist.error().text();
    EXPECT_EQ(add_entry_payload_from_json(*no_artist).error().message, "missing field `artist`");
}

}  // namespace
}  // namespace vantor::session_manager
