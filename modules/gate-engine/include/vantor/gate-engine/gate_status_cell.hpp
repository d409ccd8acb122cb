#pragma once
/// The gate status as the audio thread publishes it every block and the commands read it, with no
/// lock: each field is one relaxed atomic, so a reader may mix fields of two consecutive blocks.
/// Its 16-byte image is the fixed layout below (little-endian):
///
///     0-3 silence_duration_sec  4-7 lock_duration_sec  8-11 smoothed_energy   (f32)
///     12 state (0 Idle, 1 Playing, 2 Break, 3 Locked)  13 layer bits L1..L5 (bit 0..4)
///     14 1 when Locked  15 zero

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "vantor/gate-engine/break_gate.hpp"

namespace vantor::gate_engine {

class GateStatusCell {
public:
    void pack(const GateStatus& status) noexcept;
    /// A state number of 4 or more reads as Idle; a cell never written reads as a fresh gate.
    [[nodiscard]] GateStatus unpack() const noexcept;
    [[nodiscard]] std::array<std::uint8_t, 16> bytes() const noexcept;

private:
    std::atomic<std::uint32_t> silence_{0}, lock_{0}, energy_{0};
    std::atomic<std::uint8_t> state_{0}, layers_{0}, locked_{0}, zero_{0};
};

static_assert(std::atomic<std::uint32_t>::is_always_lock_free && std::atomic<std::uint8_t>::is_always_lock_free);

[[nodiscard]] inline std::shared_ptr<GateStatusCell> new_gate_status_cell() {
    return std::make_shared<GateStatusCell>();
}

}  // namespace vantor::gate_engine
