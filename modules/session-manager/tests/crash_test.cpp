// A process killed at any moment of its saves leaves each file as it was or as it became.
//
// A child saves the set list, the session snapshot and an export of the list, in that order,
// round after round, until it is killed. Each file tells the round that wrote it, so after the
// kill the three rounds must be those of one moment of that sequence: a torn, empty or
// half-renamed file, or a file that went back to an older round, has no such moment.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <random>
#include <thread>

#include "temporary_folder.hpp"
#include "vantor/session-manager/exchange.hpp"
#include "vantor/session-manager/setlist_store.hpp"
#include "vantor/session-manager/snapshot.hpp"

namespace vantor::session_manager {
namespace {

namespace fs = std::filesystem;

/// The build default of the scramble key.
const std::string kKey = "VtrSetlist7Qm2xK";

fs::path export_path(const fs::path& home) {
    return home / "live set.vmsl";
}

/// Round r's list: its name, and an entry count that makes some writes large.
Setlist list_of_round(std::uint64_t round) {
    Setlist list = setlist_new("round " + std::to_string(round));
    list.id = std::string(kInstantId);
    for (std::uint64_t i = 0; i < round % 300 + 1; ++i) {
        list.entries.push_back(setlist_entry_new("曲 " + std::to_string(round), std::string(i % 97, 'x')));
    }
    return list;
}

SessionSnapshotPayload payload_of_round(std::uint64_t round) {
    SessionSnapshotPayload payload;
    payload.current_song_index = round;
    for (std::uint64_t i = 0; i < round % 40; ++i) {
        payload.insert_chain.push_back({"/usr/lib/vst3/Plug-in " + std::to_string(i) + ".vst3", "VST3"});
    }
    return payload;
}

[[noreturn]] void save_forever(const fs::path& home, std::uint64_t first_round) {
    const SetlistStore store(home);
    const SnapshotFile snapshot(home);
    for (std::uint64_t round = first_round;; ++round) {
        const Setlist list = list_of_round(round);
        (void)store.save(list);
        (void)snapshot.save(payload_of_round(round));
        (void)export_file(export_path(home), encode_setlist_file(list, kKey));
    }
}

/// The round of the list a name "round N" was written in.
std::optional<std::uint64_t> round_of(const Setlist& list) {
    if (!list.name.starts_with("round ")) return std::nullopt;
    const std::uint64_t round = std::stoull(list.name.substr(6));
    if (list.entries.size() != round % 300 + 1) return std::nullopt;
    return round;
}

/// The round of each file: 0 when there is none yet; nullopt when the file is no round at all.
struct Rounds {
    std::optional<std::uint64_t> list, snapshot, exported;
};

Rounds rounds_on_disk(const fs::path& home) {
    Rounds rounds;
    const SetlistStore store(home);
    if (!fs::exists(store.folder() / "instant.json")) {
        rounds.list = 0;
    } else if (auto loaded = store.load(kInstantId)) {
        rounds.list = round_of(*loaded);
        // Only the list itself is data: a leftover temporary file is never listed as a list.
        const auto listed = store.list();
        if (listed.size() != 1 || listed[0].name != loaded->name) rounds.list.reset();
    }
    if (!fs::exists(home / "session_snapshot.json")) {
        rounds.snapshot = 0;
    } else if (auto stored = SnapshotFile(home).read()) {
        if (stored->insert_chain.size() == stored->current_song_index % 40)
            rounds.snapshot = stored->current_song_index;
    }
    if (!fs::exists(export_path(home))) {
        rounds.exported = 0;
    } else if (auto content = import_file(export_path(home))) {
        if (auto value = decode_setlist_file(*content, kKey)) {
            if (auto list = setlist_from_json(*value)) rounds.exported = round_of(*list);
        }
    }
    return rounds;
}

/// Whether `now` is what some number of completed writes of a run that began at `first` makes
/// of `before`: writes go list, snapshot, export, one round after the other.
bool one_moment(const Rounds& before, const Rounds& now, std::uint64_t first) {
    for (std::uint64_t done = 0; done < 3 * 1'000'000; ++done) {
        const auto written = [&](std::uint64_t step, std::optional<std::uint64_t> old) {
            return done > step ? first + (done - step - 1) / 3 : old;
        };
        const Rounds expected{written(0, before.list), written(1, before.snapshot), written(2, before.exported)};
        if (expected.list == now.list && expected.snapshot == now.snapshot && expected.exported == now.exported) {
            return true;
        }
        if (expected.list > now.list) return false;
    }
    return false;
}

TEST(KilledDuringSaves, EveryFileIsOldOrNew) {
    testing::TemporaryFolder home;
    std::mt19937 random(7);
    Rounds before{0, 0, 0};
    for (std::uint64_t run = 1; run <= 40; ++run) {
        const std::uint64_t first = run * 1'000'000;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) save_forever(home.path(), first);
        // The kill lands at a random moment of the saves: the wait is the test.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(2'000, 60'000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run << ": the saving child ended by itself";

        const Rounds now = rounds_on_disk(home.path());
        ASSERT_TRUE(now.list && now.snapshot && now.exported)
            << "run " << run << ": a file holds no whole round (list " << now.list.has_value() << ", snapshot "
            << now.snapshot.has_value() << ", export " << now.exported.has_value() << ")";
        ASSERT_TRUE(one_moment(before, now, first))
            << "run " << run << ": rounds " << *now.list << ", " << *now.snapshot << ", " << *now.exported << " after "
            << *before.list << ", " << *before.snapshot << ", " << *before.exported;
        before = now;
    }
    EXPECT_GT(*before.list, 0U) << "no save finished in any run";
}

}  // namespace
}  // namespace vantor::session_manager
