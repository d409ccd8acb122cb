/*
 * Builds the program's shared states and fills in the two parts that come later, the song library
 * and the poll state. Each of these may be supplied once; a second attempt ends the process.
 */
#include <cstdio>
#include <cstdlib>

#include "vantor/app/states.hpp"

namespace vantor::app {

States::States()
    : audio_(audio_engine::new_shared_pipeline()),
      setlist_(std::make_unique<Guarded<AppSetlistState>>()),
      overlay_(std::make_unique<AppOverlayState>()),
      melodex_(std::make_unique<Guarded<AppMelodexState>>()),
      community_(std::make_unique<Guarded<AppCommunityState>>()) {}

void States::open_melodex(std::unique_ptr<melodex_bridge::Bridge> bridge) {
    if (melodex_bridge_ != nullptr) {
        std::fputs("the song library is already open\n", stderr);
        std::abort();
    }
    // The bridge is stored first because the library that is read below belongs to it.
    melodex_bridge_ = std::move(bridge);
    auto loaded = melodex_bridge_->library().load();
    (void)melodex_->with([&](AppMelodexState& state) { state.database = std::move(loaded.database); });
    const auto folder = melodex_bridge_->library().folder();
    auto community = melodex_bridge::load_community_database(folder);
    (void)community_->with([&](AppCommunityState& state) {
        state.database = std::move(community);
        state.folder = folder;
    });
}

void States::register_poll(std::unique_ptr<Guarded<AppPollState>> poll) {
    std::lock_guard lock(poll_mutex_);
    if (poll_owner_ != nullptr) {
        std::fputs("state for type 'AppPollState' is already being managed\n", stderr);
        std::abort();
    }
    poll_owner_ = std::move(poll);
    // The release store publishes the finished object to a reader that loads the pointer with
    // acquire. The owner is not replaced afterwards, so the pointer stays valid as long as the
    // owner does.
    poll_.store(poll_owner_.get(), std::memory_order_release);
}

}  // namespace vantor::app
