// Plug-ins taken into the pipeline's chains: the chains go on processing while a plug-in loads
// or switches off, a failed load leaves a send as it was, each plug-in is set up once at the
// chains' rate, and a plug-in's library stays loaded as long as a slot uses it.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <future>
#include <thread>
#include <vector>

#include "vantor/audio-engine/pipeline/audio_pipeline.hpp"
#include "vantor/vst3-host/abi/vst2_effect.hpp"
#include "vantor/vst3-host/plugin_thread.hpp"

namespace vantor::audio_engine {
namespace {

using namespace std::chrono_literals;
using vst3_host::ChainTarget;
using vst3_host::EffectChain;

const std::filesystem::path kFixtures = VANTOR_FIXTURES;

/// A fixture library as the tests reach into it: opened (again) for its own functions.
class Fixture {
public:
    // Opening a library that is already loaded gives the same instance with one more reference, so
    // the functions found here act on the very globals the chain's plug-in uses. It also means the
    // library cannot be unloaded while a Fixture lives.
    explicit Fixture(const std::filesystem::path& path) : handle_(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~Fixture() {
        if (handle_ != nullptr) ::dlclose(handle_);
    }
    // A copy would close the same handle twice and give back a reference it never took.
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    template <class Fn>
    Fn* function(const char* name) const {
        // dlsym does not know the type, so Fn has to match the fixture's own declaration. A
        // missing name gives null, which callers check before use.
        return handle_ != nullptr ? reinterpret_cast<Fn*>(::dlsym(handle_, name)) : nullptr;
    }

private:
    void* handle_;
};

/// Whether the process has the library loaded now.
bool loaded(const std::filesystem::path& path) {
    // RTLD_NOLOAD gives a handle only if the library is already there, but that handle counts as a
    // reference. Without the dlclose the question itself would keep the library loaded.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr) ::dlclose(handle);
    return handle != nullptr;
}

// Root mean square over both channels together. The block must not be empty, or the division is
// 0/0.
float rms(const std::vector<float>& block) {
    double sum = 0;
    for (float sample : block) sum += static_cast<double>(sample) * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(block.size())));
}

/// Admits the plug-in into its chain of the pipeline; answers the slot's index.
Result<std::size_t> admit(AudioPipeline& pipeline, const vst3_host::PluginRequest& request) {
    auto admitted = vst3_host::admit_plugin(*pipeline.chain(request.target), request);
    if (!admitted) return tl::unexpected(admitted.error());
    return admitted->index;
}

std::vector<std::string> labels(const SharedChain& chain) {
    return chain->with([](EffectChain& c) { return c.slot_labels(); }).value();
}

TEST(PluginAdmission, TheInsertChainKeepsCompressingWhileAnotherSlotsPluginLoads) {
    AudioPipeline pipeline({});
    ASSERT_TRUE(builtin::add<builtin::VComp>(pipeline.insert_chain(), pipeline.builtins()));
    const auto slow = kFixtures / "slow_load.so";
    Fixture gate(slow);
    auto entered = gate.function<bool()>("fixture_load_entered");
    auto release = gate.function<void()>("fixture_release_load");
    ASSERT_TRUE(entered && release);

    auto added = std::async(std::launch::async, [&] { return admit(pipeline, {slow}); });
    for (auto until = std::chrono::steady_clock::now() + 10s; !entered();) {
        if (std::chrono::steady_clock::now() > until) {
            // The future of std::async waits for its task when destroyed, so leaving the test with
            // the load still held would hang it.
            release();
            FAIL() << "the load never reached the plug-in";
        }
        std::this_thread::sleep_for(1ms);
    }
    // The audio thread's view: each block tries the chain's lock and skips the chain if busy.
    std::vector<float> block(2 * 256);
    int skipped = 0;
    for (int round = 0; round < 40; ++round) {
        // i / 2 gives both channels of a frame the same sample. The block is refilled each round,
        // so the level measured at the end is that of the last round alone.
        for (std::size_t i = 0; i < block.size(); ++i) block[i] = 0.9F * std::sin(0.06F * static_cast<float>(i / 2));
        auto ran = pipeline.insert_chain()->try_with([&](EffectChain& c) {
            c.process({block.data(), block.size() / 2});
            return true;
        });
        if (!ran) ++skipped;
    }
    // Released before the first check that can leave the test, and before get(), which waits for
    // the load to end.
    release();
    auto index = added.get();
    EXPECT_EQ(skipped, 0);
    // A sine of amplitude 0.9 has an rms of 0.9 / sqrt(2), about 0.64. The compressor must bring
    // it below half of that, about 0.32.
    EXPECT_LT(rms(block), 0.5F * 0.9F / std::sqrt(2.0F)) << "the compressor did not act during the load";
    ASSERT_TRUE(index) << index.error().message;
    EXPECT_EQ(*index, 1U);
    EXPECT_EQ(labels(pipeline.insert_chain()), (std::vector<std::string>{"[Built-in] VComp", "[VST3] Bridge Fixture"}));
}

/// Waits up to 10 s for the fixture's slow setActive to have been entered `count` times.
bool switch_entered(const Fixture& fixture, int count) {
    auto entered = fixture.function<int()>("fixture_switches_entered");
    // A missing function ends the loop at once and answers false, the same as running out of time.
    for (auto until = std::chrono::steady_clock::now() + 10s; entered != nullptr && entered() < count;) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(1ms);
    }
    return entered != nullptr;
}

TEST(PluginAdmission, TheOtherEffectsKeepProcessingWhileARemovedPluginSwitchesOff) {
    AudioPipeline pipeline({});
    const auto slow = kFixtures / "slow_deactivate.so";
    Fixture fixture(slow);
    auto hold = fixture.function<void()>("fixture_hold_switch");
    auto release = fixture.function<void()>("fixture_release_switch");
    ASSERT_TRUE(hold && release);
    ASSERT_TRUE(admit(pipeline, {kFixtures / "good.so"}));
    ASSERT_TRUE(admit(pipeline, {slow}));
    pipeline.insert_chain()->with([](EffectChain& c) { c.set_bypass(false); });
    // Held only after both admissions, so that it bears on the removal and not on the loads.
    hold();

    auto removed = std::async(std::launch::async, [&] {
        // The slot is returned out of the locked call and dropped when this task ends, so the
        // switching off can happen with the chain unlocked.
        auto slot = pipeline.insert_chain()->with([](EffectChain& c) { return c.remove(1); });
        return static_cast<bool>(slot);
    });
    if (!switch_entered(fixture, 1)) {
        release();
        FAIL() << "the removal never switched the plug-in off";
    }
    // The audio thread's view while the plug-in is inside setActive(0).
    std::vector<float> block(2 * 256, 0.5F);
    auto ran = pipeline.insert_chain()->try_with([&](EffectChain& c) {
        c.process({block.data(), block.size() / 2});
        return true;
    });
    // Must come before get(), which would otherwise wait on a switch that nobody releases.
    release();
    EXPECT_TRUE(removed.get());
    ASSERT_TRUE(ran) << "the chain was locked while the removed plug-in switched off";
    // 0.5 in and 0.25 out is one halving, by the effect left in slot 0.
    EXPECT_EQ(block[0], 0.25F) << "the effect that stayed did not process";
    EXPECT_EQ(labels(pipeline.insert_chain()), std::vector<std::string>{"[VST3] Fixture Effect"});
}

TEST(PluginAdmission, ASendKeepsItsPluginAndSettingsUntilTheNewOneHasLoaded) {
    AudioPipeline pipeline({});
    ASSERT_TRUE(builtin::add<builtin::VelourVerb>(pipeline.send1_chain(), pipeline.builtins()));
    auto reverb = pipeline.builtins().get<builtin::VelourVerb>();
    ASSERT_TRUE(reverb);
    reverb->set_decay(7.5F);
    reverb.reset();

    auto refused =
        admit(pipeline, {kFixtures / "no_factory.so", vst3_host::PluginFormat::Vst3, false, ChainTarget::Send1});
    ASSERT_FALSE(refused);
    // rfind with position 0 tests for a prefix; the reason after the colon is left open.
    EXPECT_EQ(refused.error().message.rfind("このプラグインの読み込みに失敗しました: ", 0), 0U)
        << refused.error().message;
    EXPECT_EQ(labels(pipeline.send1_chain()), std::vector<std::string>{"[Built-in] VelourVerb"});
    reverb = pipeline.builtins().get<builtin::VelourVerb>();
    ASSERT_TRUE(reverb);
    // Fetched anew after the failed load, so 7.5 shows that the settings survived and not just the
    // slot's label.
    EXPECT_EQ(reverb->decay.load(), 7.5F);
    // The test gives up its own handle, so it has no part in whether the reverb is still present
    // after the replacement.
    reverb.reset();

    auto index = admit(pipeline, {kFixtures / "bridge.so", vst3_host::PluginFormat::Vst3, false, ChainTarget::Send1});
    ASSERT_TRUE(index) << index.error().message;
    // Index 0 again: on a send the new plug-in takes the old one's place, where the insert chain
    // would append it.
    EXPECT_EQ(*index, 0U);
    EXPECT_EQ(labels(pipeline.send1_chain()), std::vector<std::string>{"[VST3] Bridge Fixture"});
    EXPECT_FALSE(pipeline.builtins().present<builtin::VelourVerb>());
}

TEST(PluginAdmission, APluginsLibraryIsUnloadedOnceNoSlotUsesIt) {
    const auto kept = kFixtures / "kept.so";
    // No Fixture is used in this test, since its reference would keep the library loaded and hide
    // the result.
    ASSERT_FALSE(loaded(kept));
    AudioPipeline pipeline({});
    vst3_host::PluginThread thread;
    for (int add = 0; add < 2; ++add) ASSERT_TRUE(admit(pipeline, {kept}));
    // Removing slot 0 moves the other plug-in down to 0, so the same call serves both removals.
    auto remove_first = [&] {
        auto slot = pipeline.insert_chain()->with([](EffectChain& c) { return c.remove(0); });
        ASSERT_TRUE(slot);
        std::vector<vst3_host::ChainSlot> slots;
        slots.push_back(std::move(*slot));
        thread.retire(std::move(slots));
        thread.run([] { return true; });  // after the teardown queued before it
    };
    remove_first();
    EXPECT_TRUE(loaded(kept)) << "the library went while a slot still used it";
    remove_first();
    EXPECT_FALSE(loaded(kept)) << "the library stayed loaded with no slot using it";
}

TEST(PluginAdmission, AVst2PluginIsSetUpAndSwitchedOnOnceAndToldTheChainsRate) {
    AudioConfig config;
    config.sample_rate = 44100;
    AudioPipeline pipeline(config);
    const auto recorder = kFixtures / "vst2_recorder.so";
    auto index = admit(pipeline, {recorder, vst3_host::PluginFormat::Vst2});
    ASSERT_TRUE(index) << index.error().message;
    // Opened after the admission, to read what the loaded instance has already recorded.
    Fixture fixture(recorder);
    auto calls = fixture.function<int(std::int32_t*, std::intptr_t*, int)>("fixture_vst2_calls");
    auto time_rate = fixture.function<double()>("fixture_vst2_time_rate");
    ASSERT_TRUE(calls && time_rate);

    std::vector<float> block(2 * 256, 0.5F);
    ASSERT_TRUE(pipeline.insert_chain()->with([&](EffectChain& c) { c.process({block.data(), block.size() / 2}); }));
    EXPECT_EQ(block[0], 0.25F);
    EXPECT_EQ(time_rate(), 44100.0);

    std::int32_t opcodes[64];
    std::intptr_t values[64];
    const int count = calls(opcodes, values, 64);
    std::vector<std::pair<std::int32_t, std::intptr_t>> seen;
    for (int i = 0; i < count; ++i) {
        // Name queries are no part of the set-up, so they are left out and may come at any point.
        if (opcodes[i] != vst2::effGetEffectName) seen.emplace_back(opcodes[i], values[i]);
    }
    // The whole list is compared, so a second open or switch-on fails, and so does switching on
    // before the rate and block size are set. The 256 is not set in this test; it comes from the
    // defaults.
    const std::vector<std::pair<std::int32_t, std::intptr_t>> expected{
        {vst2::effOpen, 0}, {vst2::effSetSampleRate, 44100}, {vst2::effSetBlockSize, 256}, {vst2::effMainsChanged, 1}};
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace vantor::audio_engine
