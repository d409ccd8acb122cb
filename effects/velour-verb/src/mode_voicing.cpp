/*
 * Maps a mode number to the network that plays it and to its row of tuning values. Both lookups
 * pass the number through effective_mode first, so they agree on the mode they mean. The row's
 * position in the table is the mode number, and algorithm_for depends on that order.
 */
#include "vantor/velour-verb/mode_voicing.hpp"

namespace vantor::velour_verb {

namespace {

// Lengths in frames at the reference rate, four for each half of PlateTank in signal order:
// modulated allpass, first delay, second allpass, second delay. The tank's buffers are sized from
// kHallTank, not from these, and reads of the plain delays and second allpasses are held to those
// buffers.
constexpr TankLengths kPlateTank{443, 2983, 1231, 2478, 601, 2821, 1783, 2119};
// The large variant shares these lengths and differs through its size scale: at size 0.5 and the
// reference rate, 2213 is read at 2102 frames with scale 1.0 and at 2733 with 1.3.
constexpr TankLengths kRoomTank{337, 2213, 907, 1847, 461, 2111, 1321, 1583};
constexpr TankLengths kChamberTank{503, 3371, 1373, 2791, 683, 3191, 1993, 2399};
// For rows that run on the hall network, which has its own line lengths and does not read the tank
// or the decay diffusions.
constexpr TankLengths kNone{};

using M = Modulation;

// Columns: tank, c1, c2, size scale, decay diffusion 1 and 2, depth, rate, damping and diffusion scales, modulation.
constexpr std::array<ModeVoicing, 26> kVoicings{{
    {kHallTank, 0.75f, 0.625f, 1.0f, 0.7f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, M::sine},        // ConcertHall
    {kHallTank, 0.72f, 0.6f, 1.0f, 0.7f, 0.5f, 1.3f, 1.1f, 1.4f, 1.0f, M::sine},          // BrightHall
    {kHallTank, 0.78f, 0.65f, 1.35f, 0.72f, 0.5f, 0.85f, 0.7f, 0.95f, 1.05f, M::sine},    // LargeHall
    {kHallTank, 0.55f, 0.45f, 1.0f, 0.68f, 0.48f, 1.6f, 1.4f, 0.85f, 0.7f, M::sine},      // DirtyHall
    {kHallTank, 0.82f, 0.72f, 1.1f, 0.72f, 0.5f, 0.7f, 0.6f, 1.0f, 1.15f, M::random},     // SmoothHall
    {kPlateTank, 0.78f, 0.7f, 1.0f, 0.65f, 0.48f, 0.8f, 1.3f, 1.25f, 1.05f, M::sine},     // Plate
    {kPlateTank, 0.6f, 0.5f, 1.0f, 0.62f, 0.46f, 1.5f, 1.6f, 1.1f, 0.75f, M::sine},       // DirtyPlate
    {kPlateTank, 0.85f, 0.78f, 1.0f, 0.68f, 0.5f, 0.5f, 0.8f, 1.15f, 1.2f, M::random},    // SmoothPlate
    {kPlateTank, 0.8f, 0.72f, 1.3f, 0.7f, 0.5f, 0.75f, 1.0f, 1.15f, 1.1f, M::sine},       // LargePlate
    {kRoomTank, 0.7f, 0.6f, 1.0f, 0.62f, 0.45f, 0.6f, 0.8f, 0.9f, 0.9f, M::sine},         // Room
    {kRoomTank, 0.55f, 0.42f, 1.0f, 0.6f, 0.42f, 1.3f, 1.5f, 0.8f, 0.7f, M::sine},        // DirtyRoom
    {kRoomTank, 0.78f, 0.68f, 1.0f, 0.65f, 0.48f, 0.4f, 0.5f, 0.95f, 1.1f, M::random},    // SmoothRoom
    {kRoomTank, 0.72f, 0.62f, 1.3f, 0.65f, 0.48f, 0.7f, 0.7f, 0.95f, 1.0f, M::sine},      // LargeRoom
    {kChamberTank, 0.76f, 0.68f, 1.0f, 0.68f, 0.48f, 0.8f, 0.9f, 1.0f, 1.0f, M::sine},    // Chamber
    {kChamberTank, 0.58f, 0.48f, 1.0f, 0.65f, 0.45f, 1.4f, 1.3f, 0.85f, 0.72f, M::sine},  // DirtyChamber
    {kChamberTank, 0.84f, 0.75f, 1.05f, 0.7f, 0.5f, 0.6f, 0.7f, 1.0f, 1.18f, M::random},  // SmoothChamber
    {kChamberTank, 0.78f, 0.7f, 1.3f, 0.7f, 0.5f, 0.85f, 0.8f, 1.0f, 1.05f, M::sine},     // LargeChamber
    {kNone, 0.8f, 0.72f, 1.6f, 0, 0, 0.8f, 0.5f, 0.7f, 1.1f, M::random},                  // Cathedral
    {kNone, 0.78f, 0.7f, 1.2f, 0, 0, 0.6f, 0.7f, 0.9f, 1.15f, M::random},                 // Palace
    {kNone, 0.76f, 0.68f, 1.0f, 0, 0, 1.2f, 1.0f, 0.95f, 1.0f, M::random},                // RandomSpace
    {kNone, 0.82f, 0.74f, 1.1f, 0, 0, 0.7f, 0.6f, 1.0f, 1.2f, M::random},                 // SmoothRandom
    {kNone, 0.76f, 0.66f, 1.1f, 0, 0, 1.0f, 0.8f, 0.9f, 1.0f, M::lorenz},                 // ChaoticHall
    {kNone, 0.78f, 0.68f, 0.9f, 0, 0, 1.0f, 1.0f, 0.95f, 1.05f, M::lorenz},               // ChaoticChamber
    {kNone, 0.8f, 0.72f, 1.0f, 0, 0, 0.7f, 0.6f, 1.0f, 1.15f, M::lorenz},                 // ChaoticNeutral
    {kHallTank, 0.8f, 0.72f, 1.5f, 0.72f, 0.52f, 1.1f, 0.5f, 0.85f, 1.1f, M::sine},       // Sanctuary
    {kHallTank, 0.75f, 0.625f, 1.0f, 0.7f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, M::sine},        // Nonlin: unused
}};

}  // namespace

// The numbers here are row positions in kVoicings, so moving a row means changing them too. Rows
// 17 to 23 carry kNone and must stay on the hall network; row 24 has a tank again and falls
// through to the plate.
NetworkAlgorithm algorithm_for(std::uint32_t mode) noexcept {
    mode = effective_mode(mode);
    if (mode == 25) return NetworkAlgorithm::gated;
    if (mode >= 17 && mode <= 23) return NetworkAlgorithm::hall;
    return NetworkAlgorithm::plate;
}

const ModeVoicing& voicing_for(std::uint32_t mode) noexcept {
    // The index is not checked, so effective_mode has to return less than 26. The reference points
    // into a constant table and stays valid for the whole run.
    return kVoicings[effective_mode(mode)];
}

}  // namespace vantor::velour_verb
