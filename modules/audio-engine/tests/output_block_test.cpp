/*
 * Runs whole output blocks and checks the local output, the broadcast and the meters against
 * values worked out from the gains. Most tests change a fader or switch between two calls of the
 * fixture's mix() and look at single samples of the next block. Where a gain ramps or the limiter
 * delays, they mix further blocks first, so that the sample they read is settled. The later tests
 * cover allocation in the audio path and samples that are not finite.
 */
#include "vantor/audio-engine/blocks/output_block.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "mix_fixture.hpp"
#include "vantor/audio-engine/commands/audio_commands.hpp"
#include "vantor/base/realtime.hpp"
#include "vantor/velour-verb/velour_verb_processor.hpp"
#include "vantor/vst3-host/builtin_slot.hpp"

using namespace vantor;
using namespace vantor::audio_engine;
using namespace vantor::audio_engine::test;

TEST(OutputBlockTest, VocalAndMasterFadersAndMutes) {
    MixFixture mix;
    MixerParams& m = *mix.shared.mixer;
    // The starting faders are 0.75 for the voice and 0.8 for the master, so 0.5 comes out as 0.3.
    EXPECT_FLOAT_EQ(mix.mix(0.5f)[10], 0.5f * 0.75f * 0.8f);
    m.set_muted(Channel::Vocal, true);
    // The mute holds for the whole next block, with no fade left at sample 10.
    EXPECT_EQ(mix.mix(0.5f)[10], 0.0f);
    m.set_muted(Channel::Vocal, false);
    m.set_muted(Channel::Master, true);
    EXPECT_EQ(mix.mix(0.5f)[10], 0.0f);
    m.set_muted(Channel::Master, false);
    m.set_volume(Channel::Vocal, 1.0f);
    m.set_volume(Channel::Master, 1.0f);
    EXPECT_EQ(mix.mix(0.25f)[3], 0.25f) << "unity gains pass the sample unchanged";
    EXPECT_FLOAT_EQ(mix.shared.stats->levels().vocal_peak, 0.25f);
    // For a constant signal the RMS equals the peak.
    EXPECT_FLOAT_EQ(mix.shared.stats->levels().master_rms, 0.25f);
}

TEST(OutputBlockTest, AnEmptyInputRingIsSilenceCountedOncePerBlock) {
    MixFixture mix;
    std::vector<float> out(kSamples, 1.0f);
    // Calls the block directly, because mix() would queue a microphone block. The output starts at
    // 1.0, so the zeros checked below were written by the block.
    for (int i = 0; i < 3; ++i) process_output_block(*mix.context, {out.data(), out.size() / 2});
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_EQ(mix.shared.stats->counter(Counter::main_input_underrun), 3u);
    process_output_block(*mix.context, {out.data(), 0});
    EXPECT_EQ(mix.shared.stats->counter(Counter::main_input_underrun), 3u) << "an empty block is no underrun";
}

TEST(OutputBlockTest, SendsRampAndSendTwoHearsSendOne) {
    MixFixture mix;
    MixerParams& m = *mix.shared.mixer;
    m.set_volume(Channel::Vocal, 1.0f);
    m.set_volume(Channel::Master, 1.0f);
    m.sends_active.store(true);
    m.set_send1_level(0.5f);
    // The level rises across one block: no send at the first sample, nearly all of 0.1 × 0.5 at
    // the last, and the full 0.15 from the next block on.
    auto first = mix.mix(0.1f);
    EXPECT_FLOAT_EQ(first[0], 0.1f) << "the send ramps up from 0";
    EXPECT_NEAR(first[kSamples - 1], 0.1f * 1.5f, 1e-3);
    EXPECT_FLOAT_EQ(mix.mix(0.1f)[0], 0.15f);

    m.set_send2_level(1.0f);
    // This block takes up the second send's ramp; the check below reads the settled one.
    mix.mix(0.1f);
    // Send 2 taps the voice plus the send-1 return: 0.1 + 0.05, returned at 1.0.
    EXPECT_FLOAT_EQ(mix.mix(0.1f)[0], 0.1f + 0.05f + 0.15f);
    m.send2_pre_insert.store(true);
    EXPECT_FLOAT_EQ(mix.mix(0.1f)[0], 0.1f + 0.05f + 0.1f) << "pre-insert: the dry voice only";

    m.sends_active.store(false);
    // The sends fade out from their last level, so the first sample still lies above the dry 0.1.
    auto fading = mix.mix(0.1f);
    EXPECT_GT(fading[0], 0.1f);
    EXPECT_FLOAT_EQ(mix.mix(0.1f)[0], 0.1f) << "one block of ramp down, then off";
}

TEST(OutputBlockTest, WithoutMonitorVocalTheBroadcastKeepsTheVoiceLimitedAndMeasured) {
    MixFixture mix;
    MixerParams& m = *mix.shared.mixer;
    m.limiter_enabled.store(true);
    m.set_volume(Channel::Vocal, 1.0f);
    mix.shared.bgm->with([](BackingSlot& s) { s.player = std::make_unique<ConstantBacking>(0.6f); });
    mix.shared.stats->monitor_vocal.store(false);
    std::vector<float> local;
    // Twenty blocks are 5,120 frames, well past the limiter's look-ahead, and the checks read the
    // last one.
    for (int i = 0; i < 20; ++i) local = mix.mix(0.9f);
    // Local: BGM only (0.6 × 0.4 × 0.8). Broadcast: BGM + voice at the master gain, held at the ceiling.
    EXPECT_NEAR(local[100], 0.6f * 0.4f * 0.8f, 1e-5);
    EXPECT_NEAR(mix.broadcast[100], 0.89f, 1e-4) << "(0.9 + 0.24) × 0.8 = 0.912 is limited";
    // The master meter follows the broadcast: the local output, without the voice, is only about
    // 0.192.
    EXPECT_NEAR(mix.shared.stats->levels().master_peak, 0.89f, 1e-4);
}

// Uses the square wave because loudness weighting filters out a constant level. A hundred blocks
// last about 0.53 s, longer than the 0.4 s window of a momentary reading.
TEST(OutputBlockTest, LoudnessOfTheBroadcastIncludesTheVoiceWhateverTheMonitorSwitch) {
    MixFixture removed, kept, silent;
    removed.shared.stats->monitor_vocal.store(false);
    for (int i = 0; i < 100; ++i) {
        removed.mix(0.3f, true);
        kept.mix(0.3f, true);
        silent.mix(0.0f, true);
    }
    double with_voice = kept.shared.stats->loudness().momentary;
    EXPECT_NEAR(removed.shared.stats->loudness().momentary, with_voice, 0.01);
    EXPECT_GT(with_voice, -30.0);
    // A silent mix must give the marker for "no reading", not a very low number.
    EXPECT_EQ(silent.shared.stats->loudness().momentary, lufs_meter::LoudnessReadings::kUnmeasured);
}

// The sinks fall silent in each case; the local output does so only where the routing makes it
// part of the broadcast. The performer who listens on the interface goes on hearing the mix.
TEST(OutputBlockTest, RehearsalMuteSilencesSinksAndOnlyAnOutputThatIsBroadcast) {
    struct Case {
        const char* name;
        OutputRouting routing;
        bool local_silent;
    };
    const Case cases[] = {
        {"interface that is also the monitor", {true, false}, false},
        {"output beside a monitor device", {false, false}, true},
        {"a cable as the only output", {true, true}, true},
    };
    for (const auto& c : cases) {
        MixFixture mix(c.routing);
        mix.shared.mixer->main_output_muted.store(true);
        auto out = mix.mix(0.5f);
        EXPECT_EQ(out[0] == 0.0f, c.local_silent) << c.name;
        EXPECT_EQ(mix.broadcast[0], 0.0f) << c.name;
    }
    MixFixture cable({true, true});
    cable.shared.stats->monitor_vocal.store(false);
    // Switching off the monitored voice must not take it from an output that itself carries the
    // broadcast.
    EXPECT_GT(cable.mix(0.5f)[0], 0.0f) << "the voice stays in a cable output";
}

TEST(OutputBlockTest, BgmOnTheKaraokeBusFollowsTheKaraokeFader) {
    MixFixture mix;
    MixerParams& m = *mix.shared.mixer;
    m.set_volume(Channel::Master, 1.0f);
    mix.shared.bgm->with([](BackingSlot& s) { s.player = std::make_unique<ConstantBacking>(0.5f); });
    EXPECT_FLOAT_EQ(mix.mix(0.0f)[0], 0.5f * 0.4f);
    m.bgm_route_to_oke.store(true);
    // Muting the BGM channel after the change of route proves that its fader no longer applies:
    // the sample is 0.5 × 0.65 = 0.325, not 0. The level moves to the karaoke meter as well.
    m.set_muted(Channel::Bgm, true);
    EXPECT_FLOAT_EQ(mix.mix(0.0f)[0], 0.5f * 0.65f);
    EXPECT_EQ(mix.shared.stats->levels().bgm_peak, 0.0f);
    EXPECT_FLOAT_EQ(mix.shared.stats->levels().karaoke_peak, 0.5f * 0.65f);
}

TEST(OutputBlockTest, MixingEverythingAllocatesNothing) {
    MixFixture mix({false, false}, true);
    MixerParams& m = *mix.shared.mixer;
    m.limiter_enabled.store(true);
    m.sends_active.store(true);
    m.set_send1_level(0.3f);
    mix.shared.bgm->with([](BackingSlot& s) { s.player = std::make_unique<ConstantBacking>(0.1f); });
    // Blocks of 2,048 frames, eight times the size the context was built for, so the larger size
    // must not make it allocate either. Both vectors exist before counting starts.
    std::vector<float> in(8 * kSamples, 0.2f), out(8 * kSamples);
    realtime::AudioThreadScope scope;
    // Resets the counts after the setup above, leaving only the 50 blocks below to be measured.
    realtime::reset_audio_allocations();
    for (int i = 0; i < 50; ++i) {
        mix.mic.push(in.data(), in.size());
        process_output_block(*mix.context, {out.data(), out.size() / 2});
    }
    EXPECT_EQ(realtime::audio_allocations(), 0u);
    EXPECT_EQ(realtime::audio_frees(), 0u);
}

// A broken sample that reaches the mix in the voice (the ring is fed here without the input
// block, which would have silenced it), with the reverb on send 1: from the next block on the
// broadcast is exactly what it would have been had the sample been silence, and the loudness
// readings stay numbers at their level.
TEST(OutputBlockTest, ABrokenVoiceSampleLeavesNoTraceInTheSendTheMixOrTheLoudness) {
    // Replaces the pass-through slot of send 1 with the reverb. The fixture is held by pointer
    // because it must not move.
    auto with_reverb = [] {
        auto mix = std::make_unique<MixFixture>();
        mix->shared.send1->with([](vst3_host::EffectChain& c) {
            (void)c.remove(0);
            auto reverb =
                std::make_unique<velour_verb::VelourVerbProcessor>(std::make_shared<velour_verb::VelourVerbShared>());
            (void)c.add(std::make_unique<vst3_host::BuiltinSlot>("VelourVerb", std::move(reverb), false),
                        "builtin:velour_verb");
        });
        mix->shared.mixer->sends_active.store(true);
        mix->shared.mixer->set_send1_level(0.5f);
        return mix;
    };
    // Returns a copy of each broadcast block, as the sink keeps only the last. Sample 101 of block
    // 10 is the right channel of frame 50; the reference run puts 0 there, so the two inputs
    // differ in that one sample.
    auto run = [](MixFixture& mix, float broken) {
        std::vector<std::vector<float>> broadcast;
        for (int block = 0; block < 40; ++block) {
            std::vector<float> in(kSamples);
            for (std::size_t i = 0; i < kSamples; ++i) in[i] = (i / 16) % 2 == 0 ? 0.3f : -0.3f;
            if (block == 10) in[101] = broken;
            mix.mic.push(in.data(), in.size());
            std::vector<float> out(kSamples);
            process_output_block(*mix.context, {out.data(), out.size() / 2});
            broadcast.push_back(mix.broadcast);
        }
        return broadcast;
    };
    auto reference = with_reverb();
    const auto expected = run(*reference, 0.0f);
    // 1e30 is finite, so a test for NaN and infinity alone would let it through.
    for (float broken : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(), 1e30f}) {
        SCOPED_TRACE(broken);
        auto mix = with_reverb();
        const auto got = run(*mix, broken);
        // Exact equality also covers the reverb's tail: anything the sample left in its delay
        // lines would come back in later blocks. Block 10 itself is left out.
        for (std::size_t block = 11; block < got.size(); ++block) EXPECT_EQ(got[block], expected[block]) << block;
        const auto loudness = mix->shared.stats->loudness();
        // One sample of block 10 is silence where the reference carries the reverb's return.
        EXPECT_NEAR(loudness.momentary, reference->shared.stats->loudness().momentary, 0.01);
        EXPECT_TRUE(std::isfinite(loudness.true_peak));
    }
}

TEST(OutputBlockTest, APluginBypassedForBrokenOutputShowsInTheDiagnostics) {
    class Broken final : public vst3_host::SlotProcessor {
    public:
        std::string_view display_name() const noexcept override { return "Broken"; }
        std::string_view format_name() const noexcept override { return "VST3"; }
        Status prepare(std::uint32_t, std::size_t) override { return ok(); }
        // Spoils one sample and still returns true, so the chain has to find the fault in the
        // audio, not in the result.
        bool process(dsp::StereoBlock block) noexcept override {
            block.left(0) = std::numeric_limits<float>::quiet_NaN();
            return true;
        }
    };
    MixFixture mix;
    mix.shared.insert->with([](vst3_host::EffectChain& c) { (void)c.add(std::make_unique<Broken>(), std::nullopt); });
    auto bypassed = [&] { return double(commands::diagnostics(*mix.shared.stats).plugins_auto_bypassed); };
    EXPECT_EQ(bypassed(), 0.0);
    // Sample 10 is 0 although only the first frame was spoiled, so the whole block is silenced.
    for (int block = 0; block < 3; ++block) EXPECT_EQ(mix.mix(0.5f)[10], 0.0f) << "silenced";
    // After three broken blocks the plugin counts as bypassed, and the fourth carries the voice at
    // 0.3.
    EXPECT_EQ(bypassed(), 1.0);
    EXPECT_FLOAT_EQ(mix.mix(0.5f)[10], 0.5f * 0.75f * 0.8f) << "bypassed: the voice passes";
}
