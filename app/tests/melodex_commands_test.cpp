/*
 * Runs the song library, community and local detail commands on files in a temporary home, and
 * checks both the answers and what reached the disk. Each call of start builds a new core and
 * bridge over the same melodex folder, so it acts as a restart that sees only what was saved. The
 * key file's path is given separately, which lets a test take the key away while the sealed songs
 * stay. The last test calls the record writer directly, without a dispatcher.
 */
#include <filesystem>

#include "commands/melodex_records.hpp"
#include "dispatcher_fixture.hpp"
#include "failing_writes.hpp"
#include "temporary_home.hpp"
#include "vantor/credential-store/credential_store.hpp"
#include "vantor/melodex-bridge/community.hpp"

namespace vantor::app {
namespace {

namespace fs = std::filesystem;

class MelodexCommands : public testing::TemporaryHome {
protected:
    /// A start of the program with the key in `key_path`.
    std::unique_ptr<testing::DispatcherFixture> start(const fs::path& key_path) {
        auto core = std::make_unique<testing::DispatcherFixture>(commands::all_handlers());
        // The core's states take over the bridge, so it lives as long as the returned fixture, and
        // several may be open on one folder.
        core->states.open_melodex(
            std::make_unique<melodex_bridge::Bridge>(data() / "melodex", credential_store::key_file(key_path)));
        return core;
    }
    // One fixed path, so that a later start can open what an earlier one sealed.
    fs::path key() const { return base() / "vantor-desk" / "key"; }
};

TEST_F(MelodexCommands, ACommunityFileOfANewerVersionTakesNoChange) {
    const std::string newer = R"({"version":2,"my_profile":null,"friends":[],"user_registry":[],"groups":[]})";
    fs::create_directories(data() / "melodex");
    // Written before the start, so that the bridge meets a file whose version it does not know.
    write(data() / "melodex" / "community.json", newer);
    auto core = start(key());
    EXPECT_EQ(core->call("community_create_profile", R"({"payload":{"user_id":"kiko","display_name":"Kiko"}})"),
              "err " + std::string(melodex_bridge::kCommunityFromNewer));
    EXPECT_EQ(core->call("community_get_profile"), "ok null") << "the refused change is not kept in memory";
    // The text must be unchanged to the byte: rewriting it could drop what only the newer version
    // understands.
    EXPECT_EQ(read(data() / "melodex" / "community.json"), newer);
}

TEST_F(MelodexCommands, AddEditListAndFindSongsAcrossARestart) {
    auto core = start(key());
    std::string added =
        core->call("melodex_add", R"({"payload":{"title":"星の停車場","artist":"A","release_year":2019}})");
    ASSERT_TRUE(added.starts_with("ok ")) << added;
    // Drops the three characters of "ok " to leave the JSON.
    auto song = json::parse(added.substr(3)).value();
    for (const char* key : {"id", "era"}) ASSERT_NE(song.find(key), nullptr) << key;
    std::string id = song.find("id")->as_string();
    // The era is worked out from the release year: 2019 falls in the 2010s.
    EXPECT_EQ(song.find("era")->as_string(), "2010s");
    (void)core->call(
        "melodex_add",
        R"({"payload":["B","b",null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null]})");
    // Only the memo and tags are sent. The list after the restart still finds the old title, so
    // fields left out keep their values.
    EXPECT_TRUE(core->call("melodex_update", R"({"id":")" + id + R"(","payload":{"memo":"サビ高い","tags":["live"]}})")
                    .starts_with("ok "));
    EXPECT_TRUE(core->call("melodex_mark_sung", R"({"id":")" + id + R"("})").starts_with("ok "));

    // The first core is still alive here, so whatever this one reads was saved by the commands
    // themselves, not on shutdown.
    auto restarted = start(key());
    std::string listed = restarted->call("melodex_list", R"({"filter":{"sort_by":"title","sort_asc":true}})");
    // The second song was added as an array, its fields taken by position, and sorts first by
    // title.
    EXPECT_LT(listed.find(R"("title":"B")"), listed.find("星の停車場")) << listed;
    EXPECT_NE(listed.find(R"("memo":"サビ高い")"), std::string::npos);
    EXPECT_NE(listed.find(R"("sing_count":1)"), std::string::npos);
    EXPECT_NE(restarted->call("melodex_search", R"({"query":"停車"})").find(id), std::string::npos);
    // Neither song was given a genre, so both count as "other".
    EXPECT_EQ(restarted->call("melodex_get_stats"),
              R"(ok {"total_songs":2,"genre_counts":[{"genre":"other","label":"その他","count":2}]})");
    EXPECT_EQ(restarted->call("melodex_delete", R"({"id":")" + id + R"("})"), "ok null");
    EXPECT_EQ(restarted->call("melodex_get", R"({"id":")" + id + R"("})"), "err 曲が見つかりません: " + id);
    EXPECT_EQ(restarted->call("melodex_clear_all"), "ok null");
    EXPECT_EQ(start(key())->call("melodex_list"), "ok []");
}

TEST_F(MelodexCommands, ArgumentsAreReadByTheRecordsRules) {
    auto core = start(key());
    EXPECT_EQ(core->call("melodex_add", R"({"payload":{}})"),
              "err invalid args `payload` for command `melodex_add`: missing field `title`");
    // A null payload is a wrong type, whereas the empty object above was a struct lacking its
    // first required field.
    EXPECT_EQ(
        core->call("melodex_add", R"({"payload":null})"),
        "err invalid args `payload` for command `melodex_add`: invalid type: null, expected struct AddSongPayload");
    // Variant names are matched with case, so "JPOP" is not "jpop".
    EXPECT_EQ(core->call("melodex_list", R"({"filter":{"genre":"JPOP"}})"),
              "err invalid args `filter` for command `melodex_list`: unknown variant `JPOP`, expected one of `jpop`, "
              "`anisong`, `vocaloid`, `western`, `kpop`, `enka`, `game`, `other`");
    // The title is one full-width space, which counts as blank. It passes the argument reader, so
    // this error comes without the "invalid args" prefix.
    EXPECT_EQ(core->call("melodex_add", R"({"payload":{"title":"　","artist":""}})"), "err 曲名は必須です");
    // An array is accepted as a struct by position, so an empty one fails on its length, not on
    // its type.
    EXPECT_EQ(core->call("local_detail_upsert", R"({"detail":[]})"),
              "err invalid args `detail` for command `local_detail_upsert`: invalid length 0, expected struct "
              "LocalSongDetail with 15 elements");
    // Null is not the same as leaving a field out: the round trip test below omits the memo and is
    // accepted.
    EXPECT_EQ(core->call("local_detail_upsert", R"({"detail":{"song_client_id":"a","memo":null}})"),
              "err invalid args `detail` for command `local_detail_upsert`: invalid type: null, expected a string");
}

TEST_F(MelodexCommands, AStartWithTheKeyStoreGoneLosesNothing) {
    (void)start(key())->call("melodex_add", R"({"payload":{"title":"kept","artist":"a"}})");
    // The sealed bytes are kept to show later that none of the refused commands rewrote the file.
    std::string sealed = read(data() / "melodex" / "songs.enc");

    auto without_key = start(base() / "no-such-key-file");  // another keyring: no key at all
    EXPECT_TRUE(without_key->call("melodex_list").starts_with("err keyring get failed: no key is stored"));
    // The first add of all may create a key, but not while sealed files exist: a new key could not
    // open them, and saving under it would replace the songs already there.
    std::string refused = without_key->call("melodex_add", R"({"payload":{"title":"new","artist":"a"}})");
    EXPECT_TRUE(refused.starts_with("err keyring get failed: no key is stored, yet sealed files exist")) << refused;
    EXPECT_TRUE(without_key->call("melodex_clear_all").starts_with("err keyring get failed"));
    // Every read says why too, and the refused add is nowhere: the commands agree with the file.
    for (const char* read : {"melodex_get_stats", "melodex_search"}) {
        EXPECT_TRUE(without_key->call(read, R"({"query":"new"})").starts_with("err keyring get failed")) << read;
    }
    EXPECT_TRUE(without_key->call("melodex_get", R"({"id":"x"})").starts_with("err keyring get failed"));
    EXPECT_EQ(read(data() / "melodex" / "songs.enc"), sealed);
    // The refusals must not have left a new key behind either.
    EXPECT_FALSE(fs::exists(base() / "no-such-key-file"));

    // With the right key again, the song from before is readable.
    auto back = start(key());
    std::string listed = back->call("melodex_list");
    EXPECT_NE(listed.find(R"("title":"kept")"), std::string::npos) << listed;
}

TEST_F(MelodexCommands, AChangeWhoseSaveFailedStaysInMemoryForTheNextSave) {
    auto core = start(key());
    (void)core->call("melodex_add", R"({"payload":{"title":"first","artist":"a"}})");
    {
        // Writes fail for as long as this object lives; the inner block ends it before the third
        // song is added.
        vantor::testing::FailingWrites blocked;
        EXPECT_TRUE(core->call("melodex_add", R"({"payload":{"title":"second","artist":"a"}})").starts_with("err "));
    }
    // The failed add answered with an error, yet the running program lists the song, while a fresh
    // start, which reads the file, does not.
    EXPECT_NE(core->call("melodex_list").find("second"), std::string::npos);
    EXPECT_EQ(start(key())->call("melodex_list").find("second"), std::string::npos);
    // The first 20 characters are exactly the text up to the comma after the count, so the genre
    // list need not be spelled out.
    EXPECT_EQ(core->call("melodex_get_stats").substr(0, 20), R"(ok {"total_songs":2,)");
    (void)core->call("melodex_add", R"({"payload":{"title":"third","artist":"a"}})");
    // Saving writes the whole library, so the third song's save carries the second one to disk.
    std::string listed = start(key())->call("melodex_list");
    EXPECT_NE(listed.find("second"), std::string::npos) << listed;
}

TEST_F(MelodexCommands, LocalDetailsRoundTripWithoutTheLibrary) {
    auto core = start(key());
    EXPECT_EQ(core->call("local_detail_load_all"), "ok []");
    EXPECT_EQ(core->call("local_detail_upsert", R"({"detail":{"song_client_id":"c1","oke_key_offset":0}})"), "ok null");
    std::string listed = core->call("local_detail_load_all");
    EXPECT_NE(listed.find(R"("song_client_id":"c1")"), std::string::npos) << listed;
    // The command's own argument is written songClientId, while the same id inside a record is
    // song_client_id.
    EXPECT_EQ(core->call("local_detail_delete", R"({"songClientId":"c1"})"), "ok null");
    EXPECT_EQ(core->call("local_detail_load_all"), "ok []");
}

}  // namespace
}  // namespace vantor::app

namespace vantor::commands {
namespace {

TEST(MelodexRecords, StatsNameEachGenreByItsTextWithItsLabelAndCount) {
    using melodex_bridge::Genre;
    // A genre with a count of 0 is still written; the writer neither filters the list nor adds to
    // it.
    EXPECT_EQ(json::write(records::melodex_stats({0, {{Genre::other, "その他", 0}}})),
              R"({"total_songs":0,"genre_counts":[{"genre":"other","label":"その他","count":0}]})");
    // Entries keep the order they are given in, and the label is passed through apart from the
    // genre's text: "jpop" beside "J-POP".
    EXPECT_EQ(json::write(records::melodex_stats({2, {{Genre::jpop, "J-POP", 2}, {Genre::other, "その他", 0}}})),
              R"({"total_songs":2,"genre_counts":[{"genre":"jpop","label":"J-POP","count":2},)"
              R"({"genre":"other","label":"その他","count":0}]})");
}

}  // namespace
}  // namespace vantor::commands
