/*
 * Feeds the reverb impulses, a sine and a constant, and checks the decay times, silence, crossfade
 * length and clamped settings that result. Most tests build a `Rig`, change settings through its
 * shared block, then run audio through the processor in place. State carries over from one call to
 * the next, so an early run whose output is thrown away serves to settle the processor before the
 * one that is measured. Decay is judged from the energy left in the left output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "vantor/velour-verb/velour_verb_processor.hpp"

using namespace vantor::velour_verb;

namespace {

constexpr std::uint32_t kRate = 48000;

// `shared` must stay declared before `processor`: members are initialised in that order, and the
// processor is built from the pointer.
struct Rig {
    std::shared_ptr<VelourVerbShared> shared = std::make_shared<VelourVerbShared>();
    VelourVerbProcessor processor{shared};
    Rig() { processor.prepare(kRate, 256); }

    /// The left output of a unit impulse, `seconds` long, in 256-frame blocks.
    std::vector<float> impulse_response(double seconds) {
        // Nothing is reset here, so a second call adds its impulse to whatever tail still sounds.
        // Lengths round up to whole blocks: 0.1 s is 4800 frames, which gives 19 blocks or 4864
        // frames.
        std::vector<float> out, block(512);
        const auto total = static_cast<std::size_t>(seconds * kRate);
        for (std::size_t start = 0; start < total; start += 256) {
            std::fill(block.begin(), block.end(), 0.0f);
            if (start == 0) block[0] = block[1] = 1.0f;
            processor.process({block.data(), 256});
            for (std::size_t i = 0; i < 256; ++i) out.push_back(block[2 * i]);
        }
        return out;
    }
};

/// T60 from the Schroeder integral: the time it falls from −5 to −25 dB, times three.
double t60_seconds(const std::vector<float>& h) {
    // The extra zero at the end lets the backward sum read `remaining[n + 1]` at the last sample.
    // Each entry then holds the energy from its sample to the end.
    std::vector<double> remaining(h.size() + 1, 0.0);
    for (std::size_t n = h.size(); n-- > 0;) remaining[n] = remaining[n + 1] + double(h[n]) * h[n];
    auto time_at = [&](double db) {
        // A response that never falls that far counts as its full length. An all-zero one gives
        // 0/0, which compares false for both levels, so the result is 0 and the lower bound in the
        // test fails.
        for (std::size_t n = 0; n < h.size(); ++n) {
            if (10 * std::log10(remaining[n] / remaining[0]) < db) return double(n) / kRate;
        }
        return double(h.size()) / kRate;
    };
    return 3 * (time_at(-25) - time_at(-5));
}

}  // namespace

TEST(VelourVerbTest, DecayTimeFollowsTheDecaySettingInEveryPlateAndHallMode) {
    for (std::uint32_t mode = 0; mode < 25; ++mode) {
        SCOPED_TRACE(velour_verb_mode_name(mode));
        double t60[2];
        for (int i = 0; i < 2; ++i) {
            // A fresh rig for each decay keeps the tail of the 1 s run out of the 2 s run.
            Rig rig;
            rig.shared->set_mode(mode);
            rig.processor.process({});
            rig.shared->set_high_mult(1);
            rig.shared->set_high_freq(16000);
            rig.shared->set_decay(i == 0 ? 1.0f : 2.0f);
            rig.shared->set_pre_delay_ms(0);
            rig.impulse_response(0.2);  // lets the glides settle
            // Both recordings last three times the set decay, so cutting off the tail affects the
            // two measurements alike.
            t60[i] = t60_seconds(rig.impulse_response(i == 0 ? 3.0 : 6.0));
        }
        // The tank's allpasses lengthen each pass beyond the delays the gain is computed from.
        EXPECT_GT(t60[0], 0.6);
        EXPECT_LT(t60[0], 1.7);
        // Doubling the setting must double the measured time to within a ratio of 1.6 to 2.4,
        // whatever the absolute offset of the mode.
        EXPECT_NEAR(t60[1] / t60[0], 2.0, 0.4);
    }
}

TEST(VelourVerbTest, NonlinIsSilentOnceItsHoldHasPassed) {
    Rig rig;
    rig.shared->set_mode(kNonlinMode);
    rig.shared->set_size(0);  // a hold of 0.1 s
    rig.shared->set_pre_delay_ms(0);
    rig.impulse_response(0.5);
    const auto h = rig.impulse_response(1.0);
    double during = 0, after = 0;
    // Absolute values keep positive and negative samples from cancelling. These 4800 frames are
    // the 0.1 s hold; the second sum starts another 4800 later, when 0.995 a sample has shrunk to
    // about 4e-11.
    for (std::size_t n = 0; n < 4800; ++n) during += std::fabs(h[n]);
    // After the hold only the DC blocker's own decay (0.995 a sample) is left, then nothing.
    for (std::size_t n = 9600; n < h.size(); ++n) after += std::fabs(h[n]);
    EXPECT_GT(during, 0.01);
    EXPECT_LT(after, 1e-4);
}

TEST(VelourVerbTest, ModeChangeCrossfadesOver80Milliseconds) {
    Rig rig;
    rig.impulse_response(0.1);
    rig.shared->set_mode(5);
    std::vector<float> frame(2, 0.0f);
    int frames = 0;
    rig.processor.process({frame.data(), 1});
    // The cap ends the loop if the crossfade never does, so the test fails instead of hanging.
    while (rig.processor.crossfading() && frames < 10000) {
        rig.processor.process({frame.data(), 1});
        ++frames;
    }
    // 80 ms at 48 kHz is 3840 frames. The added one is the call before the loop, which `frames`
    // does not count.
    EXPECT_EQ(frames + 1, 3841);
    rig.shared->set_color(2);  // a colour change restarts the tail the same way
    rig.processor.process({frame.data(), 1});
    EXPECT_TRUE(rig.processor.crossfading());
}

TEST(VelourVerbTest, DryOnlyMixAndBypassLeaveTheInput) {
    Rig rig;
    rig.shared->set_mix(0);
    rig.impulse_response(1.0);
    std::vector<float> block(512);
    // The index runs over interleaved samples, so left and right differ slightly and swapped
    // channels would show.
    for (std::size_t i = 0; i < 512; ++i) block[i] = 0.5f * std::sin(0.01f * float(i));
    const auto input = block;
    rig.processor.process({block.data(), 256});
    for (std::size_t i = 0; i < 512; ++i) ASSERT_NEAR(block[i], input[i], 1e-5f);

    rig.shared->set_bypass(true);
    const auto before = block;
    rig.processor.process({block.data(), 256});
    // Bypass is compared exactly, while the dry path above is allowed rounding errors.
    EXPECT_EQ(block, before) << "untouched";
    EXPECT_EQ(rig.shared->input_peak.load(), 0.0f);
    EXPECT_EQ(rig.shared->output_peak.load(), 0.0f);
}

TEST(VelourVerbTest, ConstantInputLeavesNoLastingWetSignal) {
    Rig rig;
    std::vector<float> block(512, 0.5f);
    for (int b = 0; b < 1500; ++b) {
        // The block is processed in place, so the constant has to be written again before each
        // call. 1500 blocks are 8 s, and only the last one is checked.
        std::fill(block.begin(), block.end(), 0.5f);
        rig.processor.process({block.data(), 256});
    }
    for (float x : block) EXPECT_LT(std::fabs(x), 1e-3f);
}

TEST(VelourVerbTest, NamesSettersAndSnapshot) {
    EXPECT_EQ(parse_velour_verb_mode("Nonlin"), 25u);
    // Unknown or wrongly cased names fall back to 0, the index that "ConcertHall" itself has.
    for (const char* other : {"ConcertHall", "nonlin", "concerthall", "Hall", ""}) {
        EXPECT_EQ(parse_velour_verb_mode(other), 0u) << other;
    }
    for (const char* eighties : {"80s", "1980s", "Eighties"}) EXPECT_EQ(parse_velour_verb_color(eighties), 1u);
    EXPECT_EQ(parse_velour_verb_color("EIGHTIES"), 0u);
    EXPECT_EQ(parse_velour_verb_color("Now"), 0u);

    VelourVerbShared s;
    EXPECT_EQ(s.snapshot(), VelourVerbState{});
    s.set_pre_delay_ms(300);
    s.set_decay(0);
    s.set_mod_rate(50);
    s.set_bass_mult(0.1f);
    s.set_high_freq(100);
    // The numeric settings stop at the nearer end of their range, but a mode past the last one,
    // 25, reads back as the first mode, not as "Nonlin".
    s.set_mode(26);
    s.set_color(5);
    const auto state = s.snapshot();
    EXPECT_EQ(state.pre_delay_ms, 250.0f);
    EXPECT_EQ(state.decay, 0.1f);
    EXPECT_EQ(state.mod_rate, 10.0f);
    EXPECT_EQ(state.bass_mult, 0.25f);
    EXPECT_EQ(state.high_freq, 500.0f);
    EXPECT_EQ(state.mode, "ConcertHall");
    EXPECT_EQ(state.color, "Now");
}
