// One page's socket: the last state first, then every publish in order. The session subscribes
// before it reads the last state, so a state published meanwhile is either read or received
// (possibly both), never lost.

#include "socket_session.hpp"

namespace vantor::setlist_overlay_server {

void SocketSession::opened(http::Socket& socket) {
    socket_ = &socket;
    position_ = shared_->updates.subscribe();
    subscribed_ = true;
    hub_->add(shared_from_this());
    if (auto state = copy_last_state(*shared_)) {
        return deliver(std::make_shared<const std::string>(state_text(*state)));
    }
    pump();
}

void SocketSession::closed() {
    socket_ = nullptr;
    if (subscribed_) shared_->updates.unsubscribe();
    subscribed_ = false;
    hub_->remove(this);
}

void SocketSession::pump() {
    if (sending_ || socket_ == nullptr) return;
    if (auto text = shared_->updates.next(position_)) deliver(std::move(text));
}

void SocketSession::deliver(std::shared_ptr<const std::string> text) {
    sending_ = true;
    socket_->send(std::move(text), [weak = weak_from_this()](bool sent) {
        auto self = weak.lock();
        if (!self) return;
        self->sending_ = false;
        if (sent) self->pump();
    });
}

void SocketHub::add(const std::shared_ptr<SocketSession>& session) {
    sessions_.emplace(session.get(), session);
}

void SocketHub::wake() {
    for (auto& [raw, weak] : std::unordered_map(sessions_)) {
        if (auto session = weak.lock()) session->pump();
    }
}

}  // namespace vantor::setlist_overlay_server
