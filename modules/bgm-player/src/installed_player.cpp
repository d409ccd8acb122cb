/*
 * Keeps the track player in the pipeline's backing slot matched to the pipeline's sample rate, and
 * lets callers act on it there. Access goes through fitted, which creates the player on first use
 * or rebuilds it after a rate change, then publishes its shared record. current_status reads that
 * record under a separate mutex, so a status poll does not enter the slot. The pacing hook makes
 * simulated renders wait for the decoder.
 */
#include "vantor/bgm-player/installed_player.hpp"

#include <mutex>
#include <thread>

#include "vantor/audio-device/simulated.hpp"
#include "vantor/base/log.hpp"

namespace vantor::bgm_player {
namespace {
constexpr log::Target kLog{"bgm_player"};

/// The shared record of the player last installed, for the poll. One pipeline per process.
struct Published {
    std::mutex mutex;
    std::shared_ptr<const BgmShared> shared;
};
Published& published() {
    static Published p;
    return p;
}

void publish(const BgmPlayer& player) {
    std::lock_guard lock(published().mutex);
    published().shared = player.shared();
}

// Repeats the old player's last load on a new one, then puts the listener's settings back. They
// must follow the load, which sets volume and looping itself. If the load fails, the new player is
// still returned, without the track.
std::unique_ptr<BgmPlayer> rebuilt(BgmPlayer& old, std::uint32_t rate) {
    auto fresh = std::make_unique<BgmPlayer>(rate);
    if (const auto& last = old.last_load()) {
        BgmState was = old.status();
        if (auto loaded = fresh->load(*last); !loaded) {
            kLog.warn("BGM reload at {} Hz failed: {}", rate, loaded.error().message);
        } else {
            fresh->set_volume(was.volume);
            fresh->set_loop(was.loop_enabled);
            fresh->seek(was.position_sec);
            if (was.state == PlaybackState::playing) fresh->play();
            // A pause acts on a playing player alone, so the paused state is reached through play.
            if (was.state == PlaybackState::paused) {
                fresh->play();
                fresh->pause();
            }
            kLog.info("BGM reloaded for {} Hz at {:.2f}s", rate, was.position_sec);
        }
    }
    return fresh;
}

BgmPlayer& fitted(audio_engine::BackingSlot& slot, std::uint32_t rate) {
    auto* player = dynamic_cast<BgmPlayer*>(slot.player.get());
    if (player == nullptr) {
        slot.player = std::make_unique<BgmPlayer>(rate);
    } else if (player->sample_rate() != rate) {
        slot.player = rebuilt(*player, rate);
    } else {
        // A player that already fits keeps its published record; the paths below the branch have
        // made a new one to publish.
        return *player;
    }
    auto& installed = static_cast<BgmPlayer&>(*slot.player);
    publish(installed);
    return installed;
}
}  // namespace

Status with_player(audio_engine::AudioPipeline& pipeline, const std::function<Status(BgmPlayer&)>& fn) {
    const std::uint32_t rate = pipeline.config().sample_rate;
    auto done = pipeline.backing()->with([&](audio_engine::BackingSlot& slot) { return fn(fitted(slot, rate)); });
    // An error returned by fn on a healthy backing passes through unchanged.
    if (!done && pipeline.backing()->poisoned()) return fail("bgm_player poisoned: {}", done.error().message);
    return done;
}

void fit_to_rate(audio_engine::AudioPipeline& pipeline) {
    const std::uint32_t rate = pipeline.config().sample_rate;
    (void)pipeline.backing()->with([&](audio_engine::BackingSlot& slot) {
        // An empty slot stays empty here, whereas with_player would create a player in it.
        if (slot.player) fitted(slot, rate);
    });
}

void pace_renders_to_decoder(audio_device::SimulatedDevices& devices, audio_engine::SharedBacking backing,
                             std::chrono::milliseconds deadline) {
    devices.set_before_callback([backing = std::move(backing), deadline, missed = false](std::size_t frames) mutable {
        auto holds = [&] {
            return backing->with_even_if_poisoned([&](const audio_engine::BackingSlot& slot) {
                // Frames are stereo pairs: a callback of 256 frames asks for 512 samples.
                return !slot.player || slot.player->holds_next(2 * frames);
            });
        };
        if (holds()) {
            missed = false;
            return;
        }
        // After one timeout later callbacks go straight on, so a stalled decoder costs one
        // deadline, not one per block. The first callback that finds enough audio clears the flag.
        if (missed) return;
        const auto until = std::chrono::steady_clock::now() + deadline;
        while (!holds()) {
            if (std::chrono::steady_clock::now() >= until) {
                kLog.warn("The render went on without the backing track: its decoder gave no block within {} ms",
                          deadline.count());
                missed = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });
}

BgmState current_status() {
    std::shared_ptr<const BgmShared> shared;
    {
        // The copied pointer keeps the record alive if another player is published meanwhile, so
        // the status can be read outside the lock.
        std::lock_guard lock(published().mutex);
        shared = published().shared;
    }
    return shared ? read_status(*shared) : BgmState{};
}

}  // namespace vantor::bgm_player
