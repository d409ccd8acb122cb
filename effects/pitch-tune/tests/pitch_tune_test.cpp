#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "vantor/pitch-tune/pitch_tune_processor.hpp"

using namespace vantor::pitch_tune;

namespace {

constexpr std::uint32_t kRate = 48000;
constexpr std::uint32_t kAMajor = 1u << 9 | 1u << 11 | 1u << 1 | 1u << 2 | 1u << 4 | 1u << 6 | 1u << 8;
constexpr std::uint32_t kCMajor = 2741;

struct Rig {
    std::shared_ptr<PitchTuneShared> shared = std::make_shared<PitchTuneShared>();
    PitchTuneProcessor processor{shared};
    Rig() { processor.prepare(kRate, 256); }

    /// Plays a sine for `seconds` in 256-frame blocks; returns the left output channel.
    std::vector<float> play_sine(double hz, double seconds, float amplitude = 0.5f) {
        const auto total = static_cast<std::size_t>(seconds * kRate);
        std::vector<float> out, block(512);
        for (std::size_t start = 0; start < total; start += 256) {
            for (std::size_t i = 0; i < 256; ++i) {
                block[2 * i] = block[2 * i + 1] =
                    amplitude * static_cast<float>(std::sin(2 * M_PI * hz * double(start + i) / kRate));
            }
            processor.process({block.data(), 256});
            for (std::size_t i = 0; i < 256; ++i) out.push_back(block[2 * i]);
        }
        return out;
    }
};

/// Frequency from the rising zero crossings of `x[from..]`, placed between samples.
double measured_hz(const std::vector<float>& x, std::size_t from) {
    double first = -1, last = -1;
    int crossings = 0;
    for (std::size_t n = from + 1; n < x.size(); ++n) {
        if (x[n - 1] < 0 && x[n] >= 0) {
            const double t = double(n - 1) + double(x[n - 1]) / double(x[n - 1] - x[n]);
            if (first < 0) first = t;
            last = t;
            ++crossings;
        }
    }
    return double(crossings - 1) * kRate / (last - first);
}

/// Frequency of the strongest line of `x[from..]` within ±60 cents of `near`, found to 0.05 cents on
/// its Hann-windowed spectrum. Unlike zero crossings it reads the fundamental of a PSOLA output
/// whose grains still carry the sung frequency.
double strongest_hz(const std::vector<float>& x, std::size_t from, double near) {
    std::vector<double> windowed(x.size() - from);
    for (std::size_t i = 0; i < windowed.size(); ++i) {
        windowed[i] = x[from + i] * (0.5 - 0.5 * std::cos(2 * M_PI * double(i) / double(windowed.size())));
    }
    auto magnitude = [&](double cents) {
        const std::complex<double> turn = std::polar(1.0, 2 * M_PI * near * std::exp2(cents / 1200) / kRate);
        std::complex<double> phasor = 1, sum = 0;
        for (double v : windowed) sum += v * phasor, phasor *= turn;
        return std::norm(sum);
    };
    double best = -60;
    for (double c = -60; c <= 60; c += 2) best = magnitude(c) > magnitude(best) ? c : best;
    for (double step = 1; step >= 0.05; step /= 2) {
        const double up = magnitude(best + step), down = magnitude(best - step), here = magnitude(best);
        if (up > here)
            best += step;
        else if (down > here)
            best -= step;
    }
    return near * std::exp2(best / 1200);
}

}  // namespace

TEST(PitchTuneTest, TheNearestAllowedNoteIsChosenByDistanceToTheSungPitch) {
    struct Case {
        float pitch;
        std::uint32_t mask;
        int expected;
    };
    const Case cases[] = {
        {60.6f, kCMajor, 60},             // C is 0.6 away, D 1.4
        {61.0f, kCMajor, 62},             // C and D tie: the upper wins
        {59.6f, 1u << 11 | 1u << 1, 59},  // B at 0.4 beats C sharp at 1.4
        {68.6f, kAMajor, 69},             // 430 Hz in A goes to A
        {66.4f, 0, 66},                   // no mask: every note is allowed
        {63.2f, 1u << 3, 63},             // an allowed note is its own nearest
        {57.0f, 1u << 3, 63},             // a lone allowed class six semitones up
        {69.2f, 1u << 0, 72},             // C: 72 is 2.8 away, 60 is 9.2
    };
    for (const auto& c : cases) EXPECT_EQ(nearest_allowed_note(c.pitch, c.mask), c.expected) << c.pitch;
}

TEST(PitchTuneTest, CorrectsA430HertzSineTo440InAWithEitherDetector) {
    for (std::uint32_t engine : {0u, 1u}) {
        Rig rig;
        rig.shared->set_scale_mask(kAMajor);
        rig.shared->set_engine(engine);
        const auto out = rig.play_sine(430.0, 2.0);
        SCOPED_TRACE(engine);
        EXPECT_TRUE(rig.shared->voiced.load());
        EXPECT_NEAR(rig.shared->detected_hz.load(), 430.0f, 1.0f);
        EXPECT_EQ(rig.shared->target_midi.load(), 69.0f);
        EXPECT_NEAR(measured_hz(out, kRate), 440.0, 1.0);
    }
}

TEST(PitchTuneTest, ARetuneTimeGlidesTowardsTheNote) {
    Rig rig;
    rig.shared->set_retune_ms(400);
    const auto out = rig.play_sine(430.0, 2.5);
    // Voiced from about 43 ms (2048 frames of analysis); by 0.1 s into the glide the pitch has
    // moved only part of the way from 430 towards 440.
    const double early = measured_hz(std::vector<float>(out.begin() + 4800, out.begin() + 9600), 0);
    EXPECT_GT(early, 430.5);
    EXPECT_LT(early, 438.0);
    EXPECT_NEAR(measured_hz(out, 2 * kRate), 440.0, 1.0) << "five time constants on";
}

TEST(PitchTuneTest, ASineOnANoteKeepsItsPitch) {
    Rig rig;
    const auto out = rig.play_sine(440.0, 1.5);
    EXPECT_EQ(rig.shared->target_midi.load(), 69.0f);
    EXPECT_NEAR(measured_hz(out, kRate / 2), 440.0, 1.0);
}

// High notes have periods of few samples, so whole-sample grain spacing alone would leave them
// up to about 18 cents off. Every chromatic note from E2 (82.4 Hz) to D6 (1174.7 Hz), an octave a
// case, so that each case keeps within a test's time under the sanitisers.
class PitchTuneOctave : public ::testing::TestWithParam<int> {};

TEST_P(PitchTuneOctave, EveryChromaticNoteLandsInTune) {
    auto hz_of = [](double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); };
    auto cents = [](double hz, double reference) { return 1200.0 * std::log2(hz / reference); };
    for (int note = GetParam(); note < GetParam() + 12 && note <= 86; ++note) {
        const double target = hz_of(note);
        for (double off : {-0.3, 0.0, 0.3}) {
            Rig rig;
            const auto out = rig.play_sine(hz_of(note + off), 1.5);
            SCOPED_TRACE(testing::Message() << "note " << note << ", " << off * 100 << " cents off");
            EXPECT_EQ(rig.shared->target_midi.load(), float(note));
            EXPECT_NEAR(cents(strongest_hz(out, kRate / 4, target), target), 0.0, off == 0.0 ? 1.0 : 2.0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FromE2ToD6, PitchTuneOctave, ::testing::Values(40, 52, 64, 76));

TEST(PitchTuneTest, MixZeroGivesTheMonoInputDelayedBy1024Frames) {
    Rig rig;
    rig.shared->set_mix(0);
    std::vector<float> block(2 * 3000), input(3000);
    for (std::size_t i = 0; i < 3000; ++i) {
        input[i] = 0.4f * std::sin(0.07f * float(i));
        block[2 * i] = input[i] + 0.2f;  // the channels differ; the output is their mean
        block[2 * i + 1] = input[i] - 0.2f;
    }
    rig.processor.process({block.data(), 3000});
    for (std::size_t i = 0; i < 3000; ++i) {
        const float expected = i < 1024 ? 0.0f : input[i - 1024];
        ASSERT_NEAR(block[2 * i], expected, 1e-6f) << i;
        ASSERT_EQ(block[2 * i + 1], block[2 * i]) << i;
    }
}

TEST(PitchTuneTest, SilenceQuietTonesAndLowPitchesAreUnvoiced) {
    const std::pair<double, float> cases[] = {{0.0, 0.5f}, {50.0, 0.5f}, {440.0, 0.002f}};
    for (auto [hz, amplitude] : cases) {
        Rig rig;
        rig.play_sine(hz, 0.5, amplitude);
        EXPECT_FALSE(rig.shared->voiced.load()) << hz;
        EXPECT_EQ(rig.shared->detected_hz.load(), 0.0f);
    }
}

TEST(PitchTuneTest, BypassFreezesAndZeroesTheMeters) {
    Rig rig;
    rig.play_sine(440.0, 0.5);
    rig.shared->bypass.store(true);
    std::vector<float> block{0.3f, -0.3f};
    rig.processor.process({block.data(), 1});
    EXPECT_EQ(block, (std::vector<float>{0.3f, -0.3f}));
    EXPECT_FALSE(rig.shared->voiced.load());
    EXPECT_EQ(rig.shared->target_midi.load(), 0.0f);
}

TEST(PitchTuneTest, SettersClampAndMask) {
    PitchTuneShared s;
    s.set_scale(300);
    s.set_key(20);
    s.set_scale_mask(0x1FFFF);
    s.set_engine(7);
    EXPECT_EQ(s.scale.load(), 12u);
    EXPECT_EQ(s.key.load(), 11u);
    EXPECT_EQ(s.scale_mask.load(), 4095u);
    EXPECT_EQ(s.engine.load(), 1u);
    s.set_scale(255);
    EXPECT_EQ(s.scale.load(), 255u);
}
