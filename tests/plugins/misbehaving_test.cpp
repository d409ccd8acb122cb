// A plug-in of our own whose process fails, throws, stalls or puts out NaN, or that throws from its
// other calls, run in an insert chain on the audio thread: the stream stays sound, the audio thread
// neither allocates nor logs every block, and nothing the plug-in throws gets past its call. One
// that overflows its thread's stack still leaves its name in the fault record.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "vantor/base/log.hpp"
#include "vantor/base/realtime.hpp"
#include "vantor/base/realtime_log.hpp"
#include "vantor/plugin-library/shared_library.hpp"
#include "vantor/vst3-host/effect_chain.hpp"
#include "vantor/vst3-host/multibus_instance.hpp"
#include "vantor/vst3-host/plugin_fault.hpp"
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

    bool bypassed() { return chain_.slot_infos()[0].bypassed; }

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
    last = run(2);
    EXPECT_TRUE(chain_.slot_infos()[0].bypassed) << "the third broken block within ten seconds";
    last = run(1);
    EXPECT_EQ(last[0], 0.5f) << "bypassed, the voice passes dry";
    EXPECT_EQ(chain_.silenced_blocks(), 3u);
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

TEST_F(Misbehaving, APluginThatBreaksABlockNowAndThenIsBypassedOnlyWhenItDoesSoWithinTenSeconds) {
    // 48000 Hz and 256 frames a block: 100 blocks are 0.53 s, 2000 blocks are 10.7 s.
    struct Case {
        int every;
        bool bypassed;
    };
    for (const Case& c : {Case{100, true}, Case{2000, false}}) {
        SCOPED_TRACE(c.every);
        ASSERT_TRUE(chain_.set_slot_bypass(0, false));
        for (int bad = 0; bad < 3; ++bad) {
            misbehave_(0);
            run(c.every - 1);
            misbehave_(1);
            EXPECT_EQ(run(1)[0], 0.0f) << "the broken block is silence";
        }
        misbehave_(0);
        EXPECT_EQ(bypassed(), c.bypassed);
    }
    // The singer may switch it on again, and it is heard.
    ASSERT_TRUE(chain_.set_slot_bypass(0, false));
    EXPECT_FLOAT_EQ(run(1)[0], 0.05f);
}

TEST_F(Misbehaving, APluginThatKeepsOverrunningTheBlockIsBypassed) {
    // Each block takes the plug-in 50 ms, ten times what 256 frames at 48000 Hz last.
    misbehave_(4);
    run(2);
    EXPECT_FALSE(bypassed()) << "two late blocks are forgiven";
    run(1);
    EXPECT_TRUE(bypassed());
    EXPECT_EQ(run(1)[0], 0.5f) << "bypassed, the voice passes dry";
    misbehave_(0);
    ASSERT_TRUE(chain_.set_slot_bypass(0, false));
    EXPECT_FLOAT_EQ(run(1)[0], 0.05f);
    EXPECT_FALSE(bypassed());
}

TEST_F(Misbehaving, AThrowFromAnyCallIsStoppedThereAndTakesThePluginOut) {
    // NaN makes the chain reset the plug-in on the audio thread, and its setProcessing throws.
    misbehave_(5);
    EXPECT_EQ(run(1)[0], 0.0f);
    EXPECT_STREQ(instance_->threw(), "IAudioProcessor::setProcessing");
    misbehave_(0);
    EXPECT_EQ(run(1)[0], 0.5f) << "taken out, the voice passes dry";
    EXPECT_TRUE(bypassed());
    EXPECT_EQ(chain_.auto_bypassed(), 1u);
    // Switched on again it stays out: a plug-in that threw is not called into again.
    ASSERT_TRUE(chain_.set_slot_bypass(0, false));
    EXPECT_EQ(run(1)[0], 0.5f);
    EXPECT_TRUE(bypassed());
}

TEST_F(Misbehaving, ASetUpThatThrowsAtANewRateCostsTheSlotAndNotTheChain) {
    misbehave_(6);  // std::bad_alloc from setupProcessing
    auto prepared = chain_.prepare(96000, kFrames);
    ASSERT_FALSE(prepared);
    EXPECT_NE(prepared.error().message.find("IAudioProcessor::setupProcessing threw"), std::string::npos)
        << prepared.error().message;
    EXPECT_TRUE(bypassed());
    misbehave_(0);
    EXPECT_EQ(run(1)[0], 0.5f);
    EXPECT_EQ(chain_.sample_rate(), 96000u);
}

TEST_F(Misbehaving, ATeardownThatThrowsEndsTheSlotAndNotTheProgram) {
    misbehave_(7);  // throws from setActive
    EXPECT_TRUE(chain_.remove(0));
    EXPECT_TRUE(chain_.empty());
    misbehave_(0);
    auto module = load_vst3_module(kFixture);
    ASSERT_TRUE(module);
    auto again = make_vst3_instance(*module, 48000, kFrames);
    ASSERT_TRUE(again);
    misbehave_(5);  // and from setProcessing
    again->reset();
}

/// The stack of the thread that runs the plug-in is gone when the fault comes: the handler runs
/// on a stack of its own, on the audio thread and on the thread that sets plug-ins up alike.
TEST(StackOverflow, ThePluginThatRanOutOfStackIsNamedInTheFaultRecord) {
    const auto plugin = std::filesystem::path(VANTOR_FIXTURES) / "stack_overflow.so";
    const auto record = std::filesystem::temp_directory_path() / ("stack_overflow_" + std::to_string(::getpid()));
    for (bool on_audio_thread : {true, false}) {
        SCOPED_TRACE(on_audio_thread ? "audio thread" : "set-up thread");
        std::filesystem::remove(record);
        const pid_t child = ::fork();
        if (child == 0) {
            install_plugin_fault_record(record);
            std::thread([&] {
                auto module = load_vst3_module(plugin);
                if (!module) ::_exit(3);
                auto instance = make_vst3_instance(*module, 48000, kFrames);
                if (!instance) ::_exit(3);
                std::vector<float> block(2 * kFrames, 0.5f);
                if (on_audio_thread) {
                    EffectChain chain(48000, kFrames);
                    if (!chain.add(std::move(*instance), plugin.string())) ::_exit(4);
                    chain.set_bypass(false);
                    std::thread([&] {
                        realtime::AudioThreadScope audio;
                        chain.process({block.data(), kFrames});
                    }).join();
                } else {
                    (*instance)->process({block.data(), kFrames});
                }
            }).join();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A sanitizer's handler, handed the fault, reports it and exits instead.
        ASSERT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == 1) << "exit " << WEXITSTATUS(status);
        std::ifstream in(record);
        std::string named;
        std::getline(in, named);
        EXPECT_EQ(named, plugin.string());
    }
    std::filesystem::remove(record);
}

}  // namespace
}  // namespace vantor::vst3_host
