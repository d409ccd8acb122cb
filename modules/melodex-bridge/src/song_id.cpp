/*
 * Makes song ids in UUID version 7 form that keep rising for as long as the process runs. The
 * clock gives the leading bits, a counter orders ids within one millisecond, and random bits fill
 * the rest; the last time and counter are shared by all threads under a mutex.
 */
#include "vantor/melodex-bridge/song_id.hpp"

#include <array>
#include <chrono>
#include <mutex>

#include <fmt/format.h>

#include "vantor/crypto/crypto.hpp"

namespace vantor::melodex_bridge {
namespace {

constexpr std::uint16_t kCounterMax = 0x0FFF;

std::uint64_t random_bits() {
    std::array<std::uint8_t, 8> bytes{};
    if (!crypto::random_bytes(bytes)) return 0;
    std::uint64_t bits = 0;
    for (auto byte : bytes) bits = bits << 8 | byte;
    return bits;
}

}  // namespace

std::string format_uuid_v7(std::uint64_t unix_ms, std::uint16_t counter, std::uint64_t random62) {
    // From the top: 48 bits of time, the version digit 7, 12 bits of counter. A time of 1 with
    // counter 0xABC gives 00000000-0001-7abc.
    std::uint64_t high = (unix_ms & 0xFFFF'FFFF'FFFF) << 16 | 0x7000 | (counter & kCounterMax);
    std::uint64_t low = 0x8000'0000'0000'0000 | (random62 & 0x3FFF'FFFF'FFFF'FFFF);
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF,
                       low >> 48, low & 0xFFFF'FFFF'FFFF);
}

std::string new_song_id() {
    static std::mutex mutex;
    static std::uint64_t last_ms = 0;
    static std::uint16_t counter = 0;
    auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    auto now_ms = static_cast<std::uint64_t>(std::max<std::int64_t>(now.count(), 0));
    std::uint64_t random = random_bits();
    // Time and random bits are taken before the lock, so a thread may arrive with an older time
    // than last_ms; it then counts up from the shared state and the order still holds.
    std::lock_guard lock(mutex);
    if (now_ms > last_ms) {
        last_ms = now_ms;
        // A new millisecond starts the counter low, with room to count up inside it.
        counter = static_cast<std::uint16_t>((random >> 62) << 9);
    } else if (counter < kCounterMax) {
        ++counter;
    } else {
        // The counter is spent (or the clock stepped back): borrow the next millisecond.
        ++last_ms;
        counter = 0;
    }
    return format_uuid_v7(last_ms, counter, random);
}

}  // namespace vantor::melodex_bridge
