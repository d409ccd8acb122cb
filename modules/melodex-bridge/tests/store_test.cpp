/*
 * Exercises the library store on real files, with a keyring whose secret and errors the tests set.
 * Loading opens songs.enc, or migrates songs.json, and ends in a library, a copy set aside for
 * damaged data, or a reason not to save. That outcome stays with the bridge and governs its later
 * saves, so a test calls start() again whenever it wants to see what the disk holds. The last
 * tests cover name clashes, failed writes and a process killed during a save.
 */
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "failing_writes.hpp"
#include "fixture.hpp"
#include "vantor/base/set_aside.hpp"

namespace vantor::melodex_bridge::testing {
namespace {

using Store = LibraryFolder;

// The ids run s0, s1, s2 and so on, so a library read back can be checked for completeness and
// order without knowing how many songs it should have.
MelodexDatabase library_of(std::size_t count) {
    MelodexDatabase database;
    for (std::size_t i = 0; i < count; ++i) database.songs.push_back(song("s" + std::to_string(i), "曲"));
    return database;
}

std::size_t corrupt_copies(const std::vector<std::string>& names) {
    return static_cast<std::size_t>(
        std::count_if(names.begin(), names.end(), [](const auto& n) { return n.find(".corrupt.") != n.npos; }));
}

TEST_F(Store, AFirstStartWritesNothingAndTheFirstSaveMakesAPrivateFile) {
    auto bridge = start();
    auto loaded = bridge->library().load();
    EXPECT_EQ(loaded.database, MelodexDatabase{});
    EXPECT_FALSE(loaded.save_refusal);
    EXPECT_TRUE(names().empty());
    // The first save creates the file. Its mode must be 0600, so that only the owner can read or
    // write it; the mask 0777 leaves out the file type bits.
    ASSERT_TRUE(bridge->library().save(library_of(2)));
    EXPECT_EQ(names(), std::vector<std::string>{"songs.enc"});
    struct stat info{};
    ASSERT_EQ(::stat((folder / "songs.enc").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(start()->library().load().database, library_of(2));
}

TEST_F(Store, ADamagedFileIsCopiedAsideAndReplacedByTheNextSave) {
    auto bridge = start();
    ASSERT_TRUE(bridge->library().save(library_of(1)));
    // Three stages of reading fail in turn: a text too short for the header, one that is long
    // enough but has the wrong magic, and one that opens correctly but whose content lacks the
    // required songs member.
    for (std::string damaged : {std::string("short"), std::string("NOTLOCAL") + std::string(40, 'x'),
                                bridge->vault().seal(R"({"version":1})").value()}) {
        write_file("songs.enc", damaged);
        auto loaded = start()->library().load();
        EXPECT_TRUE(loaded.database.songs.empty());
        EXPECT_FALSE(loaded.save_refusal);
        // The damaged file is copied and not moved, so it stays in place until a save replaces it.
        EXPECT_EQ(read_file("songs.enc"), damaged);
    }
    auto listed = names();
    EXPECT_EQ(corrupt_copies(listed), 3u);
    ASSERT_GE(set_aside::copies().size(), 3u);
    EXPECT_NE(set_aside::copies().back().find("songs.enc.corrupt."), std::string::npos) << "the window is told";
    ASSERT_TRUE(bridge->library().save(library_of(3)));
    EXPECT_EQ(start()->library().load().database.songs.size(), 3u);
}

TEST_F(Store, ALibraryOfANewerVersionIsNeitherCopiedAsideNorSavedOver) {
    auto bridge = start();
    ASSERT_TRUE(bridge->library().save(library_of(2)));
    std::string newer_container = read_file("songs.enc");
    // Byte 8 follows the eight bytes of magic and holds the container version. A newer one means
    // the contents cannot be read, but the file is not damaged, so no copy is made.
    newer_container[8] = '\x02';
    write_file("songs.enc", newer_container);
    auto unreadable = start();
    auto loaded = unreadable->library().load();
    EXPECT_TRUE(loaded.database.songs.empty());
    EXPECT_EQ(loaded.save_refusal, std::string(kNewerContainer));
    // Saving after this load would replace a library that the user never saw with an almost empty
    // one, so the bridge refuses.
    EXPECT_EQ(unreadable->library().save(library_of(1)).error().message, kNewerContainer);
    EXPECT_EQ(read_file("songs.enc"), newer_container);

    MelodexDatabase newer_content = library_of(2);
    // Here the container is of the known version and only the content is newer. The songs can be
    // shown, so the result is read_only instead of save_refusal, yet a save is still refused
    // because it could drop what the newer version stored.
    newer_content.version = kLibraryVersion + 1;
    write_file("songs.enc", bridge->vault().seal(serialize_database(newer_content)).value());
    const std::string before = read_file("songs.enc");
    auto shown = start();
    loaded = shown->library().load();
    EXPECT_EQ(loaded.database, newer_content) << "its songs are shown";
    EXPECT_FALSE(loaded.save_refusal);
    EXPECT_EQ(loaded.read_only, std::string(kNewerContent));
    EXPECT_EQ(shown->library().save(loaded.database).error().message, kNewerContent);
    EXPECT_EQ(read_file("songs.enc"), before);
    EXPECT_EQ(corrupt_copies(names()), 0u);
}

TEST_F(Store, WithTheKeyStoreGoneNothingIsCopiedOrSavedOverUntilItIsBack) {
    ASSERT_TRUE(start()->library().save(library_of(5)));
    std::string before = read_file("songs.enc");
    keyring->read_error = "Cannot autolaunch D-Bus without X11 $DISPLAY";
    auto bridge = start();
    auto loaded = bridge->library().load();
    EXPECT_TRUE(loaded.database.songs.empty());
    ASSERT_TRUE(loaded.save_refusal);
    EXPECT_EQ(*loaded.save_refusal, "keyring get failed: Cannot autolaunch D-Bus without X11 $DISPLAY");
    EXPECT_EQ(names(), std::vector<std::string>{"songs.enc"});
    // The key store works again, but this bridge loaded an empty library while it did not. Saving
    // or resetting now would destroy the five songs on disk, so the first refusal holds until a
    // new start loads them.
    keyring->read_error.clear();
    EXPECT_EQ(bridge->library().save(library_of(1)).error().message, *loaded.save_refusal);
    EXPECT_EQ(bridge->library().reset().error().message, *loaded.save_refusal);
    EXPECT_EQ(read_file("songs.enc"), before);

    auto secret = keyring->secret;
    keyring->read_error.clear();
    keyring->secret.reset();  // another keyring: the key is simply not there
    EXPECT_TRUE(start()->library().load().save_refusal);
    // No new key may be drawn here: it could not open the existing file, and storing it could hide
    // the real cause.
    EXPECT_FALSE(keyring->secret);

    keyring->secret = secret;
    EXPECT_EQ(read_file("songs.enc"), before);
    EXPECT_EQ(start()->library().load().database, library_of(5));
}

TEST_F(Store, TheLegacyFileIsMigratedOnceOrKeptWhenTheMigrationFails) {
    write_file("songs.json", "{\n  \"version\": 3,\n  \"songs\": []\n}\n");
    // The migration needs a key to seal with. When the key cannot be stored, the old file is still
    // read and stays the only copy.
    keyring->write_error = "refused";
    auto kept = start()->library().load();
    EXPECT_EQ(kept.database.version, 3u);
    EXPECT_EQ(names(), std::vector<std::string>{"songs.json"});
    keyring->write_error.clear();
    // With the key store working, the sealed file is written and the plain one removed. The load
    // after that reads songs.enc alone.
    EXPECT_EQ(start()->library().load().database.version, 3u);
    EXPECT_EQ(names(), std::vector<std::string>{"songs.enc"});
    EXPECT_EQ(start()->library().load().database.version, 3u);

    // This text lacks both required members, yet no copy is set aside, because songs.enc already
    // exists and takes precedence.
    write_file("songs.json", "{}");
    EXPECT_EQ(start()->library().load().database.version, 3u);  // songs.enc wins, songs.json goes
    EXPECT_EQ(names(), std::vector<std::string>{"songs.enc"});
}

TEST_F(Store, ADamagedLegacyFileIsCopiedAside) {
    // The first text is not valid UTF-8. The second is valid JSON without the required version.
    for (std::string_view bad : {std::string_view("\xff\xfe"), std::string_view("{\"songs\":[]}")}) {
        write_file("songs.json", bad);
        auto loaded = start()->library().load();
        EXPECT_TRUE(loaded.database.songs.empty());
        EXPECT_FALSE(loaded.save_refusal);
    }
    EXPECT_EQ(corrupt_copies(names()), 2u);
}

TEST_F(Store, ACopyMadeInTheSameMillisecondAsAnEarlierOneKeepsBoth) {
    // Earlier copies stand under every name of the coming two seconds, as they would after
    // damaged files were copied aside within one tick of the clock.
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    constexpr int kTaken = 2000;
    // The names carry the time in milliseconds. The three copies below must be made within two
    // seconds of the time taken above, before these files are written, or they would find a free
    // name and get no suffix.
    for (int ms = 0; ms < kTaken; ++ms) write_file("songs.enc.corrupt." + std::to_string(now + ms), "earlier");
    auto bridge = start();
    for (std::string damaged : {"first", "second", "third"}) {
        write_file("songs.enc", damaged);
        ASSERT_TRUE(bridge->library().back_up_corrupt_file(folder / "songs.enc"));
    }
    std::vector<std::string> copies;
    for (const auto& name : names()) {
        if (name.find(".corrupt.") == std::string::npos) continue;
        std::string bytes = read_file(name);
        if (bytes == "earlier") continue;
        copies.push_back(bytes);
        // A taken name gets the first free suffix, counting from -2. Three copies within one
        // millisecond end in -2, -3 and -4, while copies in different milliseconds may each end in
        // -2.
        EXPECT_TRUE(name.ends_with("-2") || name.ends_with("-3") || name.ends_with("-4")) << name;
        struct stat info{};
        ASSERT_EQ(::stat((folder / name).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
    std::ranges::sort(copies);
    EXPECT_EQ(copies, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(corrupt_copies(names()), kTaken + 3u) << "no earlier copy is written over";
}

TEST_F(Store, ASaveThatCannotWriteLeavesTheOldFile) {
    auto bridge = start();
    ASSERT_TRUE(bridge->library().save(library_of(1)));
    // The lambda limits the life of the write blocker to this one save, so that the checks and the
    // load after it can work with files normally.
    auto saved = [&] {
        vantor::testing::FailingWrites blocked;
        return bridge->library().save(library_of(2));
    }();
    ASSERT_FALSE(saved);
    // The message names the temporary file: the new contents are written beside songs.enc, which
    // is why a failure there leaves the old library whole.
    EXPECT_NE(saved.error().message.find("songs.enc.tmp"), std::string::npos);
    EXPECT_EQ(start()->library().load().database, library_of(1));
}

TEST_F(Store, AProcessKilledWhileSavingLeavesTheOldLibraryOrTheNew) {
    ASSERT_TRUE(start()->library().save(library_of(0)));
    // A fixed seed repeats the same waits on every run, though the point each kill reaches still
    // depends on the machine.
    std::mt19937 random(20261228);
    for (int round = 0; round < 40; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto bridge = start();
            // The child saves without end and never returns to the test. The count cycles from 1
            // to 400, so old and new files differ in length and a mixture of the two would show.
            for (std::size_t n = 1;; n = n % 400 + 1) (void)bridge->library().save(library_of(n));
        }
        // The kill lands at a random moment of the saves: the wait is the test.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
        ::kill(child, SIGKILL);
        // The child must be reaped before the load, so that nothing else is writing to the folder
        // by then.
        int status = 0;
        ::waitpid(child, &status, 0);
        auto loaded = start()->library().load();
        ASSERT_FALSE(loaded.save_refusal) << round;
        ASSERT_EQ(corrupt_copies(names()), 0u) << round;
        // Any number of songs is right, since either the old or the new library may have survived.
        // What matters is that the ids run without a gap.
        for (std::size_t i = 0; i < loaded.database.songs.size(); ++i) {
            ASSERT_EQ(loaded.database.songs[i].id, "s" + std::to_string(i));
        }
    }
}

}  // namespace
}  // namespace vantor::melodex_bridge::testing
