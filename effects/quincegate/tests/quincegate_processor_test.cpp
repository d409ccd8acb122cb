/*
 * Plays synthetic hiss, tones and silence through a QuinceGateProcessor and judges it by the
 * output level and by the meters and flags in the shared record. Source makes the samples and
 * keeps its state between calls, so successive plays form one unbroken signal. Rig prepares the
 * processor, feeds it in blocks and measures the level change over the last part of a run, which
 * leaves the gate time to settle. Tests steer the gate through the shared record between blocks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "vantor/quincegate/quincegate_processor.hpp"

using namespace vantor::quincegate;

namespace {

constexpr std::uint32_t kRate = 48000;
constexpr std::size_t kFrames = 256;

/// Hiss of about a given RMS, low-passed so that its power lies in the gate's bands (below
/// 12 kHz), plus an optional sine.
struct Source {
    float noise_rms = 0, sine_amplitude = 0, sine_hz = 1147.659f;
    // A fixed seed gives the same noise on every run, so the thresholds below meet the same
    // signal.
    std::uint32_t seed = 12345;
    float lowpass = 0;
    // Frames played so far; it runs on across calls to play, which keeps the sine's phase
    // continuous.
    long n = 0;

    float noise() {
        seed = seed * 1664525u + 1013904223u;
        // The top 24 bits divided by 2^23 give 0 to just under 2, shifted to -1 up to 1. Uniform
        // noise of that range has an RMS of 1/√3, so √3 brings it to 1.
        const float white = (static_cast<float>(seed >> 8) / 8388608.0f - 1.0f) * std::sqrt(3.0f);
        lowpass += 0.3f * (white - lowpass);  // a one-pole near 2.7 kHz; gain √(0.3 / 1.7)
        // 2.38 undoes the low-pass gain: √(0.3 / 1.7) is about 0.42, and 1 / 0.42 is about 2.38.
        return lowpass * noise_rms * 2.38f;
    }
    float sine() { return sine_amplitude * static_cast<float>(std::sin(2 * M_PI * sine_hz * double(n) / kRate)); }
};

struct Rig {
    // Declared before the processor, which is constructed from this pointer.
    std::shared_ptr<QuinceGateShared> shared = std::make_shared<QuinceGateShared>();
    QuinceGateProcessor processor{shared};
    Rig() { processor.prepare(kRate, kFrames); }

    /// Plays `seconds` of the source; returns the output level in dB relative to the input's,
    /// over the last `measured` seconds.
    double play(Source& source, double seconds, double measured = 0.5) {
        std::vector<float> block(2 * kFrames);
        double in_power = 0, out_power = 0;
        const long total = long(seconds * kRate);
        // Plays whole blocks only: one second is 48000 frames, which takes 188 blocks or 48128
        // frames.
        for (long start = 0; start < total; start += long(kFrames)) {
            for (std::size_t i = 0; i < kFrames; ++i, ++source.n) {
                block[2 * i] = block[2 * i + 1] = source.noise() + source.sine();
            }
            // process overwrites the block in place, so the input has to be copied for the
            // comparison.
            const auto input = block;
            processor.process({block.data(), kFrames});
            // When `measured` exceeds `seconds` the bound is negative and the whole run counts.
            if (start < total - long(measured * kRate)) continue;
            for (std::size_t i = 0; i < block.size(); ++i)
                in_power += input[i] * input[i], out_power += block[i] * block[i];
        }
        // A ratio of powers: -10 dB means a tenth of the input power is left. For silence the
        // input power is 0 and the result has no meaning, so the silent tests ignore it.
        return 10 * std::log10(out_power / in_power);
    }
};

}  // namespace

TEST(QuinceGateTest, AdaptiveModeCutsSteadyNoiseAndOpensForTheVoice) {
    Rig rig;
    rig.shared->set_release_ms(10);  // the cut lifts with the release time
    Source source{.noise_rms = 0.003f};
    EXPECT_LT(rig.play(source, 4.0), -10.0) << "the noise floor is pushed down";
    EXPECT_GT(rig.shared->avg_gr_db.load(), 12.0f);
    // 18 dB is the starting reduction, which the average over the bands must not exceed.
    EXPECT_LE(rig.shared->avg_gr_db.load(), 18.0f);
    for (auto& noise : rig.shared->live_noise_db) EXPECT_LT(noise.load(), -40.0f);

    // A tone 40 dB above the noise opens its band within the attack time: the first 40 ms.
    source.sine_amplitude = 0.3f;
    EXPECT_GT(rig.play(source, 0.06, 0.04), -4.0);
    EXPECT_LT(rig.shared->band_gr_db[6].load(), 1.0f) << "the band of the tone is open";
}

TEST(QuinceGateTest, AdaptiveModeKeepsAHeldNoteButFollowsARisingFloor) {
    Rig rig;
    rig.shared->set_release_ms(10);
    Source source{.noise_rms = 0.003f};
    rig.play(source, 3.0);

    // A note held for two seconds is no noise, however steady.
    source.sine_amplitude = 0.3f;
    // Were the note taken for noise, its band would close and the level would fall well below -1
    // dB.
    EXPECT_GT(rig.play(source, 2.0), -1.0);
    EXPECT_LT(rig.shared->band_gr_db[6].load(), 3.0f) << "the band of the note stays open";

    // A floor 10 dB higher is taken as the new floor within a few seconds.
    source.sine_amplitude = 0;
    // 20·log10(0.0095 / 0.003) is about 10 dB. Only the last half second of the eight is measured,
    // after the estimate has had time to rise.
    source.noise_rms = 0.0095f;
    EXPECT_LT(rig.play(source, 8.0), -10.0);
}

TEST(QuinceGateTest, DigitalSilenceDrivesEveryBandToTheFullReduction) {
    Rig rig;
    Source silence;
    rig.play(silence, 1.0);
    for (auto& gr : rig.shared->band_gr_db) EXPECT_NEAR(gr.load(), 18.0f, 0.01f);
    EXPECT_NEAR(rig.shared->avg_gr_db.load(), 18.0f, 0.01f);
}

TEST(QuinceGateTest, LearnsAProfileInOneSecondAndGatesAgainstItInManualMode) {
    Rig rig;
    // False selects manual mode, where the gate works against the learned profile.
    rig.shared->set_noise_mode(false);
    rig.shared->start_learning();
    Source source{.noise_rms = 0.003f};
    std::vector<float> block(2 * kFrames);
    int blocks = 0;
    // The processor clears learn_active when the run is complete; the limit of 400 blocks keeps a
    // run that never ends from hanging the test.
    while (rig.shared->learn_active.load() && blocks < 400) {
        for (std::size_t i = 0; i < kFrames; ++i) block[2 * i] = block[2 * i + 1] = source.noise();
        rig.processor.process({block.data(), kFrames});
        ++blocks;
    }
    // 187 blocks make 47872 frames, still short of 48000; the next one reaches 48128.
    EXPECT_EQ(blocks, 188) << "48000 frames end inside the 188th block of 256";
    EXPECT_TRUE(rig.shared->has_profile.load());
    EXPECT_EQ(rig.shared->learn_progress.load(), 1.0f);
    EXPECT_EQ(rig.shared->profiles_captured.load(), 1u);
    for (auto& band : rig.shared->profile_db) {
        // An untouched band would still read -100, so this shows that every band was learned.
        EXPECT_GT(band.load(), -90.0f);
        EXPECT_LT(band.load(), -40.0f);
    }
    EXPECT_LT(rig.play(source, 1.0), -10.0);
    source.sine_amplitude = 0.3f;
    EXPECT_GT(rig.play(source, 1.0), -4.0) << "against a learned profile the tone stays open";
    EXPECT_LT(rig.shared->band_gr_db[6].load(), 1.0f);
}

TEST(QuinceGateTest, AbandonedLearningKeepsTheOldProfile) {
    Rig rig;
    rig.shared->start_learning();
    Source source{.noise_rms = 0.01f};
    rig.play(source, 0.5);
    // Clearing the flag halfway drops the run; the further second would have been long enough to
    // complete it.
    rig.shared->learn_active.store(false);
    rig.play(source, 1.0);
    EXPECT_FALSE(rig.shared->has_profile.load());
    EXPECT_EQ(rig.shared->profile_db[3].load(), kNoProfileDb);
    // About half the run was done, and the progress stays where it stopped instead of returning to
    // 0.
    EXPECT_GT(rig.shared->learn_progress.load(), 0.4f);
}

TEST(QuinceGateTest, BypassPassesTheBlockZeroesMetersAndHoldsALearnRequest) {
    Rig rig;
    Source silence;
    // Lets the gate act on silence first, so that the zero meters below come from the bypass.
    rig.play(silence, 0.2);
    rig.shared->bypass.store(true);
    rig.shared->start_learning();
    // One frame with different channels, so any gain or mixing of the two would show.
    std::vector<float> block{0.25f, -0.5f};
    // 50000 frames exceed the 48000 of a learning run, so a run that had started would be over by
    // now.
    for (int i = 0; i < 50000; ++i) rig.processor.process({block.data(), 1});
    EXPECT_EQ(block, (std::vector<float>{0.25f, -0.5f}));
    EXPECT_EQ(rig.shared->avg_gr_db.load(), 0.0f);
    EXPECT_EQ(rig.shared->band_gr_db[0].load(), 0.0f);
    EXPECT_TRUE(rig.shared->learn_active.load()) << "no run starts while bypassed";
    EXPECT_EQ(rig.shared->learn_progress.load(), 0.0f);
}

TEST(QuinceGateTest, SettersClampToTheirRanges) {
    QuinceGateShared s;
    s.set_attack_ms(0.1f);
    s.set_release_ms(1000);
    s.set_master_threshold_db(-60);
    s.set_reduction_db(90);
    EXPECT_EQ(s.attack_ms.load(), 0.5f);
    EXPECT_EQ(s.release_ms.load(), 500.0f);
    EXPECT_EQ(s.master_threshold_db.load(), -40.0f);
    EXPECT_EQ(s.reduction_db.load(), 60.0f);
    EXPECT_EQ(s.profile_db[15].load(), -100.0f);
}
