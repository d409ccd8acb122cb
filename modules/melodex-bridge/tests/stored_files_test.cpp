// Files as an earlier version wrote them, read and written again: every byte stays, so that a
// change to a record's fields, their order or their number forms shows here before it reaches a
// user's library. The library and the local details are sealed on disk; these are their contents,
// whose stored analyses have their keys sorted, as every write leaves them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fixture.hpp"
#include "vantor/base/files.hpp"
#include "vantor/melodex-bridge/community.hpp"
#include "vantor/melodex-bridge/local_details.hpp"
#include "vantor/melodex-bridge/records.hpp"

namespace vantor::melodex_bridge {
namespace {

std::string stored(const std::string& name) {
    auto bytes = files::read(std::filesystem::path(VANTOR_FIXTURES) / name);
    EXPECT_TRUE(bytes) << name;
    return bytes ? *bytes : std::string();
}

TEST(StoredFiles, TheLibraryAndTheLocalDetailsAreWrittenBackAsRead) {
    const std::string songs = stored("songs.json");
    auto library = melodex_database_from_text(songs);
    ASSERT_TRUE(library) << library.error().text();
    EXPECT_EQ(library->songs.size(), 2u);
    EXPECT_EQ(serialize_database(*library), songs);

    const std::string details = stored("local_details.json");
    auto read = local_details_from_bytes(details);
    ASSERT_TRUE(read) << read.error().text();
    EXPECT_EQ(json::write(to_json(*read)), details);
}

class StoredCommunity : public testing::LibraryFolder {};

TEST_F(StoredCommunity, TheCommunityFileIsSavedBackAsRead) {
    const std::string community = stored("community.json");
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(files::replace(folder / kCommunityFile, community));
    CommunityDatabase database = load_community_database(folder);
    ASSERT_TRUE(database.my_profile);
    std::filesystem::remove(folder / kCommunityFile);
    ASSERT_TRUE(save_community_database(folder, database));
    EXPECT_EQ(files::read(folder / kCommunityFile).value_or(""), community);
}

}  // namespace
}  // namespace vantor::melodex_bridge
