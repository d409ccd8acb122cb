// The mix without effects: one 256-frame block at 48 kHz with limiter, meters and loudness; and
// the same with the remote-ensemble bridge of the tests (four members) when it is built.

#include <cmath>
#include <vector>

#include "parts.hpp"
#include "vantor/audio-engine/blocks/output_block.hpp"

namespace vantor::bench {

namespace {
constexpr std::uint32_t kRate = 48000;
// A block lasts 256 / 48000 s, about 5.33 ms, which is the period the shares refer to.
constexpr std::size_t kFrames = 256;

/// The mix's share of a period, in percent, with the bridge's slot and settings when given.
double share_of_period(audio_engine::SharedCollabo collabo, std::shared_ptr<audio_engine::CollaboParams> params) {
    audio_engine::OutputShared shared;
    shared.gate_control = std::make_shared<audio_engine::GateControl>();
    shared.gate_status = gate_engine::new_gate_status_cell();
    shared.stats = std::make_shared<audio_engine::AudioSessionStats>();
    shared.mixer = std::make_shared<audio_engine::MixerParams>();
    // Bypass is turned off but no effect is added: the chains are enabled and empty.
    auto chain = [] {
        auto c = std::make_shared<Guarded<vst3_host::EffectChain>>(kRate, kFrames);
        (void)c->with([](vst3_host::EffectChain& fx) { fx.set_bypass(false); });
        return c;
    };
    shared.insert = chain();
    shared.send1 = chain();
    shared.send2 = chain();
    shared.bgm = std::make_shared<Guarded<audio_engine::BackingSlot>>();
    // Both are null for the plain mix. The rest of the setup is the same for either call, so the
    // two figures differ only by the bridge.
    shared.collabo_engine = std::move(collabo);
    shared.collabo = std::move(params);
    auto input = audio_engine::make_ring(1 << 16);
    audio_engine::BridgePlan plan = audio_engine::BridgePlan::for_blocks(kFrames, kFrames, kRate, true);
    audio_engine::OutputProcessContext context(shared, gate_engine::GateConfig{}, kRate, kFrames, {}, input.reader,
                                               plan, {}, nullptr);

    std::vector<float> mic(2 * kFrames), out(2 * kFrames);
    // Filled once before the timing starts, so the cost of the sine is not counted; the same 256
    // frames are sent for every block.
    for (std::size_t i = 0; i < kFrames; ++i)
        mic[2 * i] = mic[2 * i + 1] = 0.3f * std::sin(0.05f * static_cast<float>(i));
    const int blocks = 200000;
    double seconds = seconds_of([&] {
        for (int b = 0; b < blocks; ++b) {
            // One block goes in, 512 samples for 256 stereo frames, before one is processed, so
            // that input is waiting in the ring. The push is part of the measured time.
            input.writer.push(mic.data(), mic.size());
            audio_engine::process_output_block(context, {out.data(), out.size() / 2});
        }
    });
    // Time per block over the period: 5 s for 200,000 blocks would be 25 µs each, or 0.47 % of
    // 5333 µs.
    return seconds / blocks / (static_cast<double>(kFrames) / kRate) * 100.0;
}
}  // namespace

void mix(Verdict& verdict) {
    double fraction = share_of_period(nullptr, nullptr);
    verdict.at_most("2: mix without effects, share of a 256-frame period at 48 kHz", fraction, "%", 1);
#ifdef VANTOR_BRIDGE_FIXTURE
    auto params = std::make_shared<audio_engine::CollaboParams>();
    // The engine gets the same params object that the mix is given later, so the enabled flag set
    // below is seen through both. If loading fails, the plain mix has already been reported.
    auto engine = audio_engine::CollaboEngine::load_bridge(VANTOR_BRIDGE_FIXTURE, kRate, 8192, params);
    if (!engine) {
        verdict.not_measured("9: mix with a four-member bridge", "the bridge did not load");
        return;
    }
    auto slot = std::make_shared<Guarded<audio_engine::CollaboSlot>>(std::move(*engine));
    params->enabled.store(true);
    double with_bridge = share_of_period(slot, params);
    // The limit covers the whole mix with the bridge in it, not the bridge's extra cost: 1.5 % is
    // 80 µs a block.
    verdict.at_most("9: mix with a four-member bridge, share of the period", with_bridge, "%", 1.5);
#endif
}

}  // namespace vantor::bench
