// A plug-in of our own whose process fails, throws or puts out NaN, run in an insert chain on the audio
// thread: the stream stays sound and the audio thread neither allocates nor logs every block.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "vantor/base/log.hpp"
#include "vantor/base/realtime.hpp"
#include "vantor/base/realtime_log.hpp"
#include "vantor/plugin-library/shared_library.hpp"
#include "vantor/vst3-host/effect_chain.hpp"
#include "vantor/vst3-host/multibus_instance.hpp"
#include "vantor/vst3-host/vst3_instance.hpp"

namespace vantor::vst3_host {
namespace {

const std::filesystem::path kFixture = std::filesystem::path(VANTOR_FIXTURES) / "misbehaving.so";
constexpr std::size_t kFrames = 256;

class Misbehaving : public ::testing::Test {
protected:
    void SetUp() override {
        auto module = load_vst3_module(kFixture);
        ASSERT_TRUE(module) << module.error().message;
        auto instance = make_vst3_instance(*module, 48000, kFrames);
        ASSERT_TRUE(instance) << instance.error().message;
        instance_ = instance->get();
        ASSERT_TRUE(chain_.add(std::move(*instance), kFixture.string()));
        chain_.set_bypass(false);
        library_ = std::make_unique<plugin_library::SharedLibrary>(*plugin_library::SharedLibrary::open(kFixture));
        misbehave_ = reinterpret_cast<void (*)(int)>(library_->symbol("fixture_misbehave"));
        stops_ = reinterpret_cast<int (*)()>(library_->symbol("fixture_processing_stops"));
        ASSERT_TRUE(misbehave_ && stops_);
    }
    void TearDown() override {
        if (misbehave_) misbehave_(0);
    }

    /// Runs `blocks` blocks of 0.5 through the chain on an audio thread; returns the last one.
    std::vector<float> run(int blocks) {
        std::vector<float> block(2 * kFrames);
        realtime::AudioThreadScope audio_thread;
        for (int b = 0; b < blocks; ++b) {
            std::fill(block.begin(), block.end(), 0.5f);
            chain_.process({block.data(), block.size() / 2});
            for (float x : block) EXPECT_TRUE(std::isfinite(x));
        }
        return block;
    }

    EffectChain chain_{48000, kFrames};
    Vst3Instance* instance_ = nullptr;
    std::unique_ptr<plugin_library::SharedLibrary> library_;
    void (*misbehave_)(int) = nullptr;
    int (*stops_)() = nullptr;
};

TEST_F(Misbehaving, AFailingProcessIsCountedAndLoggedOnceASecondWithoutAllocating) {
    log::install_stderr("trace", log::Style::never);
    log::drain_realtime_records();
    misbehave_(2);
    realtime::reset_audio_allocations();
    auto last = run(400);
    EXPECT_EQ(realtime::audio_allocations(), 0u);
    EXPECT_EQ(realtime::audio_frees(), 0u);
    EXPECT_EQ(last[0], 0.5f) << "the dry signal passes";
    EXPECT_EQ(instance_->process_failures(), 400u);
    EXPECT_EQ(log::drain_realtime_records(), 1u);
    log::install_stderr("info", log::Style::never);
}

TEST_F(Misbehaving, NaNOutputIsSilencedAndResetAndAPluginThatKeepsAtItIsBypassed) {
    const int stops_before = stops_();
    misbehave_(1);
    realtime::reset_audio_allocations();
    auto last = run(1);
    EXPECT_EQ(last[0], 0.0f) << "the broken block is silence";
    EXPECT_EQ(stops_() - stops_before, 1) << "and the plug-in was reset";
    misbehave_(0);
    last = run(1);
    EXPECT_FLOAT_EQ(last[0], 0.05f) << "a plug-in that comes back is heard again at once";
    EXPECT_FALSE(chain_.slot_infos()[0].bypassed);

    misbehave_(1);
    last = run(3);
    EXPECT_TRUE(chain_.slot_infos()[0].bypassed);
    last = run(1);
    EXPECT_EQ(last[0], 0.5f) << "bypassed, the voice passes dry";
    EXPECT_EQ(chain_.silenced_blocks(), 4u);
    EXPECT_EQ(realtime::audio_allocations(), 0u);
    EXPECT_EQ(realtime::audio_frees(), 0u);
}

TEST_F(Misbehaving, APluginThatThrowsIsStoppedAtItsOwnCallAndBypassed) {
    misbehave_(3);
    auto last = run(1);
    EXPECT_TRUE(chain_.slot_infos()[0].bypassed);
    EXPECT_EQ(chain_.auto_bypassed(), 1u);
    misbehave_(0);
    last = run(1);
    EXPECT_EQ(last[0], 0.5f) << "bypassed, the voice passes dry";

    // As a bridge, its members fall silent for the block instead.
    auto bridge = MultibusInstance::load(kFixture, 48000, kFrames);
    ASSERT_TRUE(bridge) << bridge.error().message;
    const std::vector<float> send(2 * kFrames, 0.5f);
    realtime::AudioThreadScope audio_thread;
    (*bridge)->process({send.data(), kFrames});
    EXPECT_FLOAT_EQ((*bridge)->output_bus(0).left[0], 0.05f);
    misbehave_(3);
    (*bridge)->process({send.data(), kFrames});
    EXPECT_EQ((*bridge)->output_bus(0).left[0], 0.0f);
}

}  // namespace
}  // namespace vantor::vst3_host
