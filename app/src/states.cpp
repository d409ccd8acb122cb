#include <cstdio>
#include <cstdlib>

#include "vantor/app/states.hpp"

namespace vantor::app {

States::States()
    : audio_(std::make_unique<Guarded<AppAudioState>>()),
      setlist_(std::make_unique<Guarded<AppSetlistState>>()),
      overlay_(std::make_unique<AppOverlayState>()),
      melodex_(std::make_unique<Guarded<AppMelodexState>>()),
      community_(std::make_unique<Guarded<AppCommunityState>>()) {}

void States::register_poll(std::unique_ptr<Guarded<AppPollState>> poll) {
    std::lock_guard lock(poll_mutex_);
    if (poll_owner_ != nullptr) {
        std::fputs("state for type 'AppPollState' is already being managed\n", stderr);
        std::abort();
    }
    poll_owner_ = std::move(poll);
    poll_.store(poll_owner_.get(), std::memory_order_release);
}

}  // namespace vantor::app
