#include "vantor/vst3-host/effect_chain.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "vantor/base/realtime.hpp"

using namespace vantor;
using namespace vantor::vst3_host;

namespace {

// Multiplies by a gain, or adds an offset, and records what the chain asked of it.
class Probe final : public SlotProcessor {
public:
    // Lives outside the probe because the chain takes ownership of the probe itself. The probe
    // holds only a reference, so each test declares its log before the chain, which makes the log
    // outlive it.
    struct Log {
        int resets = 0;
        std::uint32_t rate = 0;
    };
    Probe(std::string name, float gain, float offset, Log& log, bool resets = false, bool fails = false)
        : name_(std::move(name)), gain_(gain), offset_(offset), log_(log), resets_(resets), fails_(fails) {}

    std::string_view display_name() const noexcept override { return name_; }
    std::string_view format_name() const noexcept override { return "Built-in"; }
    Status prepare(std::uint32_t rate, std::size_t) override {
        log_.rate = rate;
        return ok();
    }
    // A plug-in that throws is caught where its code is entered, and its slot reports the failure.
    bool process(dsp::StereoBlock block) noexcept override {
        for (float& x : block.interleaved()) x = x * gain_ + offset_;
        // The samples are already changed when failure is reported, which lets a test see what
        // becomes of a partial write.
        return !fails_;
    }
    bool resets_on_resume() const noexcept override { return resets_; }
    void reset() noexcept override { ++log_.resets; }

private:
    std::string name_;
    float gain_, offset_;
    Log& log_;
    bool resets_, fails_;
};

// Puts a NaN into the block for as many blocks as it is told, then passes it; remembers whether
// its input was ever broken and how often it was reset.
class Breaker final : public SlotProcessor {
public:
    Breaker(std::string format, int broken_blocks) : format_(std::move(format)), broken_blocks_(broken_blocks) {}

    std::string_view display_name() const noexcept override { return "Breaker"; }
    std::string_view format_name() const noexcept override { return format_; }
    Status prepare(std::uint32_t, std::size_t) override { return ok(); }
    bool process(dsp::StereoBlock block) noexcept override {
        // Both checks are needed: a NaN compares false with any limit, and 1e30 is finite yet far
        // too large. The flag is never cleared, so one bad sample in any block shows at the end.
        for (float x : block.interleaved()) saw_broken_input |= !std::isfinite(x) || std::fabs(x) > 1e6f;
        // Counts down on each call: with 2, the first two calls write a NaN and later ones pass
        // the block through. Only one right-channel sample is spoiled, so a silent left channel
        // shows that the chain reacts beyond the bad sample.
        if (broken_blocks_-- > 0) block.right(0) = std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    void reset() noexcept override { ++resets; }

    int resets = 0;
    bool saw_broken_input = false;

private:
    std::string format_;
    int broken_blocks_;
};

}  // namespace

TEST(EffectChainTest, RunsSlotsInOrderOnlyWhenSwitchedOn) {
    Probe::Log log;
    EffectChain chain(48000, 256);
    ASSERT_TRUE(chain.add(std::make_unique<Probe>("double", 2.0f, 0.0f, log), "builtin:a"));
    ASSERT_TRUE(chain.add(std::make_unique<Probe>("plus one", 1.0f, 1.0f, log), std::nullopt));
    std::vector<float> block(4, 1.0f);
    chain.process({block.data(), block.size() / 2});
    EXPECT_EQ(block[0], 1.0f) << "a new chain is bypassed";
    chain.set_bypass(false);
    chain.process({block.data(), block.size() / 2});
    EXPECT_EQ(block[0], 3.0f) << "(1 × 2) + 1: the second slot gets the first one's output";
    // The block is not refilled and still holds 3, so with the doubling slot out the result is 3 +
    // 1 = 4.
    ASSERT_TRUE(chain.set_slot_bypass(0, true));
    chain.process({block.data(), block.size() / 2});
    EXPECT_EQ(block[0], 4.0f);
    // Two slots make index 2 the first invalid one.
    EXPECT_FALSE(chain.set_slot_bypass(2, true));
    EXPECT_EQ(chain.remove(5).error().message, "Plugin index 5 out of range");
}

TEST(EffectChainTest, ASlotThatFailsIsBypassedAndTheRestStillRun) {
    Probe::Log log;
    EffectChain chain(48000, 256);
    chain.add(std::make_unique<Probe>("VComp", 2.0f, 0.0f, log, false, true), "builtin:vcomp");
    chain.add(std::make_unique<Probe>("plus one", 1.0f, 1.0f, log), std::nullopt);
    chain.set_bypass(false);
    std::vector<float> block(4, 1.0f);
    realtime::AudioThreadScope scope;
    chain.process({block.data(), block.size() / 2});
    EXPECT_EQ(block[0], 3.0f) << "the partial write stays and the next slot processes it";
    EXPECT_TRUE(chain.slot_infos()[0].bypassed);
    // Starts from the 3 left by the last call. A slot that still ran would give 3 × 2 + 1 = 7;
    // bypassed, it leaves 3 + 1 = 4.
    chain.process({block.data(), block.size() / 2});
    EXPECT_EQ(block[0], 4.0f);
}

TEST(EffectChainTest, ResumingResetsOnlyProcessorsThatAskAndANewRateSetsAllUp) {
    Probe::Log resetting, keeping;
    EffectChain chain(48000, 256);
    chain.add(std::make_unique<Probe>("VComp", 1.0f, 0.0f, resetting, true), "builtin:vcomp");
    chain.add(std::make_unique<Probe>("Tessel EQ", 1.0f, 0.0f, keeping, false), "builtin:tessel_eq");
    chain.set_slot_bypass(0, true);
    chain.set_bypass(false);
    // The repeated call changes no state, so it must not add a second reset.
    chain.set_bypass(false);
    EXPECT_EQ(resetting.resets, 1) << "only the change from bypassed to processing, also for a bypassed slot";
    EXPECT_EQ(keeping.resets, 0);

    ASSERT_TRUE(chain.prepare(44100, 512));
    EXPECT_EQ(resetting.rate, 44100u);
    EXPECT_EQ(keeping.rate, 44100u);
    auto infos = chain.slot_infos();
    EXPECT_TRUE(infos[0].bypassed) << "bypass flags survive";
    EXPECT_EQ(infos[1].path, "builtin:tessel_eq");
}

TEST(EffectChainTest, MovesClampToTheLastPlaceAndLabelsNameFormatAndEffect) {
    Probe::Log log;
    EffectChain chain(48000, 256);
    for (const char* name : {"VComp", "Tessel EQ", "QuinceGate"}) {
        ASSERT_TRUE(chain.add(std::make_unique<Probe>(name, 1.0f, 0.0f, log), std::nullopt));
    }
    EXPECT_EQ(chain.move(7, 0).error().message, "Plugin index 7 out of range (chain has 3 plugins)");
    // A destination past the end is clamped, here to index 2, giving Tessel EQ, QuinceGate, VComp;
    // a source past the end is an error, as above. Moving a slot onto itself then succeeds and
    // keeps that order.
    ASSERT_TRUE(chain.move(0, 99));
    ASSERT_TRUE(chain.move(1, 1));
    EXPECT_EQ(chain.slot_labels(),
              (std::vector<std::string>{"[Built-in] Tessel EQ", "[Built-in] QuinceGate", "[Built-in] VComp"}));
    EXPECT_EQ(chain.remove(3).error().message, "Plugin index 3 out of range");
    // With no slots even index 0 is invalid.
    EXPECT_EQ(EffectChain(48000, 256).move(0, 0).error().message, "Plugin index 0 out of range (chain has 0 plugins)");
}

TEST(EffectChainTest, NoSlotSeesABrokenSampleAndABrokenOutputIsSilencedAndReset) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* format;
        int broken_blocks;
        bool bypassed;
    };
    // A plug-in that comes back after its resets stays; one broken three blocks in a row goes.
    for (const Case& c :
         {Case{"Built-in", 5, false}, Case{"VST3", 2, false}, Case{"VST3", 3, true}, Case{"VST2", 9, true}}) {
        SCOPED_TRACE(testing::Message() << c.format << " broken for " << c.broken_blocks << " blocks");
        EffectChain chain(48000, 256);
        auto breaker = std::make_unique<Breaker>(c.format, c.broken_blocks);
        // Stays valid after the move, since moving the unique_ptr hands over ownership without
        // relocating the object. It is still read after the slot has been bypassed, so a bypassed
        // slot must stay in the chain.
        Breaker& first = *breaker;
        chain.add(std::move(breaker), std::nullopt);
        auto after = std::make_unique<Breaker>("Built-in", 0);
        Breaker& second = *after;
        chain.add(std::move(after), std::nullopt);
        chain.set_bypass(false);

        // A plug-in is bypassed after its third broken block in a row, so the VST2 case set to 9
        // silences only 3 blocks and the rest pass at 0.5. The built-in one is never bypassed and
        // silences all 5.
        const int silenced_blocks = c.bypassed ? 3 : c.broken_blocks;
        std::vector<float> block(8);
        realtime::AudioThreadScope audio_thread;
        // Building the chain and the buffer allocates, so the counters are cleared here and cover
        // only the loop.
        realtime::reset_audio_allocations();
        for (int n = 0; n < 6; ++n) {
            std::fill(block.begin(), block.end(), 0.5f);
            // Six blocks cycle through the four bad values, so each occurs at least once. Index 4
            // is the left sample of the third frame; block[0] staying at 0.5 shows that its
            // neighbours are kept.
            block[4] = std::array{std::numeric_limits<float>::quiet_NaN(), kInf, -kInf,
                                  1e30f}[static_cast<std::size_t>(n % 4)];
            chain.process({block.data(), block.size() / 2});
            const bool silenced = n < silenced_blocks;
            EXPECT_EQ(block[0], silenced ? 0.0f : 0.5f) << "block " << n;
            EXPECT_EQ(block[4], 0.0f) << "the broken input sample becomes silence";
        }
        EXPECT_EQ(realtime::audio_allocations(), 0u);
        EXPECT_EQ(realtime::audio_frees(), 0u);
        EXPECT_FALSE(first.saw_broken_input);
        EXPECT_FALSE(second.saw_broken_input);
        EXPECT_EQ(first.resets, silenced_blocks);
        EXPECT_EQ(chain.silenced_blocks(), static_cast<std::uint64_t>(silenced_blocks));
        EXPECT_EQ(chain.slot_infos()[0].bypassed, c.bypassed);
    }
}
