// Every processor at every rate and block size the program meets, with its parameters at their
// extremes (all 26 reverb modes included): no NaN or infinity, no runaway, no allocation.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "vantor/base/realtime.hpp"
#include "vantor/enhancer/enhancer_processor.hpp"
#include "vantor/pitch_tune/pitch_tune_processor.hpp"
#include "vantor/quincegate/quincegate_processor.hpp"
#include "vantor/tessel_eq/tessel_eq_processor.hpp"
#include "vantor/vcomp/vcomp_processor.hpp"
#include "vantor/velour_verb/velour_verb_processor.hpp"

using namespace vantor;

namespace {

// Keeps the compiler from eliding the probe's allocation.
int* volatile escaped = nullptr;

constexpr float kLow = -std::numeric_limits<float>::infinity();
constexpr float kHigh = std::numeric_limits<float>::infinity();

struct Subject {
    std::string family, name;
    std::function<std::unique_ptr<effects::Processor>()> make;
};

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
                s.set_model(on ? 1 : 0), s.set_dry(end), s.set_wet(-end), s.set_compression(end),
                    s.set_output_gain_db(end);
            }));
        all.push_back(subject<pitch_tune::PitchTuneShared, pitch_tune::PitchTuneProcessor>(
            "PitchTune", "PitchTune" + side, [=](auto& s) {
                s.set_scale_mask(on ? 0x0AD5 : 0x0001), s.set_retune_ms(end), s.set_humanize(end), s.set_mix(end);
                s.set_engine(on ? 1 : 0);
            }));
        for (std::uint32_t mode = 0; mode < velour_verb::kModeCount; ++mode) {
            const std::string label = "VelourVerb " + std::string(velour_verb::velour_verb_mode_name(mode)) + side;
            const char* family = mode < 9    ? "VelourVerbHallsAndPlates"
                                 : mode < 17 ? "VelourVerbRoomsAndChambers"
                                             : "VelourVerbSpaces";
            all.push_back(
                subject<velour_verb::VelourVerbShared, velour_verb::VelourVerbProcessor>(family, label, [=](auto& s) {
                    s.set_mode(mode), s.set_color(on ? 2 : 1), s.set_pre_delay_ms(end), s.set_size(end),
                        s.set_decay(end);
                    s.set_bass_freq(end), s.set_bass_mult(-end), s.set_bass_mult(end), s.set_high_freq(end);
                    s.set_high_mult(end), s.set_mod_depth(end), s.set_mod_rate(end), s.set_diffusion(end);
                    s.set_attack(end), s.set_mix(on ? 1.0f : 0.5f);
                }));
        }
    }
    return all;
}

/// Full-scale material for the first half (noise, a sine, impulses, DC steps), silence after.
std::vector<float> test_signal(std::size_t frames, std::uint32_t rate) {
    std::vector<float> x(2 * frames, 0.0f);
    std::uint32_t seed = 1;
    for (std::size_t n = 0; n < frames / 2; ++n) {
        seed = seed * 1664525u + 1013904223u;
        const float noise = static_cast<float>(seed >> 8) / 8388608.0f - 1.0f;
        const float t = static_cast<float>(n) / static_cast<float>(rate);
        float v = 0;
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
        x[2 * n + 1] = (n % 3 == 0) ? -v : v;
    }
    return x;
}

struct Outcome {
    bool finite = true;
    float largest = 0, largest_while_sounding = 0, largest_at_end = 0;
};

Outcome run(effects::Processor& processor, std::vector<float> signal, std::size_t block) {
    Outcome outcome;
    const std::size_t frames = signal.size() / 2;
    for (std::size_t start = 0; start < frames; start += block) {
        const std::size_t n = std::min(block, frames - start);
        {
            realtime::AudioThreadScope audio_thread;
            processor.process(signal.data() + 2 * start, n);
        }
        for (std::size_t i = 2 * start; i < 2 * (start + n); ++i) {
            outcome.finite = outcome.finite && std::isfinite(signal[i]);
            outcome.largest = std::max(outcome.largest, std::fabs(signal[i]));
            if (i < signal.size() / 2) outcome.largest_while_sounding = outcome.largest;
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
    std::erase_if(all, [](const Subject& s) { return s.family != GetParam(); });
    ASSERT_FALSE(all.empty());
    realtime::reset_audio_allocations();
    {
        realtime::AudioThreadScope audio_thread;
        auto probe = std::make_unique<int>(0);
        escaped = probe.get();
    }
    ASSERT_EQ(realtime::audio_allocations(), 1u) << "the allocation probe must be linked";
    realtime::reset_audio_allocations();
    for (const auto& s : all) {
        for (std::uint32_t rate : rates) {
            const auto signal = test_signal(rate / 3, rate);  // a third of a second
            for (std::size_t block : blocks) {
                auto processor = s.make();
                processor->prepare(rate, block);
                const Outcome outcome = run(*processor, signal, block);
                SCOPED_TRACE(testing::Message() << s.name << " at " << rate << " Hz in blocks of " << block);
                ASSERT_TRUE(outcome.finite);
                // The equaliser may stack six +18 dB bands; nothing else gains more than 50 dB.
                EXPECT_LT(outcome.largest, s.name.starts_with("TesselEq") ? 1e6f : 400.0f);
                // Runaway: once the input has been silent a while, nothing may be louder than the
                // sound was, or than full scale (a reverb with a long pre-delay is silent at first).
                EXPECT_LE(outcome.largest_at_end, std::max(outcome.largest_while_sounding, 1.0f));
                processor->reset();
                processor->process(nullptr, 0);
            }
        }
    }
    EXPECT_EQ(realtime::audio_allocations(), 0u);
}

INSTANTIATE_TEST_SUITE_P(AllEffects, EffectSweepTest,
                         ::testing::Values("VComp", "TesselEq", "QuinceGate", "Enhancer", "PitchTune",
                                           "VelourVerbHallsAndPlates", "VelourVerbRoomsAndChambers",
                                           "VelourVerbSpaces"),
                         [](const ::testing::TestParamInfo<const char*>& family) { return std::string(family.param); });
