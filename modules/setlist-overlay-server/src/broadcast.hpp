#pragma once
/// The channel from publishers to page sockets: a ring of the last 32 texts, each shared by every
/// reader. A send never waits for a reader; a reader that falls more than 32 texts behind skips to
/// the oldest one still held. Texts sent while nobody listens are dropped.

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace vantor::setlist_overlay_server {

class Broadcast {
public:
    static constexpr std::uint64_t kSlots = 32;

    void send(std::shared_ptr<const std::string> text);
    /// The position of the next text to be sent: a new reader sees only what comes after.
    [[nodiscard]] std::uint64_t subscribe();
    void unsubscribe();
    /// The text at `position` or the oldest still held, advancing `position`; nullptr when none.
    [[nodiscard]] std::shared_ptr<const std::string> next(std::uint64_t& position);

private:
    std::mutex mutex_;
    std::array<std::shared_ptr<const std::string>, kSlots> slots_;
    std::uint64_t sent_ = 0;  ///< texts ever kept; the next one lands at sent_ % kSlots
    std::uint64_t readers_ = 0;
};

}  // namespace vantor::setlist_overlay_server
