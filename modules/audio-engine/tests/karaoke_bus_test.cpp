// The karaoke bus's transposition in the output block: it acts on the backing routed to the bus,
// with the setting read from the pipeline's record at each block.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "mix_fixture.hpp"
#include "pitch_measure.hpp"

namespace vantor::audio_engine::test {
namespace {

class ToneBacking final : public BackingSource {
public:
    void fill_buffer(dsp::StereoBlock out) noexcept override {
        for (std::size_t f = 0; f < out.frames(); ++f, ++frame_) {
            auto x =
                static_cast<float>(0.3 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(frame_) / kRate));
            out.left(f) = out.right(f) = x;
        }
    }

private:
    std::uint64_t frame_ = 0;
};

std::vector<float> run_bus(MixFixture& mix, int blocks) {
    std::vector<float> left;
    for (int b = 0; b < blocks; ++b) {
        auto out = mix.mix(0.0f);
        for (std::size_t f = 0; f < kFrames; ++f) left.push_back(out[2 * f]);
    }
    return left;
}

TEST(KaraokeBus, TheBackingOnTheBusIsTransposedByThePipelinesSetting) {
    for (std::uint32_t method : {0u, 1u}) {
        MixFixture mix;
        mix.shared.pitch = std::make_shared<PitchParams>();
        mix.shared.pitch->set_method(method);
        mix.shared.pitch->set_semitones(12);
        mix.context = std::make_unique<OutputProcessContext>(mix.shared, gate_engine::GateConfig{}, kRate, kFrames,
                                                             OutputRouting{}, make_ring(1 << 16).reader,
                                                             immediate_plan(), RingWriter{}, nullptr);
        mix.shared.mixer->bgm_route_to_oke.store(true);
        mix.shared.bgm->with([](BackingSlot& s) { s.player = std::make_unique<ToneBacking>(); });
        auto left = run_bus(mix, 200);
        // An octave up; the two-tap method's crossfade bends it by a few tens of cents at most.
        EXPECT_NEAR(vantor::testing::median_pitch_hz(left, left.size() / 2, left.size(), kRate), 880, 18) << method;
    }
}

}  // namespace
}  // namespace vantor::audio_engine::test
