/*
 * Feeds tones and music-like signals through PitchShifter in blocks and measures what comes out:
 * pitch, tempo, delay, sample-to-sample steps and the unshifted path. A shifter carries its state
 * from block to block, so each case builds its own and runs it over consecutive blocks of one
 * signal. The two-tap method is also held against a plain model that is stepped frame by frame
 * with the same input, and SampleQueue is tested by itself with hand-traced values.
 */
#include "vantor/oke-pitch/pitch_shifter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "audio_fixtures.hpp"
#include "pitch_measure.hpp"
#include "vantor/base/realtime.hpp"
#include "vantor/oke-pitch/sample_queue.hpp"

namespace vantor::oke_pitch {
namespace {

// The shifter is never given a rate; this only turns Hz and seconds into samples for the signals
// and measurements.
constexpr double kRate = 48000;
constexpr std::size_t kBlock = 256;  // frames

struct Rig {
    PitchSetting setting;
    PitchShifter shifter;

    Rig(float semitones, PitchMethod method) : setting{semitones, method}, shifter(method) {}

    /// Runs `signal` (one value per frame, both channels alike) block by block; returns the left
    /// channel of the result.
    std::vector<float> run(const std::vector<float>& signal) {
        // A last partial block is not processed and stays zero here: 3 s are 144000 samples, 562
        // whole blocks cover 143872, and the final 128 remain 0.
        std::vector<float> out(signal.size());
        std::vector<float> block(2 * kBlock);
        // Declared after both vectors, so their allocation comes before the scope and the freeing
        // of `block` after it; the pitch test expects no allocation or free to be counted.
        realtime::AudioThreadScope audio;
        for (std::size_t first = 0; first + kBlock <= signal.size(); first += kBlock) {
            for (std::size_t f = 0; f < kBlock; ++f) block[2 * f] = block[2 * f + 1] = signal[first + f];
            shifter.process({block.data(), block.size() / 2}, setting);
            for (std::size_t f = 0; f < kBlock; ++f) out[first + f] = block[2 * f];
        }
        return out;
    }
};

std::vector<float> sine(double hz, double seconds, double gain = 0.5) {
    std::vector<float> x(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = static_cast<float>(gain * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / kRate));
    return x;
}

double measured_hz(const std::vector<float>& x, std::size_t from) {
    return vantor::testing::median_pitch_hz(x, from, x.size(), kRate);
}

// Signed distance with 100 cents to the semitone: 333 Hz measured against 330 gives about 15.7.
double cents(double measured, double expected) {
    return 1200 * std::log2(measured / expected);
}

TEST(PitchShifter, EveryShiftOfAnOctaveEitherWayGivesItsPitch) {
    const auto input = sine(330, 3);
    for (auto method : {PitchMethod::wsola, PitchMethod::two_tap}) {
        for (int semitones = -12; semitones <= 12; ++semitones) {
            Rig rig(static_cast<float>(semitones), method);
            auto out = rig.run(input);
            double expected = 330 * std::exp2(semitones / 12.0);
            // The two taps' crossfade blends two phases of the tone, which bends the two-tap
            // method's pitch by up to about 11 cents at an octave; WSOLA splices in phase.
            double limit = method == PitchMethod::wsola ? 3 : 12;
            // Measuring from sample 12000, 0.25 s in, leaves out the zeros WSOLA puts out while
            // its queue fills.
            EXPECT_NEAR(cents(measured_hz(out, 12000), expected), 0, limit)
                << "method " << static_cast<int>(method) << ", " << semitones << " semitones";
            EXPECT_EQ(realtime::audio_allocations(), 0u);
            EXPECT_EQ(realtime::audio_frees(), 0u);
        }
    }
}

/// A tone that sounds for 0.25 s of every 0.5 s: the gaps between its onsets are the tempo.
std::vector<double> onsets(const std::vector<float>& x, std::size_t from) {
    std::vector<double> found;
    double envelope = 0;
    bool on = false;
    for (std::size_t i = from; i < x.size(); ++i) {
        // A one-pole follower of the rectified signal with a time constant of 500 samples, about
        // 10 ms. A sine of gain 0.5 settles near 0.32, so it crosses 0.15 roughly 7 ms after its
        // start.
        envelope += 0.002 * (std::fabs(x[i]) - envelope);
        // `on` must be tested before the next line sets it, or no onset would be recorded. The
        // envelope has to sink below 0.03 before another counts, so ripple around 0.15 does not
        // report one tone twice.
        if (!on && envelope > 0.15) found.push_back(static_cast<double>(i) / kRate);
        if (envelope > 0.15) on = true;
        if (envelope < 0.03) on = false;
    }
    return found;
}

TEST(PitchShifter, WsolaKeepsTheTempoAndAConstantDelay) {
    auto input = sine(440, 8);
    for (std::size_t i = 0; i < input.size(); ++i)
        if (i % 24000 >= 12000) input[i] = 0;
    for (float semitones : {-12.0f, -7.0f, 5.0f, 12.0f}) {
        auto out = Rig(semitones, PitchMethod::wsola).run(input);
        auto at = onsets(out, 0);
        // 8 s of input hold 16 tones. Asserting the count first keeps the gap loop from passing on
        // an empty list and `front()` from reading one.
        ASSERT_GE(at.size(), 14u) << semitones;
        for (std::size_t k = 1; k < at.size(); ++k) EXPECT_NEAR(at[k] - at[k - 1], 0.5, 0.02) << semitones;
        // The first tone starts at sample 0, so its onset time is the delay itself plus the
        // follower's few milliseconds of rise.
        EXPECT_LT(at.front(), 0.1) << "delay at " << semitones;
    }
}

TEST(PitchShifter, AnOctaveDownDoesNotFallBehindTheBus) {
    Rig rig(-12, PitchMethod::wsola);
    rig.run(sine(220, 60));
    // At ratio 0.5 a stretch has to use up 2 kHop input samples for each kHop it makes. If it used
    // fewer, the backlog would grow with the 60 s fed in and pass this bound.
    EXPECT_LT(rig.shifter.wsola().queued_input(), 2 * WsolaChannel::kNeeded);
}

TEST(PitchShifter, NoShiftPassesTheBlockBitForBitAndLeavesAnOddLastSample) {
    for (auto method : {PitchMethod::wsola, PitchMethod::two_tap}) {
        PitchShifter shifter(method);
        // 513 floats: `size() / 2` rounds down to 256 frames, so the last float lies just outside
        // the view handed to the shifter.
        std::vector<float> block(2 * kBlock + 1);
        for (std::size_t i = 0; i < block.size(); ++i) block[i] = std::sin(0.37f * static_cast<float>(i));
        auto before = block;
        shifter.process({block.data(), block.size() / 2}, {0.0009f, method});
        EXPECT_EQ(block, before);
        // Seven semitones is a real shift that overwrites the block, so a write beyond its 256
        // frames would show in the last float.
        shifter.process({block.data(), block.size() / 2}, {7, method});
        EXPECT_EQ(block.back(), before.back());
    }
}

TEST(PitchShifter, TwoTapSwitchedOnMidStreamPlaysTheRingWithoutSilence) {
    auto input = sine(440, 1);
    Rig rig(0, PitchMethod::two_tap);
    std::vector<float> block(2 * kBlock);
    // Eight blocks are 2048 frames, which fill the two-tap ring once while the shift is off.
    for (std::size_t first = 0; first < 8 * kBlock; first += kBlock) {
        for (std::size_t f = 0; f < kBlock; ++f) block[2 * f] = block[2 * f + 1] = input[first + f];
        rig.shifter.process({block.data(), block.size() / 2}, rig.setting);
    }
    // Only the shift changes, not the method, so `process` does not reset and the ring keeps its
    // contents.
    rig.setting.semitones = 3;
    for (std::size_t f = 0; f < kBlock; ++f) block[2 * f] = block[2 * f + 1] = input[8 * kBlock + f];
    rig.shifter.process({block.data(), block.size() / 2}, rig.setting);
    float peak = 0;
    for (float x : block) peak = std::max(peak, std::fabs(x));
    // The last `pass` left tap a half a ring from the write index, at nearly full weight. At 3
    // semitones it gains only about 48 samples on that index within the block, so the tone's peak
    // of 0.5 should come through almost whole.
    EXPECT_GT(peak, 0.4f);
}

/// The two-tap delay line as it is defined, with the maths library's sine and remainder.
struct DefinedTwoTap {
    static constexpr std::size_t kRing = 2048;
    std::vector<float> ring = std::vector<float>(kRing, 0.0f);
    std::size_t write = 0;
    float a = 0, b = 1024;

    static float wrap(float p) {
        p = std::fmod(p, 2048.0f);
        return p < 0 ? p + 2048.0f : p;
    }
    float shift(float x, float ratio) {
        ring[write] = x;
        // Advanced before the distances are taken, so a tap on the write index gets weight 0
        // exactly where the newest and oldest samples meet and a jump would be heard.
        write = (write + 1) % kRing;
        float out = 0;
        for (float* tap : {&a, &b}) {
            const float p = *tap;
            const float d = wrap(static_cast<float>(write) - p);
            // Distance folded to 0..1024. Taps half a ring apart get weights that add up to 1: d =
            // 256 gives sin²(π/8) ≈ 0.146, while the other tap's 1280 folds to 768 and gives
            // 0.854.
            const float u = d <= 1024 ? d : 2048 - d;
            const float s = std::sin(u / 1024 * 1.5707964f);
            const auto i = static_cast<std::size_t>(p);
            const float t = p - std::floor(p);
            const float ym1 = ring[(i + kRing - 1) % kRing], y0 = ring[i % kRing], y1 = ring[(i + 1) % kRing],
                        y2 = ring[(i + 2) % kRing];
            // Catmull-Rom coefficients: the curve passes through y0 at t = 0 and y1 at t = 1.
            const float c1 = 0.5f * (y1 - ym1);
            const float c2 = ym1 - 2.5f * y0 + 2.0f * y1 - 0.5f * y2;
            const float c3 = 1.5f * (y0 - y1) + 0.5f * (y2 - ym1);
            out += s * s * (((c3 * t + c2) * t + c1) * t + y0);
            *tap = wrap(p + ratio);
        }
        return out;
    }
    void pass(float x) {
        ring[write] = x;
        write = (write + 1) % kRing;
        a = static_cast<float>((write + 1024) % kRing);
        b = static_cast<float>(write);
    }
};

// Switched on after a stretch unshifted, for long enough that the taps go round the ring many
// times: every sample within float rounding of the definition's.
TEST(PitchShifter, TwoTapGivesTheSamplesOfItsDefinitionAtEveryShift) {
    const std::vector<float> music = vantor::testing::music_like(static_cast<std::size_t>(2 * kRate), kRate);
    for (float semitones : {-24.0f, -12.0f, -5.0f, -0.3f, 0.3f, 3.0f, 7.0f, 12.0f, 24.0f}) {
        PitchShifter shifter(PitchMethod::two_tap);
        DefinedTwoTap defined;
        // The same expression as in `PitchShifter::process`; a ratio differing in its last bits
        // would let the two sets of taps drift apart over the run.
        const float ratio = std::exp2(semitones / 12.0f);
        std::vector<float> block(2 * kBlock);
        float largest = 0;
        for (std::size_t first = 0, n = 0; first + kBlock <= music.size(); first += kBlock, ++n) {
            // 20 blocks are 5120 frames, two and a half times round the ring, before the shift
            // starts.
            const bool on = n >= 20;
            for (std::size_t f = 0; f < kBlock; ++f) block[2 * f] = block[2 * f + 1] = music[first + f];
            shifter.process({block.data(), kBlock}, {on ? semitones : 0.0f, PitchMethod::two_tap});
            for (std::size_t f = 0; f < kBlock; ++f) {
                const float x = music[first + f];
                float expected = x;
                if (on) {
                    expected = defined.shift(x, ratio);
                } else {
                    defined.pass(x);
                }
                largest = std::max(largest, std::fabs(block[2 * f] - expected));
                ASSERT_EQ(block[2 * f], block[2 * f + 1]);
            }
        }
        // Not equality, because the shifter's polynomial sine can differ from `std::sin` in the
        // last bits.
        EXPECT_LE(largest, 1e-6f) << semitones << " semitones";
    }
}

// A short output between two stretches would end a block in zeros: a click in the music at
// every block size, wherever the stretches fall.
TEST(PitchShifter, WsolaNeverStepsFurtherThanTheMusicAtAnyShiftOrBlockSize) {
    const std::vector<float> music = vantor::testing::music_like(static_cast<std::size_t>(10 * kRate), kRate);
    // An octave up reads the stretched music at double speed and so can double its steps; the
    // factor 4 leaves room above that.
    const float limit = 4 * vantor::testing::largest_step(music);
    for (std::size_t frames : {std::size_t{64}, std::size_t{256}, std::size_t{1024}}) {
        for (int semitones = -12; semitones <= 12; ++semitones) {
            PitchShifter shifter;
            const PitchSetting setting{static_cast<float>(semitones), PitchMethod::wsola};
            std::vector<float> block(2 * frames);
            // `previous` lives outside the block loop, so the step from one block into the next is
            // measured too.
            float previous = 0, largest = 0;
            for (std::size_t first = 0; first + frames <= music.size(); first += frames) {
                for (std::size_t f = 0; f < frames; ++f) block[2 * f] = block[2 * f + 1] = music[first + f];
                shifter.process({block.data(), frames}, setting);
                for (std::size_t f = 0; f < frames; ++f) {
                    largest = std::max(largest, std::fabs(block[2 * f] - previous));
                    previous = block[2 * f];
                }
            }
            EXPECT_LE(largest, limit) << semitones << " semitones in blocks of " << frames;
        }
    }
}

// A strided push that runs into the end of the storage moves the queue to the front there, and
// drops the oldest samples as single pushes would; a pop longer than the queue fills the rest
// with zeros.
TEST(SampleQueue, StridedPushesAcrossTheStorageEndAndPopsPastTheEnd) {
    SampleQueue queue(8);  // storage for 16
    std::vector<float> stereo(2 * 12);
    for (std::size_t i = 0; i < stereo.size(); ++i) stereo[i] = static_cast<float>(i);
    queue.push(stereo.data(), 6, 2);  // 0 2 4 … 10
    // Leaves 8 and 10 queued.
    queue.drop_front(4);
    // 1 3 5 … 23: 19 reaches the end of the storage; before 21 the queue keeps its newest 7.
    queue.push(stereo.data() + 1, 12, 2);
    // The seven kept values, 7 to 19, plus 21 and 23.
    ASSERT_EQ(queue.size(), 9u);
    // The −1 filling shows whether the strided pop writes into the other channel's slots.
    std::vector<float> out(2 * 10, -1.0f);
    queue.pop(out.data(), 10, 2);
    const std::vector<float> lefts = {7, 9, 11, 13, 15, 17, 19, 21, 23, 0};
    for (std::size_t i = 0; i < lefts.size(); ++i) {
        EXPECT_EQ(out[2 * i], lefts[i]) << "frame " << i;
        EXPECT_EQ(out[2 * i + 1], -1.0f) << "frame " << i;
    }
    EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace vantor::oke_pitch
