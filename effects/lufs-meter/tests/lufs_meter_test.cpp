/*
 * Feeds synthetic stereo programmes of known level to LufsMeter and compares the readings with
 * figures from EBU Tech 3341 and 3342. Most tests go through measure, which cuts the interleaved
 * signal into blocks and hands back the readings after the last one. The meter keeps its state
 * between calls, so an independent programme needs a new meter. Expected loudness is shifted by
 * kChannelAverage; expected ranges are not, because a constant shift cancels in a difference.
 */
#include "vantor/lufs-meter/lufs_meter.hpp"

#include <gtest/gtest.h>

#include <random>

#include "signals.hpp"
#include "vantor/base/realtime.hpp"

using namespace vantor;
using namespace vantor::lufs_meter;
using test::Segment;

namespace {

// The meter averages the two channels: a signal on both reads this much below a BS.1770 meter.
constexpr double kChannelAverage = -3.0103;

// Offsets count floats, two per frame, so the step is twice `block_frames` and the view gets `n /
// 2`. The last block may be short: 20 s at 44100 Hz are 882,000 frames and end in a block of 80.
// An empty programme returns default-constructed readings.
LoudnessReadings measure(LufsMeter& meter, const std::vector<float>& programme, std::size_t block_frames = 256) {
    LoudnessReadings r;
    for (std::size_t at = 0; at < programme.size(); at += 2 * block_frames) {
        std::size_t n = std::min(2 * block_frames, programme.size() - at);
        r = meter.process({programme.data() + at, n / 2});
    }
    return r;
}

struct IntegratedCase {
    const char* name;
    std::vector<Segment> programme;
    double bs1770_lufs;  // what EBU Tech 3341 expects of a channel-summing meter
};

// The parameter is the sample rate in Hz.
class IntegratedLoudness : public ::testing::TestWithParam<std::uint32_t> {};

}  // namespace

// A sine peaking at −23 dBFS has a mean square of −26.01 dB in each channel. Summing two equal
// channels gives −23, averaging them leaves −26.01, which is what is expected here.
TEST_P(IntegratedLoudness, MatchesTech3341CasesShiftedByTheChannelAverage) {
    // The gates must work for these to pass: in case 3 the ungated mean would be about −24.2, far
    // outside the 0.1 tolerance. Case 5 has nothing to gate out: 40 s at −26 and 20.1 s at −20
    // average to −23.0 in power.
    const std::vector<IntegratedCase> cases = {
        {"case 1: -23 dBFS", {{-23, 20}}, -23},
        {"case 2: -33 dBFS", {{-33, 20}}, -33},
        {"case 3: relative gate", {{-36, 10}, {-23, 60}, {-36, 10}}, -23},
        {"case 4: absolute and relative gate", {{-72, 10}, {-36, 10}, {-23, 60}, {-36, 10}, {-72, 10}}, -23},
        {"case 5: level changes", {{-26, 20}, {-20, 20.1}, {-26, 20}}, -23},
    };
    for (const auto& c : cases) {
        LufsMeter meter(GetParam());
        auto r = measure(meter, test::stereo_sine(GetParam(), 1000, c.programme));
        EXPECT_NEAR(r.integrated, c.bs1770_lufs + kChannelAverage, 0.1) << c.name;
    }
}

// The filters are designed for each rate, so that a tone reads the same at every one.
INSTANTIATE_TEST_SUITE_P(Rates, IntegratedLoudness, ::testing::Values(32000u, 44100u, 48000u, 88200u, 96000u));

// Four seconds more than fill the 3 s short-term window, so nothing from before the start is
// averaged in.
TEST(LufsMeterTest, MomentaryAndShortTermOfASteadySine) {
    LufsMeter meter(48000);
    auto r = measure(meter, test::stereo_sine(48000, 997, {{0, 4}}), 480);
    EXPECT_NEAR(r.momentary, kChannelAverage, 0.05);
    EXPECT_NEAR(r.short_term, kChannelAverage, 0.05);
}

// One −20/−30 pair lasts 1.34 + 1.66 = 3 s, exactly the short-term window, so wherever the window
// starts it holds the same mix: (1.34 × 0.01 + 1.66 × 0.001) / 3 ≈ 0.00502, or −23 dB.
TEST(LufsMeterTest, ShortTermOfTech3341Case9StaysConstant) {
    std::vector<Segment> programme;
    for (int i = 0; i < 20; ++i) {
        programme.push_back({-20, 1.34});
        programme.push_back({-30, 1.66});
    }
    auto signal = test::stereo_sine(48000, 1000, programme);
    LufsMeter meter(48000);
    // Counted in floats like `at`: 3 s of stereo, before which the window is still filling.
    std::size_t settled = 2 * 48000 * 3;
    for (std::size_t at = 0; at < signal.size(); at += 4800) {
        auto r = meter.process({signal.data() + at, 2400});
        if (at >= settled) {
            EXPECT_NEAR(r.short_term, -23 + kChannelAverage, 0.1) << "at frame " << at / 2;
        }
    }
}

// Unmeasured values are compared with EXPECT_EQ because infinities compare equal, while their
// difference, which EXPECT_NEAR needs, is not a number.
TEST(LufsMeterTest, NothingMeasuredYetReadsMinusInfinity) {
    LufsMeter meter(48000);
    std::vector<float> silence(2 * 48000, 0.0f);
    auto r = measure(meter, silence);
    EXPECT_EQ(r.momentary, LoudnessReadings::kUnmeasured);
    EXPECT_EQ(r.integrated, LoudnessReadings::kUnmeasured);
    EXPECT_EQ(r.true_peak, LoudnessReadings::kUnmeasured);
    EXPECT_EQ(r.lra, 0.0);

    // Both tones go to the same meter: 4320 frames stop short of the 4800 in a 100 ms step, and
    // the next 960 carry the total to 5280.
    LufsMeter fresh(48000);
    auto tone = test::stereo_sine(48000, 1000, {{-20, 0.09}});
    EXPECT_EQ(measure(fresh, tone).momentary, LoudnessReadings::kUnmeasured) << "before the first 100 ms step";
    tone = test::stereo_sine(48000, 1000, {{-20, 0.02}});
    EXPECT_TRUE(std::isfinite(measure(fresh, tone).momentary)) << "after the first step";

    // The tone reads about −83, under the −70 LUFS absolute gate. That gate applies to the
    // integrated value, so the momentary one must still be finite.
    LufsMeter quiet(48000);
    auto r80 = measure(quiet, test::stereo_sine(48000, 1000, {{-80, 5}}));
    EXPECT_EQ(r80.integrated, LoudnessReadings::kUnmeasured) << "below the absolute gate";
    EXPECT_TRUE(std::isfinite(r80.momentary));
}

// The gate follows the mean power, not the mean of the levels. In the third case that mean is
// about −23, so −40 stays above the gate at −43 and the range is 20. In the last it is about
// −26.7, so −50 falls below −46.7 and the range runs from −35 to −20.
TEST(LufsMeterTest, LoudnessRangeOfTech3342Cases) {
    struct Case {
        std::vector<Segment> programme;
        double lra;
    };
    const std::vector<Case> cases = {
        {{{-20, 20}, {-30, 20}}, 10},
        {{{-20, 20}, {-15, 20}}, 5},
        {{{-40, 20}, {-20, 20}}, 20},
        // The relative gate, 20 LU below the mean, leaves the -50 dBFS passages out.
        {{{-50, 20}, {-35, 20}, {-20, 20}, {-35, 20}, {-50, 20}}, 15},
    };
    for (const auto& c : cases) {
        LufsMeter meter(48000);
        auto r = measure(meter, test::stereo_sine(48000, 1000, c.programme));
        EXPECT_NEAR(r.lra, c.lra, 1.0);
    }
}

TEST(LufsMeterTest, RangeFollowsTheShortTermLoudnessNotTheBlocks) {
    // White noise that steps 10 dB every half second: each 400 ms block swings by 10 LU, but every
    // 3 s window holds three loud and three quiet halves, so the short-term loudness, and with it
    // the range, stays flat.
    std::mt19937 random(7);
    // The same sample goes to both channels, and the fixed seed above repeats the sequence on
    // every run.
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    std::vector<float> stepped;
    for (int half = 0; half < 120; ++half) {
        const float amplitude = half % 2 == 0 ? 0.3f : 0.3f / std::sqrt(10.0f);
        for (int i = 0; i < 24000; ++i) {
            const float x = amplitude * noise(random);
            stepped.insert(stepped.end(), {x, x});
        }
    }
    LufsMeter meter(48000);
    EXPECT_LT(measure(meter, stepped).lra, 0.5);
}

// The two gates differ in depth. The alternating programme averages about −23, so the integrated
// gate 10 LU lower drops the −40 passages, while the range gate 20 LU lower keeps them.
TEST(LufsMeterTest, QuietPassagesWidenTheRangeButNotTheIntegratedLoudness) {
    LufsMeter loud_only(48000), alternating(48000);
    auto a = measure(loud_only, test::stereo_sine(48000, 1000, {{-20, 30}}));
    auto b = measure(alternating, test::stereo_sine(48000, 1000, {{-20, 10}, {-40, 10}, {-20, 10}, {-40, 10}}));
    EXPECT_NEAR(b.integrated, a.integrated, 0.1);
    EXPECT_GT(b.lra, a.lra + 15);
}

// The meter and the tone are built before the scope opens, since both may allocate. Whatever
// measure does counts too, so it must stay free of allocations.
TEST(LufsMeterTest, ProcessDoesNotAllocate) {
    LufsMeter meter(48000);
    auto tone = test::stereo_sine(48000, 1000, {{-20, 3}});
    realtime::AudioThreadScope scope;
    realtime::reset_audio_allocations();
    // Blocks of 333 frames do not divide the 4800-frame step, so steps also complete inside a
    // block.
    measure(meter, tone, 333);
    EXPECT_EQ(realtime::audio_allocations(), 0u);
    EXPECT_EQ(realtime::audio_frees(), 0u);
}
