/*
 * One mutex guards ring, count and readers; each reader keeps its own position outside.
 */
#include "broadcast.hpp"

namespace vantor::setlist_overlay_server {

void Broadcast::send(std::shared_ptr<const std::string> text) {
    std::lock_guard lock(mutex_);
    if (readers_ == 0) return;
    slots_[sent_ % kSlots] = std::move(text);
    ++sent_;
}

std::uint64_t Broadcast::subscribe() {
    std::lock_guard lock(mutex_);
    ++readers_;
    return sent_;
}

void Broadcast::unsubscribe() {
    std::lock_guard lock(mutex_);
    if (readers_ > 0) --readers_;
}

std::shared_ptr<const std::string> Broadcast::next(std::uint64_t& position) {
    std::lock_guard lock(mutex_);
    if (position >= sent_) return nullptr;
    // With sent_ at 40 and position 3, the gap of 37 moves position to 8, the oldest text not yet
    // overwritten.
    if (sent_ - position > kSlots) position = sent_ - kSlots;
    return slots_[position++ % kSlots];
}

}  // namespace vantor::setlist_overlay_server
