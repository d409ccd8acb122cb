// The remote-ensemble engine against the bridge fixture, whose four buses "Member 1" to "Member 4"
// carry the send scaled by 0.1, 0.2, 0.3 and 0.4.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "mix_fixture.hpp"
#include "vantor/audio-engine/collabo/collabo_engine.hpp"
#include "vantor/audio-engine/pipeline/audio_pipeline.hpp"
#include "vantor/base/realtime.hpp"

namespace vantor::audio_engine {
namespace {

const std::filesystem::path kBridge = std::filesystem::path(VANTOR_FIXTURES) / "bridge.so";

TEST(CollaboMembers, ChosenByNameElseEveryBusButTheFirst) {
    using Names = std::vector<std::string>;
    using Buses = std::vector<std::size_t>;
    // Names containing "member" win, whatever their case, and then even bus 0 may be chosen. With
    // no such name, all but bus 0 are taken. Both ways stop at seven: ten unnamed buses give 1 to
    // 7, and in the last case bus 8 is left out although its name matches.
    const std::vector<std::pair<Names, Buses>> cases = {
        {{"Main", "Member 1", "member 2", "Talkback"}, {1, 2}},
        {{"Main", "a", "b", "c", "d", "e", "f", "g", "h", "i"}, {1, 2, 3, 4, 5, 6, 7}},
        {{"Main"}, {}},
        {{}, {}},
        {{"MEMBER", "m1", "Member", "member", "member", "member", "member", "member", "member"}, {0, 2, 3, 4, 5, 6, 7}},
    };
    for (const auto& [names, buses] : cases) EXPECT_EQ(choose_member_buses(names), buses) << names.size();
}

TEST(CollaboParams, ClampsGainsAndIgnoresAbsentValuesAndMembersPastSeven) {
    CollaboParams p;
    // 3 is cut to the upper limit of 2, and the absent backing gain leaves that value at its
    // default of 1.
    p.set_send(3.0f, std::nullopt);
    EXPECT_EQ(p.send_vocal.load(), 2.0f);
    EXPECT_EQ(p.send_oke.load(), 1.0f);
    p.set_member(2, -1.0f, true);
    EXPECT_EQ(p.member_gain[2].load(), 0.0f);
    EXPECT_TRUE(p.member_mute[2].load());
    // Members count from 0 to 6, so 7 is the first index past the arrays and has to be dropped
    // without a write.
    p.set_member(7, 0.5f, true);
    p.set_member(3, std::nullopt, std::nullopt);
    EXPECT_EQ(p.member_gain[3].load(), 1.0f);
    EXPECT_FALSE(p.member_mute[3].load());
}

TEST(CollaboEngine, MixesEachMemberWithItsGainAndMetersSendAndMembers) {
    auto params = std::make_shared<CollaboParams>();
    auto engine = CollaboEngine::load_bridge(kBridge, 48000, 512, params);
    ASSERT_TRUE(engine) << engine.error().message;
    // All four names match "Member", so bus 0 is a member here too and not set aside as a main
    // bus.
    EXPECT_EQ((*engine)->member_buses(), (std::vector<std::size_t>{0, 1, 2, 3}));
    params->set_send(0.5f, 1.0f);
    // One member for each case: 0 is doubled, 1 muted, 2 at gain 0, and 3 left at its defaults.
    params->set_member(0, 2.0f, std::nullopt);
    params->set_member(1, std::nullopt, true);
    params->set_member(2, 0.0f, std::nullopt);
    // A marker in a slot the four-bus bridge has no member for; it must still be there after the
    // block.
    params->member_rms[5].store(9.0f);

    // Counts samples, not frames: 256 interleaved stereo frames, half the largest block the engine
    // was loaded for.
    const std::size_t n = 2 * 256;
    std::vector<float> vocal(n, 0.4f), oke(n, 0.2f), main(n, 0.0f);
    (*engine)->process({vocal.data(), n / 2}, {oke.data(), n / 2}, {main.data(), n / 2});
    // Constant signals make the RMS equal to the level, so the meters can be checked exactly. The
    // send is 0.4 * 0.5 + 0.2 = 0.4, and the mix gets 0.4 * (0.2 + 0.4) = 0.24 from members 0 and
    // 3.
    const float send = 0.4f * 0.5f + 0.2f;
    EXPECT_FLOAT_EQ(params->send_rms.load(), send);
    EXPECT_FLOAT_EQ(main[0], send * (0.1f * 2.0f + 0.4f));
    EXPECT_FLOAT_EQ(main[n - 1], main[0]);
    // Metered after the gain: 0.1 * 2 = 0.2 of the send, not the 0.1 that the bridge puts out.
    EXPECT_FLOAT_EQ(params->member_rms[0].load(), send * 0.2f);
    EXPECT_EQ(params->member_rms[1].load(), 0.0f) << "muted";
    EXPECT_EQ(params->member_rms[2].load(), 0.0f) << "gain 0";
    EXPECT_FLOAT_EQ(params->member_rms[3].load(), send * 0.4f);
    EXPECT_EQ(params->member_rms[5].load(), 9.0f) << "slots past the member count keep their values";
    EXPECT_EQ(vocal[0], 0.4f);
}

// The limit is 64 frames. The first call has an empty vocal, the second 65 frames throughout; the
// markers 5 and 0.25 show that neither the meter nor the mix was written.
TEST(CollaboEngine, AnEmptyOrOversizedBlockTouchesNothing) {
    auto params = std::make_shared<CollaboParams>();
    auto engine = CollaboEngine::load_bridge(kBridge, 48000, 64, params);
    ASSERT_TRUE(engine) << engine.error().message;
    params->send_rms.store(5.0f);
    std::vector<float> stems(2 * 65, 1.0f), main(2 * 65, 0.25f);
    (*engine)->process({stems.data(), 0}, {stems.data(), 65}, {main.data(), 65});
    (*engine)->process({stems.data(), 65}, {stems.data(), 65}, {main.data(), 65});
    EXPECT_EQ(params->send_rms.load(), 5.0f);
    EXPECT_EQ(main, std::vector<float>(2 * 65, 0.25f));
}

// What the state must look like before a load, after a refused one and after an unload. The
// enabled flag and the gains are left to the caller, since they are settings and not part of the
// bridge.
void expect_no_bridge(const CollaboState& s) {
    EXPECT_FALSE(s.loaded);
    EXPECT_FALSE(s.bridge_name || s.bridge_path);
    EXPECT_TRUE(s.out_bus_names.empty());
    EXPECT_EQ(s.member_count, 0u);
}

TEST(CollaboPipeline, LoadEnablesReplacesAndUnloadForgetsButKeepsTheSettings) {
    AudioPipeline p{AudioConfig{}};
    CollaboState before = p.collabo_state();
    expect_no_bridge(before);
    EXPECT_FALSE(before.enabled);
    EXPECT_EQ(before.send_vocal, 1.0f);
    EXPECT_EQ(before.member_gain, (std::array<float, 7>{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(before.member_mute, (std::array<bool, 7>{}));

    auto refused = p.load_collabo_bridge((std::filesystem::path(VANTOR_FIXTURES) / "no_factory.so").string());
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().message.starts_with("GetPluginFactory not exported by ")) << refused.error().message;
    expect_no_bridge(p.collabo_state());

    // Set while no bridge is loaded, so the checks at the end show that the setting outlives two
    // loads and an unload.
    p.collabo().set_member(1, 0.5f, true);
    auto loaded = p.load_collabo_bridge(kBridge.string());
    ASSERT_TRUE(loaded) << loaded.error().message;
    // Loading also switches the feature on; nothing here sets the flag by hand.
    EXPECT_TRUE(loaded->loaded && loaded->enabled);
    EXPECT_EQ(loaded->bridge_name, "Bridge Fixture");
    EXPECT_EQ(loaded->bridge_path, kBridge.string());
    EXPECT_EQ(loaded->member_count, 4u);
    EXPECT_EQ(loaded->out_bus_names.size(), 4u);
    ASSERT_TRUE(p.load_collabo_bridge(kBridge.string())) << "a second load replaces the first";
    EXPECT_EQ(p.collabo_engine()->with([](CollaboSlot& s) { return s->sample_rate(); }).value(), 48000u);

    p.unload_collabo_bridge();
    CollaboState after = p.collabo_state();
    expect_no_bridge(after);
    EXPECT_FALSE(after.enabled);
    EXPECT_EQ(after.member_gain[1], 0.5f);
    EXPECT_TRUE(after.member_mute[1]);
    // The guarded slot itself remains and holds a null engine, so whoever shares it must check for
    // null.
    EXPECT_FALSE(p.collabo_engine()->with([](CollaboSlot& s) { return s != nullptr; }).value());
}

TEST(CollaboPipeline, TheBridgeTakesBlocksUpToFourBuffersAndAtLeast8192Frames) {
    // Four buffers of 256 are only 1024 frames, so the floor of 8192 applies; four of 4096 are
    // 16384, which is above it.
    for (auto [buffer, largest] : {std::pair{256u, std::size_t{8192}}, std::pair{4096u, std::size_t{16384}}}) {
        SCOPED_TRACE(buffer);
        AudioConfig config;
        config.buffer_size = buffer;
        AudioPipeline p{config};
        ASSERT_TRUE(p.load_collabo_bridge(kBridge.string()));
        // The send is vocal + backing, 0.5 each at unity: RMS 1 when the block is taken.
        auto send_rms_of = [&](std::size_t frames) {
            std::vector<float> stem(2 * frames, 0.5f), main(2 * frames, 0.0f);
            // An RMS is never negative, so a -1 still there afterwards means the block was
            // skipped.
            p.collabo().send_rms.store(-1.0f);
            (void)p.collabo_engine()->with([&](CollaboSlot& s) {
                s->process({stem.data(), stem.size() / 2}, {stem.data(), stem.size() / 2},
                           {main.data(), main.size() / 2});
            });
            return p.collabo().send_rms.load();
        };
        EXPECT_FLOAT_EQ(send_rms_of(largest), 1.0f);
        EXPECT_EQ(send_rms_of(largest + 1), -1.0f) << "a longer block is skipped, not grown";
    }
}

// A mix with the bridge already in its slot but not yet enabled. Voice, backing and master are at
// unity and the backing is a constant 0.1, so expected outputs are plain sums. `params` and `slot`
// have initializers and therefore exist before the constructor body uses them, although they are
// declared below it.
struct CollaboMix : test::MixFixture {
    CollaboMix() {
        MixerParams& m = *shared.mixer;
        m.set_volume(Channel::Vocal, 1.0f);
        m.set_volume(Channel::Master, 1.0f);
        m.set_volume(Channel::Bgm, 1.0f);
        shared.bgm->with([](BackingSlot& s) { s.player = std::make_unique<test::ConstantBacking>(0.1f); });
        // Loaded at the rate the mix runs at, since another rate would keep the members out of it.
        auto engine = CollaboEngine::load_bridge(kBridge, test::kRate, 8192, params);
        EXPECT_TRUE(engine);
        slot->with([&](CollaboSlot& s) { s = std::move(engine.value()); });
        context->shared.collabo_engine = slot;
        context->shared.collabo = params;
    }
    std::shared_ptr<CollaboParams> params = std::make_shared<CollaboParams>();
    SharedCollabo slot = std::make_shared<Guarded<CollaboSlot>>();
};

TEST(CollaboMix, MembersJoinTheMixOnlyWhileEnabledAtTheBridgesRate) {
    CollaboMix mix;
    EXPECT_FLOAT_EQ(mix.mix(0.1f)[0], 0.2f) << "disabled: voice and backing only";
    mix.params->enabled.store(true);
    // The send is the voice plus the backing, 0.2; the four members return 0.1 + 0.2 + 0.3 + 0.4 of it.
    EXPECT_FLOAT_EQ(mix.mix(0.1f)[0], 0.2f + 0.2f);
    EXPECT_FLOAT_EQ(mix.params->send_rms.load(), 0.2f);
    // Only the rate reported by the running stream changes; the engine stays loaded for the old
    // one. Putting it back afterwards keeps this reason for skipping out of the next check.
    mix.shared.stats->sample_rate.store(44100);
    EXPECT_FLOAT_EQ(mix.mix(0.1f)[0], 0.2f) << "a bridge loaded for another rate is skipped";
    mix.shared.stats->sample_rate.store(test::kRate);
    // The mix runs inside the callback, while the slot is held. It has to give up at once and go
    // on without the members: waiting for the slot here would never end, as the holder is the same
    // thread.
    auto held = mix.slot->with([&](CollaboSlot&) { return mix.mix(0.1f)[0]; });
    EXPECT_FLOAT_EQ(held.value(), 0.2f) << "a busy engine is skipped";
}

TEST(CollaboMix, MixingWithTheBridgeAllocatesNothing) {
    CollaboMix mix;
    // Without this the bridge would be left out and the test would prove nothing about it.
    mix.params->enabled.store(true);
    // Buffers and bridge are set up before the scope begins, so that their own allocations are not
    // counted.
    std::vector<float> in(8 * test::kSamples, 0.2f), out(8 * test::kSamples);
    realtime::AudioThreadScope scope;
    realtime::reset_audio_allocations();
    for (int i = 0; i < 20; ++i) {
        mix.mic.push(in.data(), in.size());
        process_output_block(*mix.context, {out.data(), out.size() / 2});
    }
    EXPECT_EQ(realtime::audio_allocations(), 0u);
    EXPECT_EQ(realtime::audio_frees(), 0u);
}

}  // namespace
}  // namespace vantor::audio_engine
