/*
 * Tests the encrypted store of local song details through a bridge. The tests upsert and remove
 * records or replace the file by hand, then compare the list as JSON text and the bytes on disk.
 * The last one skips the store and checks the record parser alone.
 */
#include "fixture.hpp"

namespace vantor::melodex_bridge::testing {
namespace {

using LocalDetails = LibraryFolder;

LocalSongDetail detail(std::string id) {
    LocalSongDetail d;
    d.song_client_id = std::move(id);
    return d;
}

// Puts a list or an error into one string, so one comparison covers both outcomes.
std::string listed(Bridge& bridge) {
    auto all = bridge.details().load_all();
    return all ? json::write(to_json(*all)) : "err " + all.error().message;
}

TEST_F(LocalDetails, StoresOnlyDetailsWithContentOnceEachAtTheEnd) {
    auto bridge = start();
    EXPECT_EQ(listed(*bridge), "[]");
    EXPECT_TRUE(names().empty());
    ASSERT_TRUE(bridge->details().upsert(detail("a")));
    // The two bytes beyond the overhead are an empty list: the record had no content and was not
    // kept, yet the file was written.
    EXPECT_EQ(read_file("songs_detail.enc").size(), kContainerOverhead + 2);
    EXPECT_EQ(listed(*bridge), "[]");

    auto offset = detail("a");
    // Zero, an empty link and an empty object all count as content because the optional is set.
    // The id A is a different record from a.
    offset.oke_key_offset = 0;
    auto link = detail("b");
    link.lyrics_url = "";
    auto analysis = detail("A");
    analysis.tonalis = json::object();
    for (auto* d : {&offset, &link, &analysis}) ASSERT_TRUE(bridge->details().upsert(*d));
    auto again = detail("a");
    again.memo = "m";
    ASSERT_TRUE(bridge->details().upsert(again));
    // The order was a, b, A. The second upsert of a replaces the whole record, so its offset is
    // gone, and puts it last: b, A, a.
    auto all = bridge->details().load_all().value();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].song_client_id, "b");
    EXPECT_EQ(all[2].song_client_id, "a");
    EXPECT_EQ(all[2].memo, "m");
    EXPECT_FALSE(all[2].oke_key_offset);

    auto counted = detail("b");
    // Unlike an offset of 0, a sing count of 0 is the default and does not count as content.
    counted.sing_count = 0;
    ASSERT_TRUE(bridge->details().upsert(counted));  // nothing left to keep: removes b
    EXPECT_EQ(bridge->details().load_all().value().size(), 2u);
    std::string before = read_file("songs_detail.enc");
    ASSERT_TRUE(bridge->details().remove("unknown"));
    // Sealing draws a new nonce each time, so equal bytes prove that the file was not written
    // again.
    EXPECT_EQ(read_file("songs_detail.enc"), before);
    ASSERT_TRUE(bridge->details().remove("a"));
    EXPECT_EQ(bridge->details().load_all().value().size(), 1u);
}

TEST_F(LocalDetails, ADamagedOrUnreadableFileFailsEveryCommandAndStaysAsItWas) {
    auto bridge = start();
    ASSERT_TRUE(bridge->details().upsert([] {
        auto d = detail("a");
        d.memo = "keep me";
        return d;
    }()));
    // Long enough to pass the length check, so the version byte is what fails.
    write_file("songs_detail.enc", "VTRLOCAL\x02 and more bytes than twenty");
    // The second round shows that the refused upsert did not replace the file.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(listed(*bridge), "err unsupported version: 0x02");
        EXPECT_EQ(bridge->details().upsert(detail("b")).error().message, "unsupported version: 0x02");
    }
    // Properly sealed, but the second record lacks its id; one bad record fails the whole list.
    write_file("songs_detail.enc", bridge->vault().seal(R"([{"song_client_id":"a"},{}])").value());
    EXPECT_EQ(listed(*bridge), "err deserialize details");
    std::filesystem::remove(folder / "songs_detail.enc");
    // A folder under the file's name makes reading fail without any change of permissions.
    std::filesystem::create_directories(folder / "songs_detail.enc");
    EXPECT_EQ(listed(*bridge), "err read encrypted file");
    EXPECT_EQ(bridge->details().upsert(detail("b")).error().message, "read encrypted file");
}

TEST_F(LocalDetails, RecordsReadByTheirFormsAndWriteAll15Keys) {
    auto read = [](std::string_view text) {
        auto list = local_details_from_bytes(text);
        return list ? json::write(to_json(*list)) : list.error().text();
    };
    // An array with just the id is enough; the other 14 fields take their defaults and are all
    // written.
    EXPECT_EQ(read(R"([["a"]])"),
              R"([{"song_client_id":"a","lyrics_url":null,"youtube_url":null,"local_file_path":null,"memo":"",)"
              R"("credit":"","release_year":null,"last_sung_at":null,"sing_count":0,"tags":[],"tonalis":null,)"
              R"("lowest_note":null,"chest_max_note":null,"falsetto_max_note":null,"oke_key_offset":null}])");
    EXPECT_EQ(read("[[]]"), "invalid length 0, expected struct LocalSongDetail with 15 elements at line 1 column 3");
    EXPECT_EQ(read("[{}]"), "missing field `song_client_id` at line 1 column 3");
    // Missing and null are not the same: memo may be left out but not be null. Column 34 is the
    // last letter of null.
    EXPECT_EQ(read(R"([{"song_client_id":"a","memo":null}])"),
              "invalid type: null, expected a string at line 1 column 34");
    EXPECT_EQ(read(R"({"song_client_id":"a"})"), "invalid type: map, expected a sequence at line 1 column 1");
}

}  // namespace
}  // namespace vantor::melodex_bridge::testing
