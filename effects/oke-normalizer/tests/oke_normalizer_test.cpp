/*
 * Runs the normaliser on sines, a square wave and an empty block, and reads the results from the
 * block and the shared record. The Running fixture switches bypass off and keeps one sine phase,
 * so successive feed calls act as one continuous signal. The gain and loudness figures depend on
 * the parameter defaults.
 */
#include "vantor/oke-normalizer/oke_normalizer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "vantor/base/realtime.hpp"

namespace vantor::oke_normalizer {
namespace {

constexpr std::uint32_t kRate = 48000;
constexpr std::size_t kBlock = 256;

/// Feeds a 1 kHz sine of RMS `dbfs` for `seconds`, returns the peak of the last second.
float feed(OkeNormalizer& n, double dbfs, double seconds, std::size_t& phase) {
    // `dbfs` is an RMS level, hence the √2 for the sine's peak.
    const double amplitude = std::sqrt(2.0) * std::pow(10.0, dbfs / 20);
    std::vector<float> block(2 * kBlock);
    float peak = 0;
    auto blocks = static_cast<std::size_t>(seconds * kRate / kBlock);
    // Opened after the vector is built and closed before it is destroyed, so neither its
    // allocation nor its release falls inside the scope.
    realtime::AudioThreadScope audio;
    for (std::size_t b = 0; b < blocks; ++b) {
        for (std::size_t f = 0; f < kBlock; ++f, ++phase)
            block[2 * f] = block[2 * f + 1] = static_cast<float>(
                amplitude * std::sin(2 * std::numbers::pi * 1000 * static_cast<double>(phase) / kRate));
        n.process({block.data(), block.size() / 2});
        // The integer quotient is 187 blocks, just under a second.
        if (b + kRate / kBlock >= blocks)
            for (float x : block) peak = std::max(peak, std::fabs(x));
    }
    return peak;
}

TEST(OkeNormalizer, BypassedByDefaultTheBusIsUntouchedAndTheMetersRest) {
    auto shared = std::make_shared<OkeNormalizerShared>();
    OkeNormalizer n(shared, kRate);
    std::vector<float> block(2 * kBlock, 0.3f);
    n.process({block.data(), block.size() / 2});
    EXPECT_EQ(block, std::vector<float>(2 * kBlock, 0.3f));
    auto s = shared->snapshot();
    EXPECT_EQ(s.in_lufs, -120);
    EXPECT_EQ(s.gain_db, 0);
    EXPECT_EQ(s.out_lufs, -120);
}

/// An unbypassed normaliser at its defaults.
class Running : public ::testing::Test {
protected:
    // `shared` is declared before `n` because `n` is built from it.
    Running() { shared->set_bypass(false); }
    std::shared_ptr<OkeNormalizerShared> shared = std::make_shared<OkeNormalizerShared>();
    OkeNormalizer n{shared, kRate};
    std::size_t phase = 0;
};

TEST_F(Running, AQuietBusRisesAtItsRateToTheTargetAndHoldsThroughABreak) {
    // The target is 6 dB away, so after one second the gain is still limited by its rate, and
    // three more let it arrive.
    feed(n, -24, 1.0, phase);
    EXPECT_NEAR(shared->gain_db.load(), 4.6, 0.15);  // 1 + 9 × 0.4 dB/s
    feed(n, -24, 3.0, phase);
    EXPECT_NEAR(shared->gain_db.load(), 6.0, 0.2);
    EXPECT_NEAR(shared->in_lufs.load(), -24, 0.3);
    EXPECT_NEAR(shared->out_lufs.load(), -18, 0.3);
    // Once the running loudness has fallen below −50 LUFS, the gain stays where it is.
    feed(n, -90, 4.0, phase);
    // The running loudness decays by about 10.9 dB/s, so falling from −24 to −50 takes some 2.4 of
    // the 4 s. The gain still moves during that time, which is why it is read here and not assumed
    // to be 6.
    float held = shared->gain_db.load();
    feed(n, -90, 3.0, phase);
    EXPECT_EQ(shared->gain_db.load(), held);
    EXPECT_EQ(realtime::audio_allocations(), 0u);
    EXPECT_EQ(realtime::audio_frees(), 0u);

    // A zero range clamps the wanted gain to 0 dB; 6 s are ample to get there at 6.9 dB/s.
    shared->set_max_gain_db(0);
    feed(n, -24, 6.0, phase);
    EXPECT_EQ(shared->gain_db.load(), 0);
}

// The 20 blocks last 0.107 s, in which the gain can fall by at most 0.74 dB. That is less than the
// 1 dB down to the ceiling, so the guard has to do the limiting.
TEST(OkeNormalizer, TheGuardHoldsAFullScaleSquareAtTheCeiling) {
    auto shared = std::make_shared<OkeNormalizerShared>();
    shared->set_bypass(false);
    shared->set_target_lufs(-6);
    OkeNormalizer n(shared, kRate);
    std::vector<float> block(2 * kBlock);
    float peak = 0;
    for (std::size_t b = 0; b < 20; ++b) {
        for (std::size_t f = 0; f < kBlock; ++f) block[2 * f] = block[2 * f + 1] = (f / 24) % 2 == 0 ? 1.0f : -1.0f;
        n.process({block.data(), block.size() / 2});
        // The first block is left out of the peak; the lower bound below catches too much
        // reduction.
        if (b > 0)
            for (float x : block) peak = std::max(peak, std::fabs(x));
    }
    EXPECT_LT(peak, 0.8912509f * 1.005f);
    EXPECT_GT(peak, 0.88f);
}

// Overwriting the meter with 0 shows that a block of no frames still publishes. After 1 s the
// running energy is at about 92 %, or 0.4 dB low, hence the 0.5 tolerance.
TEST_F(Running, AnEmptyBlockPublishesTheStoredMeasurement) {
    feed(n, -20, 1.0, phase);
    shared->in_lufs.store(0);
    float none = 0;
    n.process({&none, 0});
    EXPECT_NEAR(shared->in_lufs.load(), -20, 0.5);
}

// NaN must end up at the lower bound, 0 for speed, and not reach the audio thread.
TEST(OkeNormalizerShared, SettersClamp) {
    OkeNormalizerShared s;
    s.set_target_lufs(0);
    s.set_max_gain_db(-3);
    s.set_speed(std::nanf(""));
    EXPECT_EQ(s.target_lufs.load(), -6);
    EXPECT_EQ(s.max_gain_db.load(), 0);
    EXPECT_EQ(s.speed.load(), 0);
}

}  // namespace
}  // namespace vantor::oke_normalizer
