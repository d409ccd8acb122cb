/*
 * Drives the set-list, library-import and snapshot commands through a dispatcher, with JSON text
 * in and an "ok ..." or "err ..." string out. A test that needs an active list calls
 * activate_instant first, since the fixture starts without one. Many checks compare whole replies,
 * so error wording, field order and number format are part of what is pinned down. Others look in
 * the temporary data folder to see whether a command wrote a file.
 */
#include <stdexcept>

#include "dispatcher_fixture.hpp"
#include "temporary_home.hpp"
#include "vantor/app/data_folder.hpp"
#include "vantor/session-manager/setlist_store.hpp"

namespace vantor::app {
namespace {

class SetlistCommands : public testing::TemporaryHome {
protected:
    testing::DispatcherFixture core{commands::all_handlers()};

    // Puts the instant list into the shared state directly, without a command. The tests rely on
    // this step writing no file, so that a later instant.json can be put down to the command under
    // test.
    void activate_instant() {
        (void)core.states.setlist().with([](AppSetlistState& state) {
            state.list = session_manager::instant_setlist_at_start(session_manager::SetlistStore(app_data_dir()));
        });
    }
};

TEST_F(SetlistCommands, ArgumentsAreCheckedBeforeAnythingChanges) {
    // With no active list, reading answers null and saving succeeds with nothing to do, but moving
    // to the next song is an error.
    EXPECT_EQ(core.call("setlist_get_active"), "ok null");
    EXPECT_EQ(core.call("setlist_save"), "ok null");
    EXPECT_EQ(core.call("setlist_next_song"), "err セットリストが選択されていません");
    activate_instant();
    EXPECT_EQ(core.call("setlist_add_entry", R"({"payload":{"title":"A"}})"),
              "err invalid args `payload` for command `setlist_add_entry`: missing field `artist`");
    // A payload may also be an array whose values are taken by position. This one has four values
    // for five fields, so it is refused for its length and not for a named field.
    EXPECT_EQ(core.call("setlist_add_entry", R"({"payload":["A","B",null,null]})"),
              "err invalid args `payload` for command `setlist_add_entry`: invalid length 4, expected struct "
              "AddEntryPayload with 5 elements");
    EXPECT_EQ(core.call("setlist_import", R"({"setlist":{"id":"x","name":"","entries":[],"created_at":""}})"),
              "err invalid args `setlist` for command `setlist_import`: missing field `updated_at`");
    // None of the refused calls above may have saved the list. The first valid add below creates
    // this same file.
    EXPECT_FALSE(std::filesystem::exists(data() / "setlists" / "instant.json"));

    const std::string added = core.call("setlist_add_entry", R"({"payload":{"title":"A","artist":"B"}})");
    EXPECT_NE(added.find(R"("title":"A","artist":"B","bgm_path":null)"), std::string::npos) << added;
    EXPECT_TRUE(std::filesystem::exists(data() / "setlists" / "instant.json"));
    // Positions count from zero: after one entry was added, 0 is valid and 1 is already past the
    // end.
    EXPECT_EQ(core.call("setlist_set_entry_key_offset", R"({"index":1,"keyOffset":3})"),
              "err エントリが見つかりません");
}

TEST_F(SetlistCommands, APoisonedLockAnswersNullToTheRead) {
    activate_instant();
    // The exception leaves the callback while the lock is held, which poisons the lock, and still
    // reaches the caller. From here on the commands meet a poisoned state.
    EXPECT_THROW((void)core.states.setlist().with([](AppSetlistState&) -> int { throw std::runtime_error("x"); }),
                 std::runtime_error);
    EXPECT_EQ(core.call("setlist_get_active"), "ok null");
    EXPECT_EQ(core.call("setlist_next_song"), "err poisoned lock: another task failed inside");
}

TEST_F(SetlistCommands, ImportRefusesHostileIdsAndListsWhatIsStored) {
    activate_instant();
    const std::string hostile =
        R"({"setlist":{"id":"../../escape","name":"x","entries":[],"current_index":null,"created_at":"c","updated_at":"u"}})";
    // An id becomes a file name under setlists, so one built from path steps must be refused. Only
    // the start of the message is compared.
    EXPECT_TRUE(core.call("setlist_import", hostile).starts_with("err set-list id '../../escape'"));
    EXPECT_FALSE(std::filesystem::exists(data() / "escape.json"));
    // The refused import must leave the earlier active list in place.
    EXPECT_NE(core.call("setlist_get_active").find(R"("id":"instant")"), std::string::npos);

    // A position past the end of the list names no entry.
    const std::string imported =
        core.call("setlist_import", R"({"setlist":["b","Show",[],99,"2024-03-05T00:00:00Z","2024-03-06T00:00:00Z"]})");
    // The array form fills id, name, entries, current_index, created_at and updated_at in that
    // order. Position 99 in an empty list comes back as null.
    EXPECT_EQ(imported,
              R"(ok {"id":"b","name":"Show","entries":[],"current_index":null,"created_at":"2024-03-05T00:00:00Z",)"
              R"("updated_at":"2024-03-06T00:00:00Z"})");
    // The listing gives a count in place of the entries and leaves out created_at. The instant
    // list is active but was not saved, so it does not appear.
    EXPECT_EQ(core.call("setlist_list"),
              R"(ok [{"id":"b","name":"Show","entry_count":0,"updated_at":"2024-03-06T00:00:00Z"}])");
    EXPECT_EQ(core.call("setlist_delete", R"({"id":"b"})"), "ok null");
    EXPECT_EQ(core.call("setlist_list"), "ok []");
    EXPECT_EQ(core.call("melodex_import_to_setlist", R"({"songId":"nope"})"), "err 曲が見つかりません: nope");
}

TEST_F(SetlistCommands, AnImportKeepsAStoredListOfItsIdUnlessAskedToReplaceIt) {
    const std::string list =
        R"({"id":"instant","name":"Theirs","entries":[],"current_index":null,"created_at":"c","updated_at":"u"})";
    // Nothing is stored under "instant" yet, so the first import keeps its id.
    ASSERT_TRUE(core.call("setlist_import", R"({"setlist":)" + list + "}").starts_with(R"(ok {"id":"instant")"));
    // The same text again now meets a stored list, so it is saved under another id and the stored
    // one survives. Only replace set to true lets the import take the id over.
    const std::string beside = core.call("setlist_import", R"({"setlist":)" + list + "}");
    EXPECT_FALSE(beside.starts_with(R"(ok {"id":"instant")")) << beside;
    EXPECT_TRUE(beside.starts_with(R"(ok {"id":")")) << beside;
    EXPECT_TRUE(
        core.call("setlist_import", R"({"replace":true,"setlist":)" + list + "}").starts_with(R"(ok {"id":"instant")"));
    // The flag must be a JSON boolean; the number 1 is not converted to true.
    EXPECT_EQ(core.call("setlist_import", R"({"replace":1,"setlist":)" + list + "}"),
              "err invalid args `replace` for command `setlist_import`: invalid type: integer `1`, expected a boolean");
}

TEST_F(SetlistCommands, LibrarySongsArriveWithTheirFileAndMemo) {
    (void)core.states.melodex().with([](AppMelodexState& library) {
        melodex_bridge::SongEntry song;
        song.id = "song-1";
        song.title = "Title";
        song.artist = "Artist";
        song.memo = "capo 2";
        song.local_file_path = "/music/title.flac";
        song.oke_key_offset = 3;
        library.database.songs.push_back(song);
    });
    // The song exists in the library, so this error comes from the missing active list alone.
    EXPECT_EQ(core.call("melodex_import_to_setlist", R"({"songId":"song-1"})"), "err セットリストが選択されていません");
    activate_instant();
    const std::string reply = core.call("melodex_import_to_setlist", R"({"songId":"song-1"})");
    EXPECT_NE(reply.find(R"("title":"Title","artist":"Artist","bgm_path":"/music/title.flac")"), std::string::npos)
        << reply;
    // The one local file serves as both bgm_path and oke_path, and the memo becomes the notes. The
    // entry starts at key offset 0 although the library song carries an oke_key_offset of 3.
    EXPECT_NE(reply.find(R"("oke_path":"/music/title.flac","key_offset":0,"notes":"capo 2")"), std::string::npos)
        << reply;
    EXPECT_TRUE(std::filesystem::exists(data() / "setlists" / "instant.json"));
}

TEST_F(SetlistCommands, ExportedFilesAndSnapshotsGoThroughTheDataFolder) {
    const std::string path = (base() / "show.vmsl").string();
    EXPECT_EQ(core.call("setlist_export_file", R"({"path":")" + path + R"(","content":"QUJD"})"), "ok null");
    // The content must come back as the same string that was exported.
    EXPECT_EQ(core.call("setlist_import_file", R"({"path":")" + path + R"("})"), R"(ok "QUJD")");

    EXPECT_EQ(core.call("load_session_snapshot"), "ok null");
    // The flat fader_* fields sent here come back nested under fader_levels, and whole numbers
    // such as 1 are written as 1.0.
    EXPECT_EQ(core.call("save_session_snapshot", R"({"payload":{"fader_vocal":0.5,"fader_karaoke":1,"fader_bgm":1,)"
                                                 R"("fader_master":1,"is_rehearsal":false,"send_level":2}})"),
              "ok null");
    const std::string loaded = core.call("load_session_snapshot");
    EXPECT_NE(loaded.find(R"("fader_levels":{"vocal":0.5,"karaoke":1.0,"bgm":1.0,"master":1.0})"), std::string::npos)
        << loaded;
    // The first save gets generation 1, and setlist_id is null because no list was activated in
    // this test.
    EXPECT_NE(loaded.find(R"("generation":1,"setlist_id":null)"), std::string::npos) << loaded;
    // A send level of 2 was passed in; the stored value is limited to 1.0.
    EXPECT_NE(loaded.find(R"("send_level":1.0)"), std::string::npos) << loaded;
    // Several fields are missing here, and the error names the first one in field order after
    // fader_vocal.
    EXPECT_EQ(core.call("save_session_snapshot", R"({"payload":{"fader_vocal":1}})"),
              "err invalid args `payload` for command `save_session_snapshot`: missing field `fader_karaoke`");
}

}  // namespace
}  // namespace vantor::app
