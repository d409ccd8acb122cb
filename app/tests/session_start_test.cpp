/*
 * Checks what a session start brings back from the data folder: fader levels from a snapshot file
 * and the set list stored under the id "instant". The tests put any files in place first, then run
 * the two start functions on one States object. Results are read back from the mixer and the
 * set-list state, not from the files.
 */
#include <gtest/gtest.h>

#include "session_start.hpp"
#include "temporary_home.hpp"
#include "vantor/app/data_folder.hpp"
#include "vantor/session-manager/setlist_store.hpp"

namespace vantor::app {
namespace {

class SessionStart : public testing::TemporaryHome {
protected:
    States states;
    float volume(audio_engine::Channel channel) {
        return states.audio().with_even_if_poisoned(
            [&](AppAudioState& pipeline) { return pipeline.mixer()->volume_of(channel); });
    }
};

TEST_F(SessionStart, NothingStoredKeepsTheDefaultsAndWritesNothing) {
    restore_snapshot_faders(states);
    activate_instant_setlist(states);
    EXPECT_FLOAT_EQ(volume(audio_engine::Channel::Vocal), 0.75F);
    auto active = states.setlist().with([](AppSetlistState& state) { return state.list; });
    // The outer value tells whether the lock gave a result, the inner one whether a list is
    // active. ASSERT ends the test before an empty one is dereferenced.
    ASSERT_TRUE(active && *active);
    EXPECT_EQ((*active)->id, "instant");
    EXPECT_EQ((*active)->name, "セットリスト");
    EXPECT_FALSE(std::filesystem::exists(data() / "setlists" / "instant.json"));
}

TEST_F(SessionStart, RestoresTheFadersAndTheStoredInstantList) {
    // The vocal level 1.5 is above the range and must arrive as 1.0, while 0.5 and 0.9 pass
    // unchanged.
    write(data() / "session_snapshot.json",
          R"({"current_song_index":0,"gate_state":"","fader_levels":{"vocal":1.5,"karaoke":0.5,"bgm":0,"master":0.9},)"
          R"("timestamp":0,"generation":3})");
    session_manager::Setlist stored = session_manager::setlist_new("stored");
    // Must be set before the save, because the start looks for the list under this id.
    stored.id = "instant";
    for (int i = 0; i < 12; ++i) stored.entries.push_back(session_manager::setlist_entry_new("T", "A"));
    ASSERT_TRUE(session_manager::SetlistStore(app_data_dir()).save(stored));

    restore_snapshot_faders(states);
    activate_instant_setlist(states);
    EXPECT_FLOAT_EQ(volume(audio_engine::Channel::Vocal), 1.0F);
    EXPECT_FLOAT_EQ(volume(audio_engine::Channel::Karaoke), 0.5F);
    EXPECT_FLOAT_EQ(volume(audio_engine::Channel::Master), 0.9F);
    auto active = states.setlist().with([](AppSetlistState& state) { return state.list; });
    ASSERT_TRUE(active && *active);
    EXPECT_EQ((*active)->entries.size(), 12U);
}

}  // namespace
}  // namespace vantor::app
