/*
 * Drives the real processor with sines and small hand-made blocks, changing settings through the
 * shared object as the controls would. Response tests measure the level in decibels, while the
 * others look at samples, meters or the chosen designs. Most build a Rig, whose bands start flat,
 * so a test hears only the bands it sets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "vantor/effects/testing/sine_response.hpp"
#include "vantor/tessel-eq/tessel_eq_processor.hpp"

using namespace vantor::tessel_eq;

namespace {

constexpr std::uint32_t kRate = 48000;

// The processor is constructed from `shared`, so that member has to come first. Preparing in the
// constructor matters too, since an unprepared processor passes blocks through unchanged.
struct Rig {
    std::shared_ptr<TesselEqShared> shared = std::make_shared<TesselEqShared>();
    TesselEqProcessor processor{shared};

    Rig() { processor.prepare(kRate, 256); }

    /// Gain in dB of a sine at `frequency` through the equaliser over the last third of
    /// `seconds`, in blocks of `frames`.
    double response_db(double frequency, double seconds = 2.0, std::size_t frames = 256) {
        return vantor::effects::testing::sine_response_db(processor, kRate, frequency, 0.25f, seconds, frames);
    }

    void set_band(std::size_t i, FilterType type, float freq, float gain_db, float q) {
        shared->bands[i].apply({freq, gain_db, q, type, true});
    }
};

}  // namespace

TEST(TesselEqTest, EachBandTypeMeetsItsResponse) {
    // As the Q of a single section, this gives -3.01 dB at the corner.
    const double sqrt_half = 1 / std::sqrt(2.0);
    // Analog fourth-order Butterworth, which the two sections approximate closely far below
    // the Nyquist frequency.
    auto butterworth4_db = [](double ratio) { return -10 * std::log10(1 + std::pow(ratio, 8)); };
    struct Case {
        const char* name;
        FilterType type;
        float freq, gain_db, q;
        double probe_hz, expected_db, tolerance_db;
    };
    // For the 24 dB types the formula gives -10·log10(2) = -3.01 dB at the corner and
    // -10·log10(257) = -24.1 dB an octave beyond. Their q of 5 would raise the corner far above
    // that if it were used, so these rows also show that it is ignored.
    const Case cases[] = {
        {"peak at centre", FilterType::peak, 1000, 6, 1, 1000, 6.0, 0.02},
        {"peak an octave below", FilterType::peak, 1000, 6, 1, 500, 1.9, 0.1},
        {"peak an octave above", FilterType::peak, 1000, 6, 1, 2000, 1.9, 0.1},
        {"peak far away", FilterType::peak, 1000, 6, 1, 40, 0.0, 0.02},
        {"low shelf below", FilterType::lowshelf, 200, -6, float(sqrt_half), 30, -6.0, 0.05},
        {"low shelf at corner", FilterType::lowshelf, 200, -6, float(sqrt_half), 200, -3.0, 0.1},
        {"high shelf above", FilterType::highshelf, 2000, 4, float(sqrt_half), 16000, 4.0, 0.1},
        {"high-pass corner", FilterType::highpass, 1000, 0, float(sqrt_half), 1000, -3.01, 0.03},
        {"low-pass corner", FilterType::lowpass, 1000, 0, float(sqrt_half), 1000, -3.01, 0.03},
        {"low-pass 24 corner", FilterType::lowpass24, 1000, 0, 5, 1000, butterworth4_db(1), 0.05},
        {"low-pass 24 octave above", FilterType::lowpass24, 1000, 0, 5, 2000, butterworth4_db(2), 0.4},
        {"high-pass 24 octave below", FilterType::highpass24, 1000, 0, 5, 500, butterworth4_db(2), 0.4},
        {"high-pass 24 pass band", FilterType::highpass24, 1000, 0, 5, 8000, 0.0, 0.02},
    };
    for (const auto& c : cases) {
        // A new rig for each case keeps filter memory and settings of the previous one out of the
        // measurement.
        Rig rig;
        rig.set_band(2, c.type, c.freq, c.gain_db, c.q);
        EXPECT_NEAR(rig.response_db(c.probe_hz), c.expected_db, c.tolerance_db) << c.name;
    }
}

TEST(TesselEqTest, FlatBandsAreLeftOutAndPassTypesIgnoreTheGain) {
    Rig rig;
    for (std::size_t i = 0; i < kBandCount; ++i) EXPECT_FALSE(rig.processor.band(i).design().first_active);
    // Two interleaved frames: (0.5 + 0.25) / 2 = 0.375 and (-1 + 0) / 2 = -0.5, each written to
    // both sides.
    std::vector<float> block{0.5f, 0.25f, -1.0f, 0.0f};
    rig.processor.process({block.data(), 2});
    EXPECT_EQ(block, (std::vector<float>{0.375f, 0.375f, -0.5f, -0.5f})) << "the mono sum, untouched";

    // 0.005 dB is under the 0.01 dB limit for a flat band, while the pass filters below have 0 dB
    // and must still run.
    rig.set_band(1, FilterType::peak, 1000, 0.005f, 1);
    rig.set_band(3, FilterType::highpass, 100, 0, 1);
    rig.set_band(4, FilterType::lowpass24, 5000, 0, 1);
    // A block of no frames is enough to make the processor take over the settings, without running
    // samples through the filters.
    rig.processor.process({block.data(), 0});
    EXPECT_FALSE(rig.processor.band(1).design().first_active);
    EXPECT_TRUE(rig.processor.band(3).design().first_active);
    EXPECT_TRUE(rig.processor.band(4).design().second_active);

    // Going from a 24 dB filter to a peak must switch the second section off, not leave the old
    // one running.
    rig.set_band(4, FilterType::peak, 5000, 3, 1);
    rig.processor.process({block.data(), 0});
    EXPECT_TRUE(rig.processor.band(4).design().first_active);
    EXPECT_FALSE(rig.processor.band(4).design().second_active);
}

TEST(TesselEqTest, AutomaticGainRestoresTheInputLevelWithinTwelveDecibels) {
    struct Case {
        float band_gain_db, output_gain_db;
        double expected_db;
    };
    // The third case loses 18 + 12 = 30 dB but gets back at most 12.04 dB, so it ends near -18 dB.
    // The last needs a cut of 12 dB, a factor of 0.251, just inside the limit of 0.25.
    const Case cases[] = {{-6, 0, 0.0}, {0, -9, 0.0}, {-18, -12, -30.0 + 12.04}, {12, 0, 0.0}};
    for (const auto& c : cases) {
        Rig rig;
        rig.set_band(2, FilterType::peak, 1000, c.band_gain_db, 1);
        rig.shared->set_output_gain_db(c.output_gain_db);
        rig.shared->auto_gain.store(true);
        // The gain moves once per block with per-sample coefficients, so with 16-frame blocks it
        // rises with a time constant of 0.2 s × 16 = 3.2 s.
        rig.response_db(1000, 30.0, 16);
        // The 30 s run before this lets the gain settle; only this second, shorter run is
        // measured.
        EXPECT_NEAR(rig.response_db(1000, 3.0, 16), c.expected_db, 0.1)
            << "band " << c.band_gain_db << " dB, output " << c.output_gain_db << " dB";
    }
}

TEST(TesselEqTest, AutomaticGainDriftsBackToUnityInSilence) {
    Rig rig;
    // A cut of 12 dB drives the automatic gain close to its upper limit, which leaves a long way
    // back to unity.
    rig.shared->set_output_gain_db(-12);
    rig.shared->auto_gain.store(true);
    rig.response_db(1000, 30.0, 16);
    EXPECT_GT(rig.shared->auto_gain_db.load(), 11.0f);
    // The input RMS must first fall below 0.001 at the same slow pace before the gain returns.
    std::vector<float> silence(32, 0.0f);
    // 60 × 3000 blocks of 16 frames are 60 s at 48 kHz. Falling from about 4 to within 0.05 dB of
    // 1 takes some six time constants of 3.2 s, or 20 s, once the level is low enough.
    for (int b = 0; b < 60 * 3000; ++b) rig.processor.process({silence.data(), 16});
    EXPECT_LT(std::fabs(rig.shared->auto_gain_db.load()), 0.05f);
}

TEST(TesselEqTest, BypassKeepsStereoAndZeroesTheMeters) {
    Rig rig;
    rig.set_band(2, FilterType::peak, 1000, 6, 1);
    // Fills the meters first, so that the zeros below can only come from the bypass.
    rig.response_db(1000);
    rig.shared->bypass.store(true);
    std::vector<float> block{0.5f, -0.25f};
    rig.processor.process({block.data(), 1});
    // The mono sum would have put 0.125 on both sides.
    EXPECT_EQ(block, (std::vector<float>{0.5f, -0.25f}));
    EXPECT_EQ(rig.shared->input_peak.load(), 0.0f);
    EXPECT_EQ(rig.shared->output_peak.load(), 0.0f);
}

// Every value in the four bands lies below its limit, so the result shows the limits themselves:
// 20 Hz, -18 dB and a Q of 0.1. Bands 4 and 5 are not in the list and must keep what they had.
TEST(TesselEqTest, PresetDataIsAppliedWithinLimitsAndShortListsKeepTheRest) {
    TesselEqShared shared;
    shared.bands[5].set_gain_db(3);
    PresetData data{.bands = {}, .output_gain_db = 20, .auto_gain = true};
    for (int i = 0; i < 4; ++i) data.bands.push_back({10, -30, 0, FilterType::highpass24, false});
    shared.apply_preset_data(data);
    const auto state = shared.snapshot();
    EXPECT_EQ(state.bands[0], (BandState{20, -18, 0.1f, FilterType::highpass24, false}));
    EXPECT_EQ(state.bands[4].freq, 8000.0f);
    EXPECT_EQ(state.bands[5].gain_db, 3.0f);
    EXPECT_EQ(state.output_gain_db, 12.0f);
    EXPECT_TRUE(state.auto_gain);

    // Storing directly goes round the setter, which puts a number in place that names no filter
    // type; it has to read back as a peak.
    shared.bands[1].filter_type.store(9);
    EXPECT_EQ(shared.to_preset_data().bands[1].filter_type, FilterType::peak);
    shared.bands[1].set_freq(30000);
    EXPECT_EQ(shared.bands[1].freq.load(), 20000.0f);
}
