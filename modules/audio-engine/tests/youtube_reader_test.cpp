#include "vantor/audio-engine/blocks/youtube_reader.hpp"

#include <gtest/gtest.h>

#include <future>
#include <thread>
#include <vector>

using namespace vantor;
using namespace vantor::audio_engine;

namespace {

/// A YT ring with its writer, a reader and a bus, as the output block holds them.
struct Rig {
    explicit Rig(std::size_t block) : reader(block), bus(block), n(block) {
        auto pair = make_ring(kYtRingSamples);
        writer = std::move(pair.writer);
        (void)feed.slot.with([&](YtRingSlot& s) { s.ring = std::move(pair.reader); });
        feed.running = true;
    }
    /// Pushes `frames` stereo frames whose left sample is its running frame number.
    void deliver(std::size_t frames) {
        std::vector<float> x(2 * frames);
        for (std::size_t i = 0; i < frames; ++i) x[2 * i] = x[2 * i + 1] = static_cast<float>(next++);
        writer.push(x.data(), x.size());
    }
    std::size_t fill() {
        return feed.slot.with([](YtRingSlot& s) { return s.ring ? s.ring.readable() : 0; }).value();
    }
    /// One block; returns the samples it took from the ring.
    std::size_t block() {
        std::fill(bus.begin(), bus.end(), 0.0f);
        std::size_t before = fill();
        reader.read(feed, stats, {bus.data(), n / 2});
        return before - fill();
    }
    std::uint64_t underruns() const { return stats.counter(Counter::yt_ring_underrun); }

    YtFeed feed;
    RingWriter writer;
    AudioSessionStats stats;
    YoutubeReader reader;
    std::vector<float> bus;
    std::size_t n;
    std::size_t next = 1;
};

}  // namespace

TEST(StretchLinearTest, ThreeFramesOntoFiveGiveTheMidpoints) {
    const float s[] = {0, 10, 2, 20, 4, 40};
    float d[10] = {};
    stretch_linear(s, 6, d, 10, 3, 5);
    const float want[] = {0, 10, 1, 15, 2, 20, 3, 30, 4, 40};
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(d[i], want[i]) << i;
}

TEST(YoutubeReaderTest, WaitsForTheCushionThenPlaysTheRingInOrder) {
    Rig rig(512);
    rig.deliver(23'999);
    EXPECT_EQ(rig.block(), 0u);
    EXPECT_FALSE(rig.reader.primed());
    EXPECT_EQ(rig.bus[0], 0.0f);
    rig.deliver(1);
    EXPECT_EQ(rig.block(), 512u);
    EXPECT_FLOAT_EQ(rig.reader.fill_estimate(), 22'800.0f + 0.05f * 24'000.0f);
    for (std::size_t i = 0; i < 512; ++i) EXPECT_EQ(rig.bus[i], static_cast<float>(i / 2 + 1));
    EXPECT_EQ(rig.underruns(), 0u);
    EXPECT_EQ(rig.stats.counter(Counter::yt_active_callbacks), 2u);
}

// A low estimate reads one frame fewer, a high one one frame more, spread over the whole block
// whatever its length; the next adjustment comes 8 blocks later at the earliest.
TEST(YoutubeReaderTest, StretchAndSqueezeMoveExactlyOneFrameForAnyBlock) {
    struct Case {
        std::size_t n;
        std::size_t level;  // samples the ring is kept at once primed
        std::ptrdiff_t delta;
    };
    for (Case c : {Case{512, 4'096, -2}, Case{8'192, 8'192, -2}, Case{512, 100'000, 2}, Case{8'192, 120'000, 2}}) {
        SCOPED_TRACE(c.n);
        Rig rig(c.n);
        rig.deliver(24'000);
        std::vector<std::size_t> adjusted;
        // Frame numbers stay below 2^19, where a float still resolves a 32nd.
        for (std::size_t b = 0; b < 491'520 / c.n; ++b) {
            if (rig.fill() < c.level + c.n) rig.deliver((c.level + c.n - rig.fill()) / 2);
            std::size_t took = rig.block();
            if (b == 0 || took == c.n) continue;
            EXPECT_EQ(static_cast<std::ptrdiff_t>(took), static_cast<std::ptrdiff_t>(c.n) + c.delta);
            adjusted.push_back(b);
            // The run read is spread over the block: its ends are the run's ends, with no jump
            // or held frame between them.
            EXPECT_NEAR(rig.bus[c.n - 2] - rig.bus[0], static_cast<float>(took / 2 - 1), 0.05f);
            for (std::size_t i = 2; i < c.n; i += 2) ASSERT_NEAR(rig.bus[i] - rig.bus[i - 2], 1.0f, 0.1f) << i;
        }
        ASSERT_GE(adjusted.size(), 2u);
        for (std::size_t i = 1; i < adjusted.size(); ++i) EXPECT_GE(adjusted[i] - adjusted[i - 1], 8u);
        EXPECT_EQ(rig.underruns(), 0u);
    }
}

// A player whose clock runs 300 ppm slow or fast against the master clock (a correction of one
// frame in 8 blocks of 256 frames covers up to 488 ppm): the reader holds the ring inside its
// band without a gap.
TEST(YoutubeReaderTest, HoldsTheFillInItsBandAgainstDrift) {
    for (double ratio : {0.9997, 1.0003}) {
        SCOPED_TRACE(ratio);
        Rig rig(512);
        rig.deliver(24'000);
        double owed = 0;
        std::size_t low = SIZE_MAX, high = 0;
        for (int b = 0; b < 60'000; ++b) {  // 320 s at 48 kHz
            owed += 256 * ratio;
            auto frames = static_cast<std::size_t>(owed);
            owed -= static_cast<double>(frames);
            rig.deliver(frames);
            rig.block();
            if (b > 20'000) {
                low = std::min(low, rig.fill() / 2);
                high = std::max(high, rig.fill() / 2);
            }
        }
        EXPECT_EQ(rig.underruns(), 0u);
        EXPECT_GE(low, 14'400u - 2'000u);
        EXPECT_LE(high, 36'000u + 2'000u);
    }
}

TEST(YoutubeReaderTest, StarvationPadsOnceThenGoesQuietThenWaitsForANewCushion) {
    Rig rig(512);
    rig.deliver(24'100);
    std::size_t took = 0;
    do took = rig.block();
    while (took >= 510);
    ASSERT_GT(took, 2u);
    EXPECT_EQ(rig.bus[took - 2], 24'100.0f);
    EXPECT_EQ(rig.bus[511], 24'100.0f);  // the last frame, held
    EXPECT_EQ(rig.underruns(), 1u);

    std::uint64_t before = rig.underruns();
    int starved_blocks = 0;
    while (rig.reader.primed()) {
        const float one = 0.5f;
        rig.writer.push(&one, 1);  // a single sample counts as starvation
        rig.block();
        EXPECT_EQ(rig.bus[0], 0.0f);
        ++starved_blocks;
    }
    EXPECT_EQ(starved_blocks, 14'400 / 256 + 1);
    EXPECT_EQ(rig.underruns() - before, static_cast<std::uint64_t>(starved_blocks));

    before = rig.underruns();
    rig.deliver(20'000);
    EXPECT_EQ(rig.block(), 0u);  // waiting for 48,000 samples again, uncounted
    EXPECT_EQ(rig.underruns(), before);
}

TEST(YoutubeReaderTest, BusySlotCountsAnUnderrunAndAnEmptySlotNothing) {
    Rig rig(512);
    rig.deliver(30'000);
    {
        std::promise<void> held, release;
        std::thread holder([&] {
            (void)rig.feed.slot.with([&](YtRingSlot&) {
                held.set_value();
                release.get_future().wait();
            });
        });
        held.get_future().wait();
        rig.reader.read(rig.feed, rig.stats, {rig.bus.data(), 256});
        release.set_value();
        holder.join();
        EXPECT_EQ(rig.underruns(), 1u);
    }
    (void)rig.feed.slot.with([](YtRingSlot& s) { s.ring = RingReader{}; });
    rig.block();
    EXPECT_EQ(rig.underruns(), 1u);
    EXPECT_EQ(rig.stats.counter(Counter::yt_active_callbacks), 2u);
    EXPECT_EQ(rig.bus[0], 0.0f);
}
