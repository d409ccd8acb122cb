// Every processor at every rate and block size the program meets, with its parameters at their
// extremes (all 26 reverb modes included): no NaN or infinity, no runaway, no allocation. And every
// stage with state, as the chain and the mix run it, through a burst of broken samples.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "vantor/base/dsp/sound_samples.hpp"
#include "vantor/base/realtime.hpp"
#include "vantor/enhancer/enhancer_processor.hpp"
#include "vantor/oke-normalizer/oke_normalizer.hpp"
#include "vantor/oke-pitch/pitch_shifter.hpp"
#include "vantor/pitch-tune/pitch_tune_processor.hpp"
#include "vantor/quincegate/quincegate_processor.hpp"
#include "vantor/tessel-eq/tessel_eq_processor.hpp"
#include "vantor/vcomp/vcomp_processor.hpp"
#include "vantor/velour-verb/velour_verb_processor.hpp"
#include "vantor/vocal-leveler/vocal_leveler.hpp"

using namespace vantor;

namespace {

// Keeps the compiler from eliding the probe's allocation.
int* volatile escaped = nullptr;

// Passed to the setters as they are, which clamp them to the ends of each range, so the sweep need
// not know those ranges. The burst test also feeds both values in as broken samples.
constexpr float kLow = -std::numeric_limits<float>::infinity();
constexpr float kHigh = std::numeric_limits<float>::infinity();

// One processor configuration. The family is matched against the test parameter, the name only
// labels failures, and make builds a fresh instance on each call.
struct Subject {
    std::string family, name;
    std::function<std::unique_ptr<effects::Processor>()> make;
};

// Pairs a settings function with the record and processor types it belongs to. The closure keeps
// its own copy of the settings and applies them to a new record before the processor is built, so
// no two instances share parameters or state. Calling make allocates and therefore belongs outside
// an audio-thread scope.
template <class Shared, class Processor>
Subject subject(std::string family, std::string name, std::function<void(Shared&)> settings) {
    return {std::move(family), std::move(name), [settings] {
                auto shared = std::make_shared<Shared>();
                settings(*shared);
                return std::make_unique<Processor>(shared);
            }};
}

/// Every setting pushed to one end of its range (the setters clamp infinities).
std::vector<Subject> subjects() {
    std::vector<Subject> all;
    for (float end : {kLow, kHigh}) {
        // Flags, modes and masks have no infinite end, so they are chosen from this: true on the
        // high side, false on the low.
        const bool on = end > 0;
        const std::string side = on ? " high" : " low";
        all.push_back(subject<vcomp::VCompShared, vcomp::VCompProcessor>("VComp", "VComp" + side, [=](auto& s) {
            s.set_threshold_db(end), s.set_ratio(end), s.set_attack_ms(end), s.set_release_ms(end);
            s.set_output_gain_db(end);
            s.release_manual.store(on), s.char_punchy.store(on), s.char_warm.store(on);
        }));
        all.push_back(subject<tessel_eq::TesselEqShared, tessel_eq::TesselEqProcessor>(
            "TesselEq", "TesselEq" + side, [=](auto& s) {
                for (std::uint32_t i = 0; i < tessel_eq::kBandCount; ++i) {
                    s.bands[i].set_freq(end), s.bands[i].set_gain_db(end), s.bands[i].set_q(end);
                    // Spreads the filter types over the bands, in opposite order on the two sides:
                    // band 0 gets type 0 on the high side and 6 on the low, band 2 gets 2 and 4.
                    // Band 3 gets type 3 both times.
                    s.bands[i].filter_type.store(on ? i : 6 - i);
                }
                s.set_output_gain_db(end);
                s.auto_gain.store(on);
            }));
        all.push_back(subject<quincegate::QuinceGateShared, quincegate::QuinceGateProcessor>(
            "QuinceGate", "QuinceGate" + side, [=](auto& s) {
                s.set_master_threshold_db(end), s.set_reduction_db(end), s.set_attack_ms(end), s.set_release_ms(end);
                s.set_sensitivity(end), s.set_noise_mode(on), s.set_optimize_mode(on);
                s.start_learning();
            }));
        all.push_back(
            subject<enhancer::EnhancerShared, enhancer::EnhancerProcessor>("Enhancer", "Enhancer" + side, [=](auto& s) {
                // The wet level goes to the end opposite the dry one, so the two sides cover dry
                // without wet and wet without dry rather than both at once.
                s.set_model(on ? 1 : 0), s.set_dry(end), s.set_wet(-end), s.set_compression(end),
                    s.set_output_gain_db(end);
            }));
        all.push_back(subject<pitch_tune::PitchTuneShared, pitch_tune::PitchTuneProcessor>(
            "PitchTune", "PitchTune" + side, [=](auto& s) {
                // The mask is given as concrete bits: seven set on the high side, a single one on
                // the low.
                s.set_scale_mask(on ? 0x0AD5 : 0x0001), s.set_retune_ms(end), s.set_humanize(end), s.set_mix(end);
                s.set_engine(on ? 1 : 0);
            }));
        for (std::uint32_t mode = 0; mode < velour_verb::kModeCount; ++mode) {
            const std::string label = "VelourVerb " + std::string(velour_verb::velour_verb_mode_name(mode)) + side;
            // Splits the modes by index into 0 to 8, 9 to 16 and the rest, so the reverb runs as
            // three separate test instances. These strings must match the names in the
            // instantiation below; a subject whose family is not listed there would be dropped
            // without a failure.
            const char* family = mode < 9    ? "VelourVerbHallsAndPlates"
                                 : mode < 17 ? "VelourVerbRoomsAndChambers"
                                             : "VelourVerbSpaces";
            all.push_back(
                subject<velour_verb::VelourVerbShared, velour_verb::VelourVerbProcessor>(family, label, [=](auto& s) {
                    s.set_mode(mode), s.set_color(on ? 2 : 1), s.set_pre_delay_ms(end), s.set_size(end),
                        s.set_decay(end);
                    s.set_bass_freq(end), s.set_bass_mult(-end), s.set_bass_mult(end), s.set_high_freq(end);
                    s.set_high_mult(end), s.set_mod_depth(end), s.set_mod_rate(end), s.set_diffusion(end);
                    // The low side stops at a half mix instead of the bottom of the range, so the
                    // reverberated signal still reaches the output being checked.
                    s.set_attack(end), s.set_mix(on ? 1.0f : 0.5f);
                }));
        }
    }
    return all;
}

/// Full-scale material for the first half (noise, a sine, impulses, DC steps), silence after.
std::vector<float> test_signal(std::size_t frames, std::uint32_t rate) {
    // Interleaved stereo, two samples per frame. The loop below writes only the first half of the
    // frames, so the silence is what this zero fill leaves.
    std::vector<float> x(2 * frames, 0.0f);
    std::uint32_t seed = 1;
    for (std::size_t n = 0; n < frames / 2; ++n) {
        // A linear congruential generator with a fixed seed; unsigned overflow wraps by
        // definition, so the noise is identical in each run and a failure can be reproduced.
        seed = seed * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly and lie in 0 to 16777215, which maps to −1 up to
        // just below 1.
        const float noise = static_cast<float>(seed >> 8) / 8388608.0f - 1.0f;
        const float t = static_cast<float>(n) / static_cast<float>(rate);
        float v = 0;
        // n stays below frames / 2, so this runs from 0 to 3 and gives each kind of material an
        // eighth of the signal. At 48 kHz there are 16000 frames: noise for frames 0 to 1999, the
        // sine up to 3999, impulses up to 5999, steps up to 7999.
        switch ((n * 8 / frames) % 4) {
            case 0:
                v = noise;
                break;
            case 1:
                v = std::sin(2 * static_cast<float>(M_PI) * 220 * t);
                break;
            case 2:
                v = n % 997 == 0 ? 1.0f : 0.0f;
                break;
            default:
                v = (n / 512) % 2 ? 1.0f : -1.0f;
                break;
        }
        x[2 * n] = v;
        // Flipping the right channel on one frame in three makes the channels differ, so a stage
        // sees both in-phase and opposed stereo.
        x[2 * n + 1] = (n % 3 == 0) ? -v : v;
    }
    return x;
}

// What one run measured. The peaks are absolute sample values taken over both channels.
struct Outcome {
    bool finite = true;
    float largest = 0, largest_while_sounding = 0, largest_at_end = 0;
};

// Processes the signal in place, block by block, and measures the output. The signal is taken by
// value, so the caller can reuse its own copy for the next block size.
Outcome run(effects::Processor& processor, std::vector<float> signal, std::size_t block) {
    Outcome outcome;
    const std::size_t frames = signal.size() / 2;
    for (std::size_t start = 0; start < frames; start += block) {
        // The last block may be short: 16000 frames in blocks of 4096 end with one of 3712.
        // Processors thus also meet a size below the one they were prepared for.
        const std::size_t n = std::min(block, frames - start);
        {
            // The scope covers the process call alone, so allocations made by the test's own
            // bookkeeping are not counted.
            realtime::AudioThreadScope audio_thread;
            processor.process({signal.data() + 2 * start, n});
        }
        for (std::size_t i = 2 * start; i < 2 * (start + n); ++i) {
            outcome.finite = outcome.finite && std::isfinite(signal[i]);
            // std::max keeps its first argument when the second is NaN, so a NaN leaves the peaks
            // untouched and shows up only in the finite flag.
            outcome.largest = std::max(outcome.largest, std::fabs(signal[i]));
            if (i < signal.size() / 2) outcome.largest_while_sounding = outcome.largest;
            // The last tenth of the signal. It begins about 0.13 s after the input fell silent, at
            // each of the three rates.
            if (i >= signal.size() * 9 / 10)
                outcome.largest_at_end = std::max(outcome.largest_at_end, std::fabs(signal[i]));
        }
    }
    return outcome;
}

}  // namespace

class EffectSweepTest : public ::testing::TestWithParam<const char*> {};

TEST_P(EffectSweepTest, StaysFiniteBoundedAndAllocationFree) {
    const std::uint32_t rates[] = {44100, 48000, 96000};
    const std::size_t blocks[] = {1, 31, 64, 256, 480, 512, 4096};
    auto all = subjects();
    // The family is a std::string, so this compares text, not pointers.
    std::erase_if(all, [](const Subject& s) { return s.family != GetParam(); });
    ASSERT_FALSE(all.empty());
    realtime::reset_audio_allocations();
    {
        // Allocates and frees one int on purpose inside the scope. The probe is declared after the
        // scope object and so destroyed before it, which is why its free is counted too.
        realtime::AudioThreadScope audio_thread;
        auto probe = std::make_unique<int>(0);
        escaped = probe.get();
    }
    // A counter that never moved would let the zero checks at the end pass without proving
    // anything, so the test stops here if the probe went unseen.
    ASSERT_EQ(realtime::audio_allocations(), 1u) << "the allocation probe must be linked";
    ASSERT_EQ(realtime::audio_frees(), 1u) << "and it must count frees";
    realtime::reset_audio_allocations();
    for (const auto& s : all) {
        for (std::uint32_t rate : rates) {
            const auto signal = test_signal(rate / 3, rate);  // a third of a second
            for (std::size_t block : blocks) {
                // Each pair of rate and block size gets a new processor, so no state leaks from
                // one case to the next. Building and preparing happen outside the audio scope and
                // may allocate.
                auto processor = s.make();
                processor->prepare(rate, block);
                const Outcome outcome = run(*processor, signal, block);
                SCOPED_TRACE(testing::Message() << s.name << " at " << rate << " Hz in blocks of " << block);
                // Fatal, unlike the checks below it: the peaks skip NaN and mean little once the
                // output is broken.
                ASSERT_TRUE(outcome.finite);
                // The equaliser may stack six +18 dB bands; nothing else gains more than 50 dB.
                EXPECT_LT(outcome.largest, s.name.starts_with("TesselEq") ? 1e6f : 400.0f);
                // Runaway: once the input has been silent a while, nothing may be louder than the
                // sound was, or than full scale (a reverb with a long pre-delay is silent at first).
                EXPECT_LE(outcome.largest_at_end, std::max(outcome.largest_while_sounding, 1.0f));
                // An empty block straight after a reset must be accepted too. Nothing is measured
                // here; the call only has to return.
                processor->reset();
                processor->process({});
            }
        }
    }
    // The counts are summed over all the cases above, so a failure here does not tell which
    // subject allocated.
    EXPECT_EQ(realtime::audio_allocations(), 0u);
    EXPECT_EQ(realtime::audio_frees(), 0u);
}

// The family doubles as the suffix of the test name, where GoogleTest allows no spaces. That is
// why it is kept apart from the readable subject name.
INSTANTIATE_TEST_SUITE_P(AllEffects, EffectSweepTest,
                         ::testing::Values("VComp", "TesselEq", "QuinceGate", "Enhancer", "PitchTune",
                                           "VelourVerbHallsAndPlates", "VelourVerbRoomsAndChambers",
                                           "VelourVerbSpaces"),
                         [](const ::testing::TestParamInfo<const char*>& family) { return std::string(family.param); });

namespace {

/// One block of a stage with state as the chain and the mix run it: with broken samples kept out
/// of it and its state cleared after a block it broke.
using Stage = std::function<void(float* block, std::size_t samples)>;

// A named stage whose make returns a new, independent instance, so the reference run and each
// burst run start from the same initial state.
struct Burst {
    std::string name;
    std::function<Stage()> make;
};

// The lambda shares ownership of the processor and so keeps it alive as long as the stage. A
// unique_ptr would not do, since std::function needs a copyable target. Stages count samples while
// processors take frames, hence n / 2.
template <class Processor>
Stage stage_of(std::shared_ptr<Processor> p) {
    return [p](float* x, std::size_t n) {
        dsp::process_soundly(x, n, [&] { p->process({x, n / 2}); }, [&] { p->reset(); });
    };
}

template <class Shared, class Processor>
Burst effect(std::string name, std::function<void(Shared&)> settings = {}) {
    return {std::move(name), [settings] {
                // Without a settings function the record keeps its defaults; calling an empty
                // std::function would throw, so it is tested first.
                auto shared = std::make_shared<Shared>();
                if (settings) settings(*shared);
                auto processor = std::make_shared<Processor>(shared);
                // Must agree with kRate and kBlock in the burst test.
                processor->prepare(48000, 256);
                return stage_of(processor);
            }};
}

std::vector<Burst> burst_subjects() {
    std::vector<Burst> all{
        effect<vcomp::VCompShared, vcomp::VCompProcessor>("VComp"),
        effect<tessel_eq::TesselEqShared, tessel_eq::TesselEqProcessor>(
            "TesselEq", [](auto& s) { s.bands[2].set_gain_db(12), s.bands[5].set_gain_db(-12); }),
        effect<quincegate::QuinceGateShared, quincegate::QuinceGateProcessor>("QuinceGate"),
        effect<enhancer::EnhancerShared, enhancer::EnhancerProcessor>("Enhancer"),
        effect<pitch_tune::PitchTuneShared, pitch_tune::PitchTuneProcessor>("PitchTune"),
        {"OkeNormalizer",
         [] {
             auto shared = std::make_shared<oke_normalizer::OkeNormalizerShared>();
             // Bypass is switched off explicitly, so that the stage itself is tested and not a
             // pass-through.
             shared->set_bypass(false);
             auto p = std::make_shared<oke_normalizer::OkeNormalizer>(shared, 48000);
             return Stage([p](float* x, std::size_t n) {
                 dsp::process_soundly(x, n, [&] { p->process({x, n / 2}); }, [&] { p->reset(); });
             });
         }},
        {"VocalLeveler",
         [] {
             auto shared = std::make_shared<vocal_leveler::VocalLevelerShared>();
             shared->bypass.store(false);
             auto p = std::make_shared<vocal_leveler::VocalLeveler>(shared, 48000);
             return Stage([p](float* x, std::size_t n) {
                 // This process call takes a second argument, so stage_of does not fit and the
                 // stage is written out.
                 dsp::process_soundly(x, n, [&] { p->process({x, n / 2}, -20); }, [&] { p->reset(); });
             });
         }},
    };
    for (std::uint32_t mode = 0; mode < velour_verb::kModeCount; ++mode) {
        all.push_back(effect<velour_verb::VelourVerbShared, velour_verb::VelourVerbProcessor>(
            "VelourVerb " + std::string(velour_verb::velour_verb_mode_name(mode)),
            [mode](auto& s) { s.set_mode(mode); }));
    }
    for (auto method : {oke_pitch::PitchMethod::two_tap, oke_pitch::PitchMethod::wsola}) {
        all.push_back(
            {method == oke_pitch::PitchMethod::wsola ? "PitchShifter wsola" : "PitchShifter two_tap", [method] {
                 // The method is given at construction and again with each block, so the shifter
                 // stays on the one under test throughout.
                 auto p = std::make_shared<oke_pitch::PitchShifter>(method);
                 return Stage([p, method](float* x, std::size_t n) {
                     dsp::process_soundly(x, n, [&] { p->process({x, n / 2}, {3.0f, method}); }, [&] { p->reset(); });
                 });
             }});
    }
    return all;
}

}  // namespace

// A burst of broken samples in the middle of a tone: each stage stays finite and, from the block
// after the burst on, sounds exactly as if the burst had been silence, so it is back at its level
// at once (a NaN used to stick in an envelope, a filter or a delay line for good).
TEST(BrokenSampleSweep, EveryStageRecoversFromABurstOfBrokenSamplesWithinABlock) {
    // The burst starts at frame 24100, which is 36 frames into block 94 (24064 to 24319), and
    // lasts 32 frames. It therefore lies wholly inside one block, which the comparison below
    // relies on.
    constexpr std::size_t kRate = 48000, kBlock = 256, kFrames = kRate, kBurstAt = kRate / 2 + 100;
    // 1e30 is finite and passes an isfinite check, yet its square overflows a float to infinity,
    // so it can break any stage that measures power.
    const std::pair<const char*, float> bursts[] = {
        {"NaN", std::numeric_limits<float>::quiet_NaN()}, {"+inf", kHigh}, {"-inf", kLow}, {"1e30", 1e30f}};
    std::vector<float> tone(2 * kFrames);
    for (std::size_t k = 0; k < kFrames; ++k) {
        tone[2 * k] = tone[2 * k + 1] =
            0.25f * static_cast<float>(std::sin(2 * M_PI * 220 * static_cast<double>(k) / kRate));
    }
    // Runs a whole signal through one stage and returns the output. The scope spans all the
    // blocks, so whatever process_soundly does around a broken block is held to the no-allocation
    // rule as well. The input copy and the stage are made by the caller, outside it.
    auto run_stage = [&](const Stage& stage, std::vector<float> x) {
        realtime::AudioThreadScope audio_thread;
        for (std::size_t start = 0; start < kFrames; start += kBlock) {
            stage(x.data() + 2 * start, 2 * std::min(kBlock, kFrames - start));
        }
        return x;
    };
    auto with_burst = [&](float value) {
        std::vector<float> x = tone;
        // A step of 3 over interleaved samples alternates between left and right, so frames with
        // just one broken channel occur.
        for (std::size_t i = 2 * kBurstAt; i < 2 * (kBurstAt + 32); i += 3) x[i] = value;
        return x;
    };
    // The reference has zeros at exactly the positions where the other inputs hold broken values.
    const std::vector<float> silenced = with_burst(0.0f);
    realtime::reset_audio_allocations();
    for (const Burst& subject : burst_subjects()) {
        const std::vector<float> expected = run_stage(subject.make(), silenced);
        for (const auto& [label, value] : bursts) {
            SCOPED_TRACE(testing::Message() << subject.name << " after a burst of " << label);
            const std::vector<float> burst = with_burst(value);
            const std::vector<float> out = run_stage(subject.make(), burst);
            EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float x) { return std::isfinite(x); }));
            // First sample of the block after the burst: (24100 / 256 + 1) · 256 is frame 24320,
            // sample 48640.
            const std::size_t next_block = 2 * (kBurstAt / kBlock + 1) * kBlock;
            // Exact equality, with no tolerance: any trace of the burst left in the state would
            // show as a difference.
            EXPECT_TRUE(std::equal(out.begin() + static_cast<std::ptrdiff_t>(next_block), out.end(),
                                   expected.begin() + static_cast<std::ptrdiff_t>(next_block)));
        }
        float tail = 0;
        // Looks at the last quarter of the reference. Silence would also be finite and equal to
        // itself, so without this a stage that went mute would pass; checking the reference is
        // enough because the outputs must match it there.
        for (std::size_t i = 2 * kFrames * 3 / 4; i < 2 * kFrames; ++i) tail = std::max(tail, std::fabs(expected[i]));
        EXPECT_GT(tail, 0.01f) << subject.name << " is heard after the burst";
    }
    EXPECT_EQ(realtime::audio_allocations(), 0u);
    EXPECT_EQ(realtime::audio_frees(), 0u);
}
