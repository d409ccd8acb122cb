/*
 * Keeps one gate status in separate atomic fields and gives it back either as a struct or as
 * sixteen bytes. Storing goes through `pack`; `unpack` and `bytes` each load the fields afresh.
 * Every access is relaxed, so each field arrives whole, but a read that overlaps a `pack` can
 * combine fields of two statuses.
 */
#include "vantor/gate-engine/gate_status_cell.hpp"

#include <bit>
#include <cstring>

namespace vantor::gate_engine {
namespace {

constexpr auto kRelaxed = std::memory_order_relaxed;

// Bit 0 is l1 and bit 4 is l5; `unpack` tests the same bits in the same order, so both change
// together.
std::uint8_t layer_bits(const GateLayers& l) noexcept {
    return static_cast<std::uint8_t>((l.l1_break_guard ? 1 : 0) | (l.l2_remaining_guard ? 2 : 0) |
                                     (l.l3_phrase_guard ? 4 : 0) | (l.l4_manual_lock ? 8 : 0) |
                                     (l.l5_auto_timeout ? 16 : 0));
}

}  // namespace

void GateStatusCell::pack(const GateStatus& status) noexcept {
    silence_.store(std::bit_cast<std::uint32_t>(status.silence_duration_sec), kRelaxed);
    lock_.store(std::bit_cast<std::uint32_t>(status.lock_duration_sec), kRelaxed);
    energy_.store(std::bit_cast<std::uint32_t>(status.smoothed_energy), kRelaxed);
    state_.store(static_cast<std::uint8_t>(status.state), kRelaxed);
    layers_.store(layer_bits(status.active_layers), kRelaxed);
    // Derived from the state for readers of the bytes; `unpack` ignores it.
    locked_.store(status.state == GateState::Locked ? 1 : 0, kRelaxed);
}

GateStatus GateStatusCell::unpack() const noexcept {
    GateStatus s;
    s.silence_duration_sec = std::bit_cast<float>(silence_.load(kRelaxed));
    s.lock_duration_sec = std::bit_cast<float>(lock_.load(kRelaxed));
    s.smoothed_energy = std::bit_cast<float>(energy_.load(kRelaxed));
    std::uint8_t state = state_.load(kRelaxed);
    // A number of 4 or more reads as Idle, so the cast cannot yield a value past the fourth state.
    s.state = state < 4 ? static_cast<GateState>(state) : GateState::Idle;
    std::uint8_t bits = layers_.load(kRelaxed);
    s.active_layers = {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0, (bits & 16) != 0};
    return s;
}

std::array<std::uint8_t, 16> GateStatusCell::bytes() const noexcept {
    std::array<std::uint8_t, 16> out{};
    std::uint32_t words[3] = {silence_.load(kRelaxed), lock_.load(kRelaxed), energy_.load(kRelaxed)};
    for (int w = 0; w < 3; ++w) {
        // Shifting puts the low byte first whatever the host's byte order: 1.5f, 0x3FC00000, gives
        // 00 00 C0 3F.
        for (int b = 0; b < 4; ++b)
            out[static_cast<std::size_t>(4 * w + b)] = static_cast<std::uint8_t>(words[w] >> (8 * b));
    }
    out[12] = state_.load(kRelaxed);
    out[13] = layers_.load(kRelaxed);
    out[14] = locked_.load(kRelaxed);
    // `pack` never writes this byte.
    out[15] = zero_.load(kRelaxed);
    return out;
}

}  // namespace vantor::gate_engine
