/*
 * Builds an output block's context with its shared state and drives it one block at a time. A test
 * sets faders and switches through the shared records, calls mix() to queue a microphone block and
 * process it, then reads the returned local output and the last block sent to the broadcast.
 * Because nothing here primes, corrects or colours the signal, the tests can work out expected
 * samples by multiplying gains.
 */
#pragma once
// A stream set's blocks wired by hand: rings that read at once (no priming), a capturing sink,
// an effect chain of pass-through slots and a constant backing source.

#include <memory>
#include <vector>

#include "vantor/audio-engine/blocks/input_block.hpp"
#include "vantor/audio-engine/blocks/monitor_block.hpp"
#include "vantor/audio-engine/blocks/output_block.hpp"

namespace vantor::audio_engine::test {

constexpr std::uint32_t kRate = 48000;
// Frames count left and right pairs, samples count floats: 256 frames are 512 samples.
constexpr std::size_t kFrames = 256, kSamples = 2 * kFrames;

// With no priming the first read already returns audio. The band of 2^30 frames is far wider than
// any ring here can hold, so the fill level never leaves it and no frame is added or dropped to
// correct it.
inline BridgePlan immediate_plan() {
    BridgePlan plan;
    plan.prime_frames = 0;
    plan.band_frames = 1u << 30;
    plan.grace_frames = 0;
    return plan;
}

// Keeps only the latest block, since each write replaces the one before. It refers to the caller's
// vector, which must outlive it, and reserves ahead so that write() needn't allocate in the mix.
class Capture final : public BroadcastSink {
public:
    explicit Capture(std::vector<float>& into) : into_(into) { into_.reserve(1 << 20); }
    const std::string& name() const noexcept override { return name_; }
    void write(dsp::ConstStereoBlock block) noexcept override {
        into_.assign(block.data(), block.data() + block.samples());
    }
    void shutdown() noexcept override {}

private:
    std::string name_ = "capture";
    std::vector<float>& into_;
};

// Leaves the block untouched and reports success, so a send's return equals what was tapped.
class PassThrough final : public vst3_host::SlotProcessor {
public:
    std::string_view display_name() const noexcept override { return "pass"; }
    std::string_view format_name() const noexcept override { return "Built-in"; }
    Status prepare(std::uint32_t, std::size_t) override { return ok(); }
    bool process(dsp::StereoBlock) noexcept override { return true; }
};

class ConstantBacking final : public BackingSource {
public:
    explicit ConstantBacking(float value) : value_(value) {}
    void fill_buffer(dsp::StereoBlock out) noexcept override { std::fill_n(out.data(), out.samples(), value_); }

private:
    float value_;
};

// With 0 slots the chain has nothing to run; the fixture uses that for the insert and one slot for
// each send.
inline SharedChain chain_with_slots(std::size_t slots) {
    auto chain = std::make_shared<Guarded<vst3_host::EffectChain>>(kRate, kFrames);
    chain->with([&](vst3_host::EffectChain& c) {
        for (std::size_t i = 0; i < slots; ++i) (void)c.add(std::make_unique<PassThrough>(), std::nullopt);
        c.set_bypass(false);
    });
    return chain;
}

// Must stay where it was built, because the sink refers to its broadcast vector. Without the
// monitor the feed is an unset writer, and without the bus the sinks pointer is null.
struct MixFixture {
    explicit MixFixture(OutputRouting routing = {}, bool monitor = false, bool bus = true) {
        shared.gate_control = std::make_shared<GateControl>();
        shared.gate_status = gate_engine::new_gate_status_cell();
        shared.stats = std::make_shared<AudioSessionStats>();
        shared.mixer = std::make_shared<MixerParams>();
        shared.mixer->limiter_enabled.store(false);  // the soft clip is exact below 0.95
        shared.insert = chain_with_slots(0);
        shared.send1 = chain_with_slots(1);
        shared.send2 = chain_with_slots(1);
        shared.bgm = std::make_shared<Guarded<BackingSlot>>();
        // 65,536 samples, room for 128 blocks of the usual size.
        auto input = make_ring(1 << 16);
        mic = input.writer;
        RingWriter feed;
        if (monitor) {
            auto backing = make_ring(1 << 16);
            feed = backing.writer;
            monitor_backing = backing.reader;
        }
        SharedBus sinks;
        if (bus) {
            sinks = std::make_shared<Guarded<BroadcastBus>>();
            sinks->with([&](BroadcastBus& b) { b.add_sink(std::make_unique<Capture>(broadcast)); });
        }
        // Comes last, once the shared records are filled in.
        context = std::make_unique<OutputProcessContext>(shared, gate_engine::GateConfig{}, kRate, kFrames, routing,
                                                         input.reader, immediate_plan(), feed, sinks);
    }

    /// Queues `mic_level` on both channels (as a 3 kHz square wave when `tone`) and mixes one block.
    std::vector<float> mix(float mic_level, bool tone = false) {
        // The output starts at 7.0, so samples the block fails to write stand out.
        std::vector<float> in(kSamples, mic_level), out(kSamples, 7.0f);
        if (tone) {
            // The sign flips every 16 samples, which is 8 frames; a period of 16 frames at 48,000
            // Hz gives the 3 kHz.
            for (std::size_t i = 0; i < kSamples; ++i) in[i] = (i / 16) % 2 == 0 ? mic_level : -mic_level;
        }
        mic.push(in.data(), in.size());
        process_output_block(*context, {out.data(), out.size() / 2});
        return out;
    }

    OutputShared shared;
    RingWriter mic;
    RingReader monitor_backing;
    std::vector<float> broadcast;
    // Declared last and so destroyed first, while the vector its sink writes to still exists.
    std::unique_ptr<OutputProcessContext> context;
};

}  // namespace vantor::audio_engine::test
