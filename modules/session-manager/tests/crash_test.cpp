// A process killed at any moment of its saves leaves each file as it was or as it became.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "temporary_folder.hpp"
#include "vantor/session-manager/setlist_store.hpp"
#include "vantor/session-manager/snapshot.hpp"

namespace vantor::session {
namespace {

[[noreturn]] void save_forever(const std::filesystem::path& folder) {
    SetlistStore store(folder);
    SnapshotFile snapshot(folder);
    Setlist list = setlist_new("busy");
    list.id = "instant";
    SessionSnapshotPayload payload;
    for (std::uint64_t round = 0;; ++round) {
        list.entries.push_back(setlist_entry_new("title " + std::to_string(round), std::string(round % 97, 'x')));
        if (list.entries.size() > 300) list.entries.clear();
        payload.current_song_index = round;
        (void)store.save(list);
        (void)snapshot.save(payload);
    }
}

TEST(KilledDuringSaves, EveryFileIsOldOrNew) {
    testing::TemporaryFolder home;
    for (int run = 0; run < 20; ++run) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) save_forever(home.path());
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 7 * run));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        SetlistStore store(home.path());
        if (std::filesystem::exists(home.path() / "setlists" / "instant.json")) {
            auto loaded = store.load("instant");
            EXPECT_TRUE(loaded) << "run " << run << ": " << loaded.error().message;
        }
        if (std::filesystem::exists(home.path() / "session_snapshot.json")) {
            EXPECT_TRUE(SnapshotFile(home.path()).read()) << "run " << run;
        }
    }
}

}  // namespace
}  // namespace vantor::session
