// Files as an earlier version wrote them, loaded and saved again: every byte stays, so that a
// change to a record's fields, their order or their number forms shows here before it reaches a
// user's set lists or session.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "temporary_folder.hpp"
#include "vantor/session-manager/setlist_store.hpp"
#include "vantor/session-manager/snapshot.hpp"

namespace vantor::session_manager {
namespace {

namespace fs = std::filesystem;
using testing::read_text;
using testing::TemporaryFolder;
using testing::write_text;

const fs::path kFixtures = VANTOR_FIXTURES;

TEST(StoredFiles, ASetListIsSavedBackAsRead) {
    const std::string stored = read_text(kFixtures / "setlist.json");
    TemporaryFolder before, after;
    SetlistStore read_from(before.path()), written_to(after.path());
    write_text(before.path() / "setlists" / "1798652684469103131.json", stored);
    auto setlist = read_from.load("1798652684469103131");
    ASSERT_TRUE(setlist) << setlist.error().message;
    EXPECT_EQ(setlist->entries.size(), 2u);
    ASSERT_TRUE(written_to.save(*setlist));
    EXPECT_EQ(read_text(after.path() / "setlists" / "1798652684469103131.json"), stored);
}

TEST(StoredFiles, TheSessionSnapshotIsWrittenBackAsRead) {
    const std::string stored = read_text(kFixtures / "session_snapshot.json");
    TemporaryFolder before, after;
    write_text(SnapshotFile(before.path()).path(), stored);
    auto snapshot = SnapshotFile(before.path()).read();
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->send_chain.size(), 2u);
    ASSERT_TRUE(SnapshotFile(after.path()).write(*snapshot));
    EXPECT_EQ(read_text(SnapshotFile(after.path()).path()), stored);
}

}  // namespace
}  // namespace vantor::session_manager
