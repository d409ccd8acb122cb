// What each built-in effect does to sound, set through its commands and heard through the chain
// the pipeline runs it in: the equaliser's response, the compressor's gain reduction, the
// reverb's decay, the corrected pitch, the noise the gate removes and the enhancer's lift.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "dispatcher_fixture.hpp"
#include "pitch_measure.hpp"
#include "temporary_home.hpp"
#include "vantor/effects/testing/sine_response.hpp"

namespace vantor::app {
namespace {

constexpr std::uint32_t kRate = 48000;
constexpr std::size_t kFrames = 256;

using ChainOf = const audio_engine::SharedChain& (audio_engine::AudioPipeline::*)() const noexcept;

/// One of the pipeline's chains, switched on, as a processor for the measuring helpers.
class ChainUnderTest final : public effects::Processor {
public:
    ChainUnderTest(Guarded<AppAudioState>& audio, ChainOf chain) : audio_(audio), chain_(chain) {
        run([](vst3_host::EffectChain& c) { c.set_bypass(false); });
    }
    void prepare(std::uint32_t, std::size_t) override {}
    void reset() noexcept override {}
    void process(dsp::StereoBlock block) noexcept override {
        run([&](vst3_host::EffectChain& c) { c.process(block); });
    }

    /// Plays `input` (stereo) through the chain in blocks and returns what came out.
    std::vector<float> play(std::vector<float> input) {
        for (std::size_t at = 0; at + 2 * kFrames <= input.size(); at += 2 * kFrames) process({&input[at], kFrames});
        return input;
    }

private:
    template <class Fn>
    void run(Fn&& fn) {
        // A copy of the member: g++ 12's check of dynamic types (-fsanitize=vptr) miscompiles the
        // lambda's read of `chain_` through `this`, and the sanitised build crashes.
        const ChainOf chain = chain_;
        (void)audio_.with([&](AppAudioState& p) { return ((p.*chain)())->with(fn); });
    }
    Guarded<AppAudioState>& audio_;
    ChainOf chain_;
};

std::vector<float> sine(double hz, float amplitude, double seconds) {
    std::vector<float> out(2 * static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < out.size() / 2; ++i)
        out[2 * i] = out[2 * i + 1] = amplitude * static_cast<float>(std::sin(2 * M_PI * hz * double(i) / kRate));
    return out;
}

/// Low-passed hiss of about `rms` plus an optional sine, as a microphone in a quiet room gives.
std::vector<float> hiss(float rms, double seconds, std::uint32_t seed = 777) {
    std::vector<float> out(2 * static_cast<std::size_t>(seconds * kRate));
    float lowpass = 0;
    for (std::size_t i = 0; i < out.size() / 2; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float white = (static_cast<float>(seed >> 8) / 8388608.0f - 1.0f) * std::sqrt(3.0f);
        lowpass += 0.3f * (white - lowpass);
        out[2 * i] = out[2 * i + 1] = lowpass * rms * 2.38f;
    }
    return out;
}

/// Mean power in dB of the left channel of `x` between two times in seconds.
double power_db(const std::vector<float>& x, double from, double to) {
    double sum = 0;
    const auto a = static_cast<std::size_t>(from * kRate), b = static_cast<std::size_t>(to * kRate);
    for (std::size_t i = a; i < b; ++i) sum += double(x[2 * i]) * x[2 * i];
    return 10 * std::log10(sum / double(b - a) + 1e-30);
}

std::vector<float> left(const std::vector<float>& x) {
    std::vector<float> out(x.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = x[2 * i];
    return out;
}

class EffectSound : public testing::TemporaryHome {
protected:
    ChainUnderTest insert() { return {core.states.audio(), &audio_engine::AudioPipeline::insert_chain}; }
    double response_db(double hz, float amplitude = 0.1f) {
        auto chain = insert();
        return effects::testing::sine_response_db(chain, kRate, hz, amplitude, 0.6);
    }
    /// A number of the effect's state reply, found by its key.
    double state_number(const std::string& command, const std::string& key) {
        const std::string reply = core.call(command);
        const auto at = reply.find("\"" + key + "\":");
        return at == std::string::npos ? NAN : std::stod(reply.substr(at + key.size() + 3));
    }

    testing::DispatcherFixture core{commands::all_handlers()};
};

TEST_F(EffectSound, TheEqualiserBoostsOneBandAndStaysFlatElsewhereAndWhenBypassed) {
    ASSERT_EQ(core.call("tessel_eq_add_to_chain"), "ok null");
    EXPECT_NEAR(response_db(1000), 0.0, 0.1) << "all bands at 0 dB";
    ASSERT_EQ(core.call("tessel_eq_set_band", R"({"bandIndex":2,"gainDb":9,"q":2})"), "ok null");
    EXPECT_NEAR(response_db(1000), 9.0, 0.3);
    EXPECT_NEAR(response_db(150), 0.0, 0.5);
    EXPECT_NEAR(response_db(6000), 0.0, 0.5);
    ASSERT_EQ(core.call("tessel_eq_set_band", R"({"bandIndex":0,"freq":400,"filterType":"highPass24"})"), "ok null");
    EXPECT_LT(response_db(100), -40.0) << "two octaves below a 24 dB high-pass";
    ASSERT_EQ(core.call("tessel_eq_set_global", R"({"bypass":true})"), "ok null");
    EXPECT_NEAR(response_db(1000), 0.0, 0.01);
}

TEST_F(EffectSound, TheCompressorReducesALoudToneByItsRatioAndReportsIt) {
    ASSERT_EQ(core.call("vcomp_add_to_chain"), "ok null");
    // A tone whose power is 20 dB over the threshold (RMS 0.316) at 4:1 comes out 15 dB quieter.
    ASSERT_EQ(core.call("vcomp_set_params", R"({"thresholdDb":-30,"ratio":4,"attackMs":1,"releaseMs":50})"), "ok null");
    EXPECT_NEAR(response_db(440, 0.4472f), -15.0, 1.0);
    EXPECT_NEAR(state_number("vcomp_get_state", "gr_db"), 15.0, 1.0);
    ASSERT_EQ(core.call("vcomp_set_params", R"({"ratio":2})"), "ok null");
    EXPECT_NEAR(response_db(440, 0.4472f), -10.0, 1.0);
    // Well under the threshold it passes unchanged.
    EXPECT_NEAR(response_db(440, 0.002f), 0.0, 0.5);
    // Make-up gain never takes the output over the limiter's ceiling.
    ASSERT_EQ(core.call("vcomp_set_params", R"({"outputGainDb":50})"), "ok null");
    auto chain = insert();
    const auto out = chain.play(sine(440, 0.5f, 1.0));
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    EXPECT_LE(peak, 0.99f);
}

TEST_F(EffectSound, TheReverbsTailLastsAsLongAsItsDecayTime) {
    ASSERT_EQ(core.call("velour_verb_add_to_send"), "ok null");
    ChainUnderTest send{core.states.audio(), &audio_engine::AudioPipeline::send1_chain};
    auto decay_time = [&](double decay) {
        EXPECT_EQ(core.call("velour_verb_set_params", "{\"decay\":" + std::to_string(decay) + "}"), "ok null");
        std::vector<float> burst = hiss(0.3f, 0.05);
        burst.resize(2 * 8 * kRate, 0.0f);
        const auto out = send.play(burst);
        // From the level 0.2 s in to 30 dB below it, doubled: the time to fall by 60 dB.
        const double start = power_db(out, 0.2, 0.3);
        for (double t = 0.3; t < 7.9; t += 0.05)
            if (power_db(out, t, t + 0.1) < start - 30) return 2 * (t + 0.05 - 0.25);
        return 99.0;
    };
    const double short_tail = decay_time(1.0), long_tail = decay_time(4.0);
    // At least the decay time, and not much more: the diffusion's build-up adds a little.
    for (auto [tail, decay] : {std::pair{short_tail, 1.0}, std::pair{long_tail, 4.0}}) {
        EXPECT_GE(tail, decay) << decay;
        EXPECT_LE(tail, 1.6 * decay) << decay;
    }
    EXPECT_GT(long_tail, 2.5 * short_tail);
}

TEST_F(EffectSound, PitchCorrectionPullsASungNoteToTheNearestNoteOfTheScale) {
    ASSERT_EQ(core.call("pitch_tune_add_to_chain"), "ok null");
    // C major; MIDI 61.3 lies nearer D (62) than C (60).
    ASSERT_EQ(core.call("pitch_tune_set_params", R"({"key":0,"scale":1,"scaleMask":2741,"retuneMs":0,"mix":1})"),
              "ok null");
    auto chain = insert();
    const double sung = 440 * std::pow(2.0, (61.3 - 69) / 12);
    const auto out = left(chain.play(sine(sung, 0.3f, 2.0)));
    const double heard = vantor::testing::median_pitch_hz(out, kRate, 2 * kRate, kRate);
    EXPECT_NEAR(1200 * std::log2(heard / (440 * std::pow(2.0, (62 - 69) / 12.0))), 0.0, 10.0) << heard << " Hz";
    EXPECT_NEAR(state_number("pitch_tune_get_state", "target_midi"), 62.0, 0.01);

    ASSERT_EQ(core.call("pitch_tune_set_params", R"({"bypass":true})"), "ok null");
    const auto raw = left(chain.play(sine(sung, 0.3f, 1.0)));
    EXPECT_NEAR(vantor::testing::median_pitch_hz(raw, kRate / 2, kRate, kRate), sung, 0.5);
}

TEST_F(EffectSound, TheGateRemovesSteadyHissAndLetsTheVoiceThrough) {
    ASSERT_EQ(core.call("quince_gate_add_to_chain"), "ok null");
    ASSERT_EQ(core.call("quince_gate_set_params", R"({"releaseMs":10,"noiseMode":"adaptive"})"), "ok null");
    auto chain = insert();
    const auto noise = hiss(0.003f, 4.0);
    const auto out = chain.play(noise);
    EXPECT_LT(power_db(out, 3.0, 4.0) - power_db(noise, 3.0, 4.0), -10.0);
    EXPECT_GT(state_number("quince_gate_get_state", "avg_gr_db"), 10.0);

    auto voice = hiss(0.003f, 1.5, 99);
    const auto tone = sine(440, 0.3f, 1.5);
    for (std::size_t i = 0; i < voice.size(); ++i) voice[i] += tone[i];
    const auto sung = chain.play(voice);
    EXPECT_NEAR(power_db(sung, 0.5, 1.5), power_db(voice, 0.5, 1.5), 1.0) << "a held note stays";
}

TEST_F(EffectSound, TheEnhancersModelsLiftTheVoiceEachInItsWayAndBypassIsClean) {
    ASSERT_EQ(core.call("enhancer_add_to_chain"), "ok null");
    ASSERT_EQ(core.call("enhancer_set_params", R"({"wet":0,"dry":100,"compression":0})"), "ok null");
    EXPECT_NEAR(response_db(3000), 0.0, 0.1) << "no wet, no change";
    ASSERT_EQ(core.call("enhancer_set_params", R"({"wet":100})"), "ok null");
    // ATMOSPHERE lifts the whole voice and the air most; PRESENCE keeps the lows tight and lifts
    // the presence range.
    const double atmosphere_low = response_db(150, 0.05f), atmosphere_air = response_db(10000, 0.05f);
    EXPECT_GT(atmosphere_low, 3.0);
    EXPECT_GT(atmosphere_air, atmosphere_low + 1.0);
    ASSERT_EQ(core.call("enhancer_set_params", R"({"model":1})"), "ok null");
    const double presence_low = response_db(100, 0.05f), presence = response_db(6000, 0.05f);
    EXPECT_LT(presence_low, atmosphere_low - 3.0);
    EXPECT_GT(presence, presence_low + 2.5);
    ASSERT_EQ(core.call("enhancer_set_params", R"({"bypass":true})"), "ok null");
    EXPECT_NEAR(response_db(6000), 0.0, 0.01);
}

}  // namespace
}  // namespace vantor::app
