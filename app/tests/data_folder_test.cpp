/*
 * Tests where the data folder lies, how an older folder is merged into it, and who may own and
 * read it. The locations come from XDG_DATA_HOME and HOME, which the fixture and the tests set.
 * The merge copies files that are missing and leaves the old folder's files in place, so it can be
 * repeated. The last tests change owners, links and permission bits on disk and then look at the
 * refusal or at the resulting mode.
 */
#include <unistd.h>

#include <cstdlib>

#include "temporary_files.hpp"
#include "temporary_home.hpp"
#include "vantor/app/data_folder.hpp"

namespace vantor::app {
namespace {

namespace fs = std::filesystem;
using DataFolder = testing::TemporaryHome;

TEST_F(DataFolder, ResolvesBelowTheDataHomeOrTheHomeFolder) {
    EXPECT_EQ(app_data_dir(), data());
    EXPECT_EQ(legacy_app_data_dir(), legacy());

    // Copied into a string, because the setenv below may invalidate what getenv returned.
    std::string saved_home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    ::setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    ::setenv("HOME", "/home/singer", 1);
    // The base directory standard accepts absolute paths only, so the relative value counts as not
    // set and the home folder's default applies. Removing the variable altogether leads to the
    // same place.
    EXPECT_EQ(app_data_dir(), fs::path("/home/singer/.local/share/NORVYKA/VantorStudio"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(legacy_app_data_dir(), fs::path("/home/singer/.local/share/Norvika/VantorStudio"));
    ::setenv("HOME", saved_home.c_str(), 1);
}

TEST_F(DataFolder, NoLegacyFolderMeansNoMerge) {
    // An empty result says there was nothing to merge, which differs from a merge that copied 0
    // files. A regular file in the folder's place counts as no folder.
    EXPECT_FALSE(migrate_legacy_data_dir());
    write(base() / "Norvika" / "VantorStudio", "a file, not a folder");
    EXPECT_FALSE(migrate_legacy_data_dir());
}

TEST_F(DataFolder, CopiesWhatIsMissingAndNeverOverwrites) {
    write(legacy() / "session_snapshot.json", "old snapshot");
    write(legacy() / "setlists" / "instant.json", "old instant");
    write(legacy() / "shortcuts.json", "legacy bindings");
    write(legacy() / "logs" / "vantor.log", "old log");
    write(legacy() / "melodex" / "logs" / "kept.txt", "a logs folder one level down");
    write(legacy() / "Logs" / "kept.txt", "only the exact name is skipped");
    fs::create_directories(legacy() / "empty");
    write(data() / "shortcuts.json", "current bindings");

    auto counts = migrate_legacy_data_dir();
    ASSERT_TRUE(counts);
    // Six files are in the old folder. The log is skipped and shortcuts.json exists already, which
    // leaves four: the snapshot, the instant set list, and the two kept.txt files.
    EXPECT_EQ(counts->copied, 4u);
    EXPECT_EQ(counts->errors, 0u);
    EXPECT_EQ(read(data() / "setlists" / "instant.json"), "old instant");
    EXPECT_EQ(read(data() / "shortcuts.json"), "current bindings");
    EXPECT_TRUE(fs::exists(data() / "melodex" / "logs" / "kept.txt"));
    EXPECT_TRUE(fs::exists(data() / "Logs" / "kept.txt"));
    // Only a folder called exactly "logs" at the top level is passed over; "Logs" and melodex/logs
    // are copied.
    EXPECT_FALSE(fs::exists(data() / "logs"));
    // Folders are made for the files they receive, so an empty one does not appear.
    EXPECT_FALSE(fs::exists(data() / "empty"));
    EXPECT_FALSE(vantor::testing::holds_temporary_file(data() / "setlists"));
    // The merge copies and does not move: the old file is still there with its own content.
    EXPECT_EQ(read(legacy() / "shortcuts.json"), "legacy bindings");

    auto again = migrate_legacy_data_dir();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->copied, 0u);
    // No mark is kept that a merge has been done. Each run compares the folders afresh, so a file
    // deleted from the new folder comes back from the old one.
    fs::remove(data() / "session_snapshot.json");
    EXPECT_EQ(migrate_legacy_data_dir().value().copied, 1u);
}

TEST_F(DataFolder, TheLegacyFolderIsMadePrivateAtTheMove) {
    write(legacy() / "webview" / "cookies.sqlite", "cookies");
    // Opens the old folder to everybody for reading, mode 0755, so that the narrowing to 0700 can
    // be seen.
    fs::permissions(legacy(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    ASSERT_TRUE(migrate_legacy_data_dir());
    EXPECT_EQ(fs::status(legacy()).permissions() & fs::perms::all, fs::perms::owner_all);
    // The owner can still read the old copy: the merge takes away the others' access, not the
    // files.
    EXPECT_EQ(read(legacy() / "webview" / "cookies.sqlite"), "cookies");
    EXPECT_EQ(read(data() / "webview" / "cookies.sqlite"), "cookies");
}

TEST_F(DataFolder, StopsEightFoldersBelowTheLegacyFolder) {
    fs::path eight = legacy() / "1" / "2" / "3" / "4" / "5" / "6" / "7" / "8";
    write(eight / "kept.txt", "eight deep");
    // The eighth folder's files are still copied, but the ninth is not entered. What lies below it
    // is left out silently and not counted as an error.
    write(eight / "9" / "dropped.txt", "nine deep");
    auto counts = migrate_legacy_data_dir();
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->copied, 1u);
    EXPECT_EQ(counts->errors, 0u);
    EXPECT_TRUE(fs::exists(data() / "1" / "2" / "3" / "4" / "5" / "6" / "7" / "8" / "kept.txt"));
    EXPECT_FALSE(fs::exists(data() / "1" / "2" / "3" / "4" / "5" / "6" / "7" / "8" / "9"));
}

TEST_F(DataFolder, CountsEachFailureAndGoesOn) {
    write(legacy() / "session_snapshot.json", "snapshot");
    write(legacy() / "setlists" / "instant.json", "instant");
    // A file where the data folder should be: no destination folder can be created.
    write(base() / "NORVYKA", "in the way");
    auto counts = migrate_legacy_data_dir();
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->copied, 0u);
    // Each of the two files fails on its own. A count of 2 shows that the merge went on after the
    // first failure.
    EXPECT_EQ(counts->errors, 2u);
}

// Another user who made the data folder first, or planted links in it, would read the log and
// the set lists written there.
TEST_F(DataFolder, IsRefusedWhenAnotherUserCouldReadOrRedirectWhatIsWrittenThere) {
    // The first call finds no data folder and creates it, as the next line confirms.
    ASSERT_TRUE(refuse_foreign_data_folder());
    EXPECT_TRUE(fs::is_directory(data()));

    const fs::path elsewhere = base() / "elsewhere";
    fs::create_directories(elsewhere);
    // The link's target belongs to the same user and is still refused: being a link is enough.
    fs::create_directory_symlink(elsewhere, data() / "logs");
    auto refused = refuse_foreign_data_folder();
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message, (data() / "logs").string() +
                                           " in the data folder is a link, and nothing is written through one: "
                                           "remove the link");
    // Each obstacle is removed before the next is set up, so that every refusal has a single
    // possible cause.
    fs::remove(data() / "logs");

    fs::create_directories(data() / "setlists");
    // Giving a folder to another user normally takes root privileges; without them this assertion
    // ends the test. The owner is checked for folders inside the data folder as well as for the
    // data folder itself.
    ASSERT_EQ(::chown((data() / "setlists").c_str(), 4242, 4242), 0);
    refused = refuse_foreign_data_folder();
    ASSERT_FALSE(refused);
    EXPECT_NE(
        refused.error().message.find((data() / "setlists").string() + " in the data folder belongs to another user"),
        std::string::npos)
        << refused.error().message;
    fs::remove(data() / "setlists");

    ASSERT_EQ(::chown(data().c_str(), 4242, 4242), 0);
    refused = refuse_foreign_data_folder();
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message, "the data folder " + data().string() +
                                           " belongs to another user, so it is not used: remove it, or choose "
                                           "another data location with XDG_DATA_HOME");
    // With the owner restored the same folder is accepted again, so a refusal leaves nothing
    // behind that outlasts its cause.
    ASSERT_EQ(::chown(data().c_str(), ::geteuid(), ::getegid()), 0);
    EXPECT_TRUE(refuse_foreign_data_folder());
}

TEST_F(DataFolder, IsMadePrivateWithTheWebViewProfileWhetherNewOrLeftOpenByAnEarlierVersion) {
    // Masks the result to the nine read, write and execute bits, so a set-group-ID bit inherited
    // from the parent folder does not disturb the comparison.
    const auto mode = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
    const fs::perms owner_only = fs::perms::owner_all;

    // The folder does not exist yet, so this call has to create it closed to others.
    ASSERT_TRUE(make_data_folder_private());
    EXPECT_EQ(mode(data()), owner_only);

    write(data() / "webview" / "cookies.sqlite", "cookies");
    fs::permissions(data(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    // The profile folder gets its own open mode, 0705, to show that it is narrowed itself and not
    // merely hidden behind its parent.
    fs::permissions(data() / "webview", fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    ASSERT_TRUE(make_data_folder_private());
    EXPECT_EQ(mode(data()), owner_only);
    EXPECT_EQ(mode(data() / "webview"), owner_only);
    // Tightening the modes must leave the existing profile in place and readable for its owner.
    EXPECT_EQ(read(data() / "webview" / "cookies.sqlite"), "cookies");
}

}  // namespace
}  // namespace vantor::app
