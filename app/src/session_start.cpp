/*
 * Brings the stored session back into the shared states: fader levels into the audio state, the
 * instant list into the set-list state. Both steps read from the data folder first and enter the
 * state only with the result in hand. They go in even when the state's lock is poisoned.
 */
#include "session_start.hpp"

#include <cmath>

#include "vantor/app/data_folder.hpp"
#include "vantor/base/log.hpp"
#include "vantor/session-manager/setlist_store.hpp"
#include "vantor/session-manager/snapshot.hpp"

namespace vantor::app {
namespace {
constexpr log::Target kLog{"vantor_desk_lib"};

/// The stored gain in percent, before the mixer clamps it (1.5 shows as 150).
long percent(float gain) {
    // Rounds to the nearest whole percent, halves away from zero: 0.125 gives 12.5 and shows as
    // 13.
    return std::lround(static_cast<double>(gain) * 100.0);
}
}  // namespace

void restore_snapshot_faders(States& states) {
    const auto snapshot = session_manager::SnapshotFile(app_data_dir()).read();
    // Without a readable snapshot the faders keep the levels they have.
    if (!snapshot) return;
    kLog.info("Restored session snapshot (generation {})", snapshot->generation);
    const session_manager::FaderLevels& levels = snapshot->fader_levels;
    states.audio().with_even_if_poisoned([&](AppAudioState& pipeline) {
        pipeline.set_channel_volume(audio_engine::Channel::Vocal, levels.vocal);
        pipeline.set_channel_volume(audio_engine::Channel::Karaoke, levels.karaoke);
        pipeline.set_channel_volume(audio_engine::Channel::Bgm, levels.bgm);
        pipeline.set_channel_volume(audio_engine::Channel::Master, levels.master);
        kLog.info("Restored fader levels: V={}% K={}% B={}% M={}%", percent(levels.vocal), percent(levels.karaoke),
                  percent(levels.bgm), percent(levels.master));
    });
}

void activate_instant_setlist(States& states) {
    session_manager::Setlist instant =
        session_manager::instant_setlist_at_start(session_manager::SetlistStore(app_data_dir()));
    states.setlist().with_even_if_poisoned([&](AppSetlistState& state) {
        // The count is logged before the move, which may leave the list empty.
        kLog.info("Instant setlist loaded ({} entries)", instant.entries.size());
        state.list = std::move(instant);
    });
}

}  // namespace vantor::app
