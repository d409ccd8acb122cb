/*
 * Tests the community database on disk and the operations on it in memory. The file tests write
 * raw text or save a database in a folder of their own, load it and compare the exact bytes and
 * the names left in the folder. The operation tests start from empty databases and check results,
 * refusal messages and the order of entries.
 */
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "failing_writes.hpp"
#include "vantor/base/files.hpp"
#include "vantor/melodex-bridge/community_operations.hpp"

namespace vantor::melodex_bridge {
namespace {
namespace fs = std::filesystem;

class CommunityFile : public ::testing::Test {
protected:
    // The process id keeps test programs that run at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("vantor-community-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
    void write(std::string_view text) const { std::ofstream(folder / kCommunityFile, std::ios::binary) << text; }
    [[nodiscard]] std::string read() const { return files::read(folder / kCommunityFile).value(); }
};

// Pins the stored bytes: two-space indent, no final line break, and null or empty lists written
// out instead of left out.
TEST_F(CommunityFile, DefaultStoreIsSixLinesAndRoundTrips) {
    EXPECT_EQ(load_community_database(folder).version, 1u);
    EXPECT_FALSE(fs::exists(folder / kCommunityFile)) << "nothing is written until the first save";
    ASSERT_TRUE(save_community_database(folder, {}));
    EXPECT_EQ(read(), "{\n  \"version\": 1,\n  \"my_profile\": null,\n  \"friends\": [],\n  \"user_registry\": []\n}");

    CommunityDatabase db;
    ASSERT_TRUE(create_profile(db, "alice", "アリス"));
    ASSERT_TRUE(
        update_profile(db, {.display_name = {}, .avatar = {}, .bio = "一行目\n二行目", .profile_image_url = {}}));
    ASSERT_TRUE(send_friend_request(db, "bob", "Bob", "🎸"));
    ASSERT_TRUE(save_community_database(folder, db));
    const std::string first = read();
    EXPECT_NE(first.find("\"display_name\": \"アリス\""), std::string::npos);
    // Japanese text is stored as it is, while the line break inside the bio becomes an escape.
    EXPECT_NE(first.find("一行目\\n二行目"), std::string::npos);
    // Saving what was just loaded must give the same bytes, so a load and save cycle neither loses
    // nor reorders anything.
    ASSERT_TRUE(save_community_database(folder, load_community_database(folder)));
    EXPECT_EQ(read(), first);
}

// Covers the lenient side of reading: an unknown key is skipped, a missing profile or bio takes
// its default, and a status may be an object with a null value.
TEST_F(CommunityFile, ReadsWhatTheRulesAllow) {
    write(R"({"version":7,"extra":[1],"user_registry":[{"user_id":"a1","display_name":"A","avatar":"x",)"
          R"("created_at":"t","updated_at":"t"}],"friends":[{"friend_user_id":"b","friend_display_name":"B",)"
          R"("friend_avatar":"y","status":{"accepted":null},"created_at":"t","updated_at":"t"}]})");
    CommunityDatabase db = load_community_database(folder);
    EXPECT_EQ(db.version, 7u);
    ASSERT_EQ(db.user_registry.size(), 1u);
    EXPECT_EQ(db.user_registry[0].bio, "");
    EXPECT_EQ(db.friends[0].status, FriendStatus::accepted);
    // A database may also be an array of its fields in order. The lists at the end may be missing,
    // but the profile's place must be filled, if only with null.
    EXPECT_TRUE(community_database_from_text(R"([1, null])"));
    EXPECT_FALSE(community_database_from_text(R"([1])"));
}

TEST_F(CommunityFile, AnUnreadableFileIsSetAsideBeforeTheNextSave) {
    // In order: no text, no version, a byte order mark, a repeated key, null for a list, and text
    // after the end.
    for (std::string_view broken : {"", "{}", "\xEF\xBB\xBF{\"version\":1}", R"({"version":1,"version":1})",
                                    R"({"version":1,"friends":null})", "{\"version\":1} x"}) {
        write(broken);
        EXPECT_EQ(load_community_database(folder).version, 1u);
        EXPECT_FALSE(fs::exists(folder / kCommunityFile)) << broken;
        std::size_t aside = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            aside += entry.path().filename().string().starts_with("community.json.corrupt-") ? 1u : 0u;
            // Emptying the folder in each round makes the count below belong to this input alone.
            fs::remove(entry.path());
        }
        EXPECT_EQ(aside, 1u) << broken;
    }
}

TEST_F(CommunityFile, AFileOfANewerVersionIsNeverSetAsideNorSavedOver) {
    const std::string readable =
        R"({"version":2,"my_profile":null,"friends":[],"user_registry":[],"groups":[{"name":"band"}]})";
    const std::string unreadable = R"({"version":3,"friends":{"by_id":{}}})";
    // The first can be read apart from an unknown list, the second has friends in a form this
    // version cannot read, and the third has a version above 4294967295, the largest 32-bit value.
    // All three must still count as newer, not as damaged.
    for (const std::string& newer : {readable, unreadable, std::string(R"([5000000000, null])")}) {
        write(newer);
        const CommunityDatabase db = load_community_database(folder);
        EXPECT_GT(db.version, kCommunityVersion) << newer;
        EXPECT_EQ(community_writable(db).error().message, kCommunityFromNewer) << newer;
        EXPECT_EQ(save_community_database(folder, db).error().message, kCommunityFromNewer) << newer;
        EXPECT_EQ(read(), newer);
        // One entry in the folder means that the file itself is all there is: no copy and no
        // temporary file.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "nothing set aside";
    }
    EXPECT_TRUE(community_writable({}));
}

// The loads follow one another so fast that names made from the time alone would collide; the
// contents prove that no earlier file was replaced.
TEST_F(CommunityFile, UnreadableFilesSetAsideWithinOneSecondAreAllKept) {
    for (std::string_view broken : {"first", "second", "third"}) {
        write(broken);
        (void)load_community_database(folder);
    }
    std::vector<std::string> kept;
    std::size_t plain = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto name = entry.path().filename().string();
        ASSERT_TRUE(name.starts_with("community.json.corrupt-")) << name;
        plain += name.ends_with('Z') ? 1u : 0u;
        kept.push_back(files::read(entry.path()).value());
    }
    // Directory order is unspecified, so the contents are sorted before the comparison.
    std::ranges::sort(kept);
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second", "third"}));
    // At least one and not exactly one, because the clock may reach the next second during the
    // loop and give another plain name.
    EXPECT_GE(plain, 1u) << "the first file of a moment keeps the plain name, ending in the time";
}

TEST_F(CommunityFile, AFailedSaveKeepsTheFormerFile) {
    ASSERT_TRUE(save_community_database(folder, {}));
    const std::string before = read();
    CommunityDatabase db;
    ASSERT_TRUE(create_profile(db, "alice", "Alice"));
    // Writes fail from here to the end of the test, so the first save and its bytes must come
    // before this line.
    vantor::testing::FailingWrites blocked;
    EXPECT_FALSE(save_community_database(folder, db).error().message.empty());
    EXPECT_EQ(read(), before);
}

// The ids cover both ends of the length rule with 2 and 21 characters, then the first character,
// then the characters allowed.
TEST(CommunityOperations, IdAndNameRules) {
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"ab", "ユーザーIDは3〜20文字にしてください"},
        {std::string(21, 'a'), "ユーザーIDは3〜20文字にしてください"},
        {"1abc", "ユーザーIDの先頭は英字にしてください"},
        {"ab-c", "ユーザーIDは英数字とアンダースコアのみ使用できます"},
        {"あい", "ユーザーIDの先頭は英字にしてください"},
    };
    for (const auto& [id, message] : refused) {
        CommunityDatabase db;
        EXPECT_EQ(create_profile(db, id, "Name").error().message, message) << id;
    }
    CommunityDatabase db;
    EXPECT_EQ(create_profile(db, "abc", "  ").error().message, "表示名は必須です");
    // 30 letters and two spaces exceed the limit, so the outer spaces count; the next profile
    // shows that they are also stored.
    EXPECT_EQ(create_profile(db, "abc", " " + std::string(30, 'n') + " ").error().message,
              "表示名は30文字以内にしてください");
    ASSERT_TRUE(create_profile(db, "a_1", " Al "));
    EXPECT_EQ(db.my_profile.value().display_name, " Al ");
    EXPECT_EQ(create_profile(db, "a_1", "Again").error().message, "このIDは既に使用されています: @a_1");
    // Ids differ by case: A_1 is free although a_1 is taken, and both stay in the registry.
    ASSERT_TRUE(create_profile(db, "A_1", "Case differs"));
    EXPECT_EQ(db.user_registry.size(), 2u);
    // The same two-character id that create_profile refused for its first letter is refused here
    // for its length.
    EXPECT_EQ(rename_handle(db, "あい").error().message, "IDは 3〜20 文字にしてください");
}

TEST(CommunityOperations, RenameMovesTheRegistryEntryAndRefusesATakenId) {
    CommunityDatabase db;
    ASSERT_TRUE(create_profile(db, "bobby", "Bob"));
    // The profile created last becomes the own one, so alice is renamed below while bobby stands
    // for another user.
    ASSERT_TRUE(create_profile(db, "alice", "Alice"));
    const std::string before = db.my_profile.value().updated_at;
    // Renaming to the current id succeeds without a change, so even the update time stays.
    EXPECT_EQ(rename_handle(db, "alice").value().updated_at, before);
    EXPECT_EQ(rename_handle(db, "bobby").error().message, "このIDは既に使用されています: @bobby");
    ASSERT_TRUE(rename_handle(db, "alice2"));
    EXPECT_TRUE(id_available(db, "alice"));
    EXPECT_FALSE(id_available(db, "alice2"));
    EXPECT_TRUE(search_users(db, "ali").empty()) << "the own entry is never found, under either id";
    ASSERT_TRUE(update_profile(db, {.display_name = "New", .avatar = {}, .bio = {}, .profile_image_url = {}}));
    // The entry is still at index 1 after the rename, and a profile update reaches the registry
    // too.
    EXPECT_EQ(db.user_registry[1].display_name, "New");
}

TEST(CommunityOperations, FriendsAndSearch) {
    CommunityDatabase db;
    ASSERT_TRUE(send_friend_request(db, "zed", "Zed", "z")) << "no own profile is needed";
    ASSERT_TRUE(create_profile(db, "me_1", "Me"));
    EXPECT_EQ(send_friend_request(db, "me_1", "Me", "m").error().message, "自分自身にフレンド申請はできません");
    EXPECT_EQ(send_friend_request(db, "zed", "Zed", "z").error().message, "既に申請済みです");
    // The request to zed was sent, not received, so there is nothing to accept.
    EXPECT_EQ(accept_friend_request(db, "zed").error().message, "承認待ちの申請が見つかりません: @zed");
    // Received and accepted entries are put in directly, as the requests made in this test only go
    // outwards.
    db.friends.push_back({"kay", "Kay", "k", FriendStatus::pending_received, "t", "t"});
    db.friends.push_back({"lee", "Lee", "l", FriendStatus::accepted, "t", "t"});
    EXPECT_EQ(accept_friend_request(db, "kay").value().status, FriendStatus::accepted);
    EXPECT_EQ(list_friends_by_status(db, FriendStatus::accepted).size(), 2u);
    ASSERT_TRUE(remove_friend(db, "kay"));
    // Removal keeps the order of the rest: zed stays at 0 and lee moves from 2 to 1.
    EXPECT_EQ(db.friends[1].friend_user_id, "lee");
    EXPECT_EQ(remove_friend(db, "kay").error().message, "フレンドが見つかりません: @kay");

    db.user_registry.push_back(new_user_profile("alice99", "A"));
    db.user_registry.push_back(new_user_profile("k1", "Kalina"));
    // The search ignores case and looks at ids and names: alice99 matches by id, Kalina by the
    // letters inside the name.
    EXPECT_EQ(search_users(db, "ALI").size(), 2u);
    EXPECT_TRUE(search_users(db, "   ").empty());
}

}  // namespace
}  // namespace vantor::melodex_bridge
