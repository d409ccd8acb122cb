/*
 * Checks a fixed-capacity sample queue through its separate writer and reader ends, first on one
 * thread, then with a thread at each end. Transfers may be partial: push and pop return the number
 * of samples moved, and 0 when the ring is full or empty, so callers advance by that count.
 */
#include "vantor/audio-engine/ring.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>
#include <vector>

using namespace vantor::audio_engine;

TEST(RingTest, MovesWhatFitsAndWrapsAround) {
    auto [writer, reader] = make_ring(5);
    std::vector<float> in{1, 2, 3, 4, 5, 6, 7}, out(7, 0);
    EXPECT_EQ(writer.push(in.data(), 3), 3u);
    EXPECT_EQ(reader.pop(out.data(), 2), 2u);
    // Three in and two out leave one sample, so exactly four of the five places are free.
    EXPECT_EQ(writer.push(in.data() + 3, 4), 4u) << "fills the ring across its end";
    EXPECT_EQ(writer.push(in.data(), 1), 0u) << "full";
    EXPECT_EQ(reader.readable(), 5u);
    EXPECT_EQ(reader.pop(out.data(), 7), 5u);
    EXPECT_EQ(std::vector<float>(out.begin(), out.begin() + 5), (std::vector<float>{3, 4, 5, 6, 7}));
    EXPECT_EQ(reader.pop(out.data(), 1), 0u) << "empty";
}

TEST(RingTest, SkipDiscardAndSilence) {
    auto [writer, reader] = make_ring(8);
    std::vector<float> in{1, 2, 3, 4};
    writer.push(in.data(), 4);
    EXPECT_EQ(reader.skip(3), 3u);
    EXPECT_EQ(reader.skip(3), 1u) << "skips only what is there";
    EXPECT_EQ(writer.push_silence(10), 8u);
    reader.discard_all();
    EXPECT_EQ(reader.readable(), 0u);
    EXPECT_EQ(writer.writable(), 8u);
}

TEST(RingTest, KeepsOrderBetweenTwoThreads) {
    // 97, 13 and 17 share no factor, so the ring's end keeps falling at different places within
    // the chunks.
    auto [writer, reader] = make_ring(97);
    constexpr std::size_t kTotal = 200000;
    std::thread producer([w = writer]() mutable {
        std::vector<float> chunk(13);
        std::size_t next = 0;
        while (next < kTotal) {
            std::size_t n = std::min(chunk.size(), kTotal - next);
            // Rebuilding from next resends whatever a partial push left over; values below 1000
            // are exact in a float.
            for (std::size_t i = 0; i < n; ++i) chunk[i] = static_cast<float>((next + i) % 1000);
            next += w.push(chunk.data(), n);
        }
    });
    std::vector<float> chunk(17);
    std::size_t received = 0;
    bool in_order = true;
    while (received < kTotal) {
        std::size_t n = reader.pop(chunk.data(), chunk.size());
        for (std::size_t i = 0; i < n; ++i) in_order &= chunk[i] == static_cast<float>((received + i) % 1000);
        received += n;
    }
    producer.join();
    EXPECT_TRUE(in_order);
}
