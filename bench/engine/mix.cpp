// The mix without effects: one 256-frame block at 48 kHz with limiter, meters and loudness.

#include <cmath>
#include <vector>

#include "figures.hpp"
#include "vantor/audio-engine/blocks/output_block.hpp"

namespace vantor::bench {

namespace {
constexpr std::uint32_t kRate = 48000;
constexpr std::size_t kFrames = 256;
}  // namespace

void mix(Verdict& verdict) {
    audio::OutputShared shared;
    shared.gate_control = std::make_shared<audio::GateControl>();
    shared.gate_status = gate::new_gate_status_cell();
    shared.stats = std::make_shared<audio::AudioSessionStats>();
    shared.mixer = std::make_shared<audio::MixerParams>();
    auto chain = [] {
        auto c = std::make_shared<Guarded<plugins::EffectChain>>(kRate, kFrames);
        (void)c->with([](plugins::EffectChain& fx) { fx.set_bypass(false); });
        return c;
    };
    shared.insert = chain();
    shared.send1 = chain();
    shared.send2 = chain();
    shared.bgm = std::make_shared<Guarded<audio::BackingSlot>>();
    auto input = audio::make_ring(1 << 16);
    audio::BridgePlan plan = audio::BridgePlan::for_blocks(kFrames, kFrames, kRate, true);
    audio::OutputProcessContext context(shared, gate::GateConfig{}, kRate, kFrames, {}, input.reader, plan, {},
                                        nullptr);

    std::vector<float> mic(2 * kFrames), out(2 * kFrames);
    for (std::size_t i = 0; i < kFrames; ++i)
        mic[2 * i] = mic[2 * i + 1] = 0.3f * std::sin(0.05f * static_cast<float>(i));
    const int blocks = 200000;
    double seconds = seconds_of([&] {
        for (int b = 0; b < blocks; ++b) {
            input.writer.push(mic.data(), mic.size());
            audio::process_output_block(context, out.data(), out.size());
        }
    });
    double fraction = seconds / blocks / (static_cast<double>(kFrames) / kRate) * 100.0;
    verdict.figure("mix without effects, share of a 256-frame period at 48 kHz", fraction, "%", "<= 1 %",
                   fraction <= 1.0);
}

}  // namespace vantor::bench
