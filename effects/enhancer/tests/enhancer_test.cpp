/*
 * Checks the enhancer from outside, by setting controls on the shared object, running audio
 * through the processor and reading back the audio or the meters. Gains are measured with sine
 * waves, while the leveller, the clip bound and bypass use hand-filled interleaved blocks.
 * Expected values are worked out from the voicing and curve constants, so a change to those
 * constants has to be carried over here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "vantor/effects/testing/sine_response.hpp"
#include "vantor/enhancer/enhancer_processor.hpp"

using namespace vantor::enhancer;

namespace {

constexpr std::uint32_t kRate = 48000;

// The shared object is declared before the processor because members are built in that order and
// the processor's initialiser uses it.
struct Rig {
    std::shared_ptr<EnhancerShared> shared = std::make_shared<EnhancerShared>();
    EnhancerProcessor processor{shared};
    Rig() { processor.prepare(kRate, 256); }

    /// Output over input in dB for a sine, after 0.67 s to settle.
    double gain_db(double frequency, float amplitude) {
        return vantor::effects::testing::sine_response_db(processor, kRate, frequency, amplitude, 1.0);
    }
};

}  // namespace

TEST(EnhancerTest, DryOnlyIsTheInputTimesTheOutputGainAndNothingIsSilence) {
    Rig rig;
    rig.shared->set_wet(0);
    rig.shared->set_output_gain_db(6);
    EXPECT_NEAR(rig.gain_db(1000, 0.3f), 6.0, 0.01);
    // The 6 dB output gain is still set here, but with both paths at zero there is nothing left
    // for it to raise.
    rig.shared->set_dry(0);
    EXPECT_LT(rig.gain_db(1000, 0.3f), -100.0);
}

TEST(EnhancerTest, WetPathCarriesTheVoicingOfEachModel) {
    // Wet only with no levelling: a quiet sine sees pre-gain × the voicing filters, while the
    // saturation stays below a hundredth of a dB.
    struct Case {
        EnhancerModel model;
        double frequency, expected_db, tolerance_db;
    };
    const Case cases[] = {
        {EnhancerModel::atmosphere, 150, 6.8, 0.05},         // pre-gain alone
        {EnhancerModel::atmosphere, 18000, 6.8 + 4.0, 0.3},  // plus the 8 kHz shelf
        {EnhancerModel::presence, 40, -6.0, 0.3},            // the 250 Hz low shelf
        {EnhancerModel::presence, 4000, 5.5, 0.6},           // the presence peak and a little shelf
        {EnhancerModel::presence, 20000, 3.0, 0.3},          // air
    };
    for (const auto& c : cases) {
        // A new rig per case, so that no filter state or control carries over from the case
        // before.
        Rig rig;
        rig.shared->set_model(static_cast<std::uint32_t>(c.model));
        rig.shared->set_dry(0);
        rig.shared->set_wet(100);
        rig.shared->set_compression(0);
        EXPECT_NEAR(rig.gain_db(c.frequency, 0.001f), c.expected_db, c.tolerance_db)
            << "model " << static_cast<int>(c.model) << " at " << c.frequency << " Hz";
    }
}

TEST(EnhancerTest, LevellerLiftsSilenceAndTamesFullScale) {
    Rig rig;
    std::vector<float> block(512, 0.0f);
    for (int b = 0; b < 20; ++b) rig.processor.process({block.data(), 256});
    // Silence sits at the curve's floor of -60 dB, where the gain is 10.5 - 6.8 = 3.7 dB. The
    // factor 0.4 is the compression the rig starts with, as this test sets none.
    EXPECT_NEAR(rig.shared->leveler_db.load(), 0.4f * 3.7f, 1e-4f);
    for (int b = 0; b < 20; ++b) {
        // Refilled every round, because process overwrites the block with its output. Full scale
        // reads 0 dB, where the curve gives -9.5 - 6.8 = -16.3 dB.
        std::fill(block.begin(), block.end(), 1.0f);
        rig.processor.process({block.data(), 256});
    }
    EXPECT_NEAR(rig.shared->leveler_db.load(), 0.4f * -16.3f, 1e-3f);
    EXPECT_NEAR(leveller_curve_db(-33), (7.22f + 3.98f) / 2 - 6.8f, 1e-5f);
}

TEST(EnhancerTest, SaturationBoundsTheWetPathAtAnyDrive) {
    Rig rig;
    rig.shared->set_model(1);
    rig.shared->set_compression(100);
    // Set before the first block, which therefore starts at these targets without a glide, and the
    // bound holds from the first frame. With dry at 0 the wet path is not lowered either.
    rig.shared->set_dry(0);
    rig.shared->set_wet(100);
    std::vector<float> block(512);
    float largest = 0;
    for (int b = 0; b < 100; ++b) {
        for (std::size_t i = 0; i < 512; ++i) block[i] = 4.0f * std::sin(0.05f * static_cast<float>(b * 512 + int(i)));
        rig.processor.process({block.data(), 256});
        for (float x : block) largest = std::max(largest, std::fabs(x));
    }
    // v − k3·v³ peaks at (2/3) · limit = (2/3) / √(3 · k3).
    const float k3 = 0.0016f * std::exp(6.4f) * 8;
    // Here k3 is about 7.70 and the limit about 0.208, so the bound is about 0.139 for an input
    // that reaches 4.
    EXPECT_LE(largest, 2.0f / 3.0f / std::sqrt(3.0f * k3) + 1e-5f);
}

TEST(EnhancerTest, BypassLeavesBlockAndMetersAsTheyWere) {
    Rig rig;
    // Gives the meters a value from real signal first, so that a bypassed block that wrote them
    // would show.
    rig.gain_db(1000, 0.5f);
    const float peak = rig.shared->output_peak.load();
    rig.shared->bypass.store(true);
    std::vector<float> block{0.1f, 0.7f};
    rig.processor.process({block.data(), 1});
    EXPECT_EQ(block, (std::vector<float>{0.1f, 0.7f}));
    EXPECT_EQ(rig.shared->output_peak.load(), peak);
}

TEST(EnhancerTest, SettersClampAndFoldTheModel) {
    EnhancerShared s;
    s.set_model(2);
    s.set_output_gain_db(20);
    s.set_wet(-5);
    EXPECT_EQ(s.snapshot().model, 1u);
    EXPECT_EQ(s.snapshot().output_gain_db, 12.0f);
    EXPECT_EQ(s.snapshot().wet, 0.0f);
}
