// The reading side of a ring filled on another clock.

#include "vantor/audio-engine/blocks/clock_bridge.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace vantor::audio_engine;

namespace {

constexpr std::size_t kFrames = 256;

/// A writer a little fast against its reader, block for block, the reader now and then a block
/// late as a device's callback is; counts the blocks that did not fit.
struct Across {
    BridgePlan plan = BridgePlan::for_blocks(kFrames, kFrames, 48000, false);
    RingPair ring = make_ring(plan.ring_samples());
    ClockBridge bridge{plan};
    std::vector<float> in = std::vector<float>(2 * kFrames, 0.5f), out = std::vector<float>(2 * kFrames);
    std::size_t overflows = 0;
    double owed = 0;

    void write() {
        if (ring.writer.push(in.data(), in.size()) < in.size()) ++overflows;
    }
    void second(double ppm) {
        for (std::size_t block = 0; block < 48000 / kFrames; ++block) {
            write();
            owed += ppm * 1e-6 * kFrames;
            if (owed >= 1) {  // a fast writer's extra frame
                owed -= 1;
                ring.writer.push(in.data(), 2);
            }
            if (block % 37 == 0) continue;  // late: two reads at the next block
            for (int read = 0; read < (block % 37 == 1 ? 2 : 1); ++read)
                (void)bridge.read(ring.reader, {out.data(), kFrames});
        }
    }
};

}  // namespace

// A reader that starts late (a device that opened slowly) finds the ring far past its prime; held
// there, the ring would overflow as soon as the clocks wander, and the delay would stay long.
TEST(ClockBridge, AReaderThatStartsLateStartsFromItsPrime) {
    Across a;
    for (int block = 0; block < 40; ++block) a.write();  // past the ring's room
    (void)a.bridge.read(a.ring.reader, {a.out.data(), kFrames});
    EXPECT_LE(a.ring.reader.readable() / 2, a.plan.prime_frames + a.plan.band_frames) << "the delay is the prime's";
    const std::size_t stalled = a.overflows;
    a.second(150);
    const std::size_t settled = a.overflows;
    for (int second = 0; second < 10; ++second) a.second(150);
    EXPECT_EQ(a.overflows, settled) << "none after the first second";
    EXPECT_EQ(settled, stalled);
}

// A sound server that finds a callback late plays silence and then carries on where it was, so the
// reader loses that time for good: on a busy machine several times a second. Corrected one frame
// at a time, that backlog would grow until the ring overflows and the headphones lag by its length.
TEST(ClockBridge, AReaderThatLosesTimeCatchesUpInsteadOfOverflowing) {
    Across a;
    std::size_t most = 0;
    for (std::size_t block = 0; block < 60 * 48000 / kFrames; ++block) {
        a.write();
        if (block % 50 == 49) continue;  // a read that never comes
        (void)a.bridge.read(a.ring.reader, {a.out.data(), kFrames});
        if (block > 48000 / kFrames) most = std::max(most, a.ring.reader.readable() / 2);
    }
    EXPECT_EQ(a.overflows, 0u);
    EXPECT_LE(most, a.plan.prime_frames + a.plan.catch_up_frames + 2 * kFrames) << "the delay stays near the prime's";
}
