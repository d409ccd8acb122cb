/*
 * Sings sine tones of known level into the leveller and compares the gain it publishes with values
 * worked out from its rates, limits and thresholds. `Rig` switches the leveller on and generates
 * the tone, and successive `sing` calls continue the same performance, so each expectation depends
 * on the calls before it. The remaining tests cover the initial bypass and the clamping setters.
 */
#include "vantor/vocal-leveler/vocal_leveler.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "vantor/base/realtime.hpp"

namespace vantor::vocal_leveler {
namespace {

constexpr std::uint32_t kRate = 48000;
constexpr std::size_t kBlock = 240;  // 5 ms

struct Rig {
    std::shared_ptr<VocalLevelerShared> shared = std::make_shared<VocalLevelerShared>();
    VocalLeveler leveler{shared, kRate};
    // Runs on across calls, so a change of level brings no jump in phase.
    std::size_t phase = 0;

    Rig() { shared->set_bypass(false); }

    /// A 300 Hz voice at `dbfs` (power of the mid signal) for `seconds`.
    void sing(double dbfs, double seconds, float karaoke_db = -120) {
        // A sine's power is half its squared amplitude, hence the √2: −20 dBFS needs a peak of
        // 0.141. Both channels are equal, so the mid signal has the same level.
        const double amplitude = std::sqrt(2.0) * std::pow(10.0, dbfs / 20);
        std::vector<float> block(2 * kBlock);
        // Opened after the vector is allocated and closed before it is freed, so only the
        // leveller's own work falls inside the scope.
        realtime::AudioThreadScope audio;
        for (std::size_t b = 0; b < static_cast<std::size_t>(seconds * kRate / kBlock); ++b) {
            for (std::size_t f = 0; f < kBlock; ++f, ++phase)
                block[2 * f] = block[2 * f + 1] = static_cast<float>(
                    amplitude * std::sin(2 * std::numbers::pi * 300 * static_cast<double>(phase) / kRate));
            leveler.process({block.data(), block.size() / 2}, karaoke_db);
        }
    }
    float gain() const { return shared->gain_db.load(); }
};

TEST(VocalLeveler, BypassedByDefaultTheVoiceIsUntouched) {
    auto shared = std::make_shared<VocalLevelerShared>();
    VocalLeveler leveler(shared, kRate);
    std::vector<float> block(2 * kBlock, 0.2f);
    leveler.process({block.data(), block.size() / 2}, -20);
    EXPECT_EQ(block, std::vector<float>(2 * kBlock, 0.2f));
    // Still the initial value, since a bypassed block publishes no measurement.
    EXPECT_EQ(shared->snapshot().in_dbfs, -120);
}

TEST(VocalLeveler, AQuietVoiceWaitsOutTheHoldThenRisesToItsLimit) {
    Rig rig;
    rig.sing(-26, 0.17);
    EXPECT_EQ(rig.gain(), 0);  // inside the 180 ms hold
    rig.sing(-26, 1.03);       // one second of rising after the hold
    EXPECT_NEAR(rig.gain(), 4.6, 0.2);
    rig.sing(-26, 3);
    // The target of −16 is 10 dB above the voice, and 4.6 dB/s gets there in about 2.2 s.
    EXPECT_NEAR(rig.gain(), 10, 0.1);
    EXPECT_NEAR(rig.shared->in_dbfs.load(), -26, 0.1);
    EXPECT_EQ(realtime::audio_allocations(), 0u);
    EXPECT_EQ(realtime::audio_frees(), 0u);

    Rig limited;
    limited.shared->set_max_boost_db(6);
    limited.sing(-26, 4);
    EXPECT_NEAR(limited.gain(), 6, 1e-4);
}

TEST(VocalLeveler, ALoudVoiceIsCutAtItsRateToTheCutLimit) {
    Rig rig;
    rig.sing(-8, 0.18 + 0.5);
    EXPECT_NEAR(rig.gain(), -5.75, 0.3);  // 11.5 dB/s for half a second
    rig.sing(-8, 1);
    // The voice asks for −8 dB, but the initial cut limit is 6.
    EXPECT_NEAR(rig.gain(), -6, 1e-4);
}

TEST(VocalLeveler, FollowModeTargetsTheBusPlusTheOffsetWithinRange) {
    struct Case {
        float karaoke_db, expected_gain;
    };
    // With the offset of 4, −20 gives a target of −16, and −2 gives 2, which is clamped to −6 and
    // so needs 20 dB. Below −60 the bus is ignored and the fixed −16 applies.
    for (auto c : {Case{-20, 10}, Case{-2, 20}, Case{-70, 10}, Case{-120, 10}}) {
        Rig rig;
        // The initial limit of 12 dB would cap the 20 dB case.
        rig.shared->set_max_boost_db(24);
        rig.shared->set_follow_oke(true);
        rig.shared->set_target_dbfs(-16);
        rig.sing(-26, 6, c.karaoke_db);
        EXPECT_NEAR(rig.gain(), c.expected_gain, 0.1) << c.karaoke_db;
    }
}

TEST(VocalLeveler, BreathNoiseNeverStartsTheVoiceAndAPhraseStaysOnDownToMinus50) {
    Rig rig;
    // One dB under the −45 dB threshold, so the detector stays off.
    rig.sing(-46, 2);
    EXPECT_EQ(rig.gain(), 0);
    rig.sing(-20, 2);
    float after_phrase = rig.gain();
    EXPECT_NEAR(after_phrase, 4, 0.1);
    rig.sing(-48, 0.5);  // still singing, quietly: the gain moves on
    EXPECT_GT(rig.gain(), after_phrase);
    rig.sing(-80, 1);  // a break: the gain stays
    // Read only after a second of break, because the running power needs about 28 ms to fall from
    // −48 to −50 dB and the gain still moves until then.
    float held = rig.gain();
    rig.sing(-80, 1);
    EXPECT_EQ(rig.gain(), held);
}

TEST(VocalLevelerShared, SettersClamp) {
    VocalLevelerShared s;
    s.set_target_dbfs(-40);
    s.set_oke_offset_db(30);
    s.set_max_cut_db(99);
    EXPECT_EQ(s.target_dbfs.load(), -30);
    EXPECT_EQ(s.oke_offset_db.load(), 12);
    EXPECT_EQ(s.max_cut_db.load(), 24);
}

}  // namespace
}  // namespace vantor::vocal_leveler
