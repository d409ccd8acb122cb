/*
 * Builds the main output from the captured voice, piece by piece and in place. The voice is read
 * from its ring and passes fader, insert effects and leveler; the sends, the backing and the
 * remote ensemble are added, then come master fader and limiter. Along the way, copies are kept in
 * the context's buffers for later stages, so the order of steps in mix_piece is part of how it
 * works. The finished mix is metered and handed to the broadcast sinks, which may get a different
 * signal from the local output.
 */
#include "vantor/audio-engine/blocks/output_block.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "mix_stages.hpp"
#include "vantor/base/dsp/sound_samples.hpp"

namespace vantor::audio_engine {
namespace {

using namespace stages;

// The exchange takes a toggle request exactly once, and several requests between two pieces count
// as one. A new configuration stays pending if its lock is busy and is picked up by a later piece.
void apply_gate_controls(OutputProcessContext& c) noexcept {
    if (c.shared.gate_control->toggle_request.exchange(false)) c.gate.toggle_lock();
    c.shared.gate_control->pending.try_with([&](std::optional<gate_engine::GateConfig>& pending) {
        if (pending) c.gate.set_config(*pending);
        pending.reset();
        return true;
    });
}

void mix_piece(OutputProcessContext& c, dsp::StereoBlock block) noexcept {
    const MixerParams& m = *c.shared.mixer;
    AudioSessionStats& stats = *c.shared.stats;
    const std::size_t frames = block.frames(), n = block.samples();
    float* const out = block.data();
    auto scratch = [frames](std::vector<float>& samples) { return dsp::StereoBlock{samples.data(), frames}; };

    apply_gate_controls(c);
    const bool input_plays = !c.input_link || c.input_link->load();
    // A short read is counted as an underrun only while the input is meant to play.
    if (c.input_bridge.read(c.main_input, block).short_read && input_plays) stats.count(Counter::main_input_underrun);
    // -1 tells the reader of the statistics that no delay is known yet, as before the ring has
    // first primed.
    stats.input_ring_ms.store(static_cast<float>(c.input_bridge.mean_delay_ms().value_or(-1)));

    // Measured ahead of the vocal fader and mute, so neither moves the gate. The gate's result
    // goes out as status and does not change the samples here.
    double energy = 0;
    for (std::size_t i = 0; i < n; ++i) energy += static_cast<double>(out[i]) * out[i];
    float level = n == 0 ? 0.0f : static_cast<float>(std::sqrt(energy / static_cast<double>(n)));
    c.gate.update(level, std::numeric_limits<float>::max(), static_cast<std::uint32_t>(frames));
    c.shared.gate_status->pack(c.gate.status());

    if (m.muted_of(Channel::Vocal)) {
        std::fill_n(out, n, 0.0f);
    } else {
        scale(block, m.volume_of(Channel::Vocal));
    }
    // Kept after the fader but before the inserts: this is what a pre-insert send takes, so a
    // muted voice is silent there too.
    std::memcpy(c.dry.data(), out, n * sizeof(float));
    // If the chain is busy, the voice passes this piece without its insert effects.
    c.shared.insert->try_with([&](vst3_host::EffectChain& fx) {
        fx.process(block);
        stats.auto_bypassed_slots[0].store(fx.auto_bypassed());
        return true;
    });
    if (c.leveler) {
        auto& leveler = *c.leveler;
        dsp::process_soundly(
            block, [&] { leveler.process(block, c.karaoke_level_db); },  // the bus's level of the previous block
            [&] { leveler.reset(); });
    }
    publish(stats, kVocal, measure(block));
    // The voice as it stands in the mix, before anything is added. It goes to the ensemble, and
    // the single-stream case below subtracts and restores exactly this copy.
    std::memcpy(c.processed.data(), out, n * sizeof(float));

    const bool sends = m.sends_active.load();
    // With sends switched off the call is still made with level 0, so a sounding send fades out
    // over the piece and does not stop dead.
    const bool send1_active = run_send(c, 1, sends ? m.send1_level.load() : 0.0f, m.send1_pre_insert.load(),
                                       c.send1_previous, scratch(c.send1_block), block);
    const bool send2_active = run_send(c, 2, sends ? m.send2_level.load() : 0.0f, m.send2_pre_insert.load(),
                                       c.send2_previous, scratch(c.send2_block), block);

    const bool vocal_removed = c.routing.single_stream && !c.routing.output_is_cable && !stats.monitor_vocal.load();
    if (vocal_removed) {
        // Done after the sends because a post-insert send reads the voice from `out`. The returns
        // remain: voice 0.5 plus return 0.1 leaves 0.1.
        for (std::size_t i = 0; i < n; ++i) out[i] -= c.processed[i];
    }

    const bool collabo = c.shared.collabo && c.shared.collabo->enabled.load();
    // mix_backing only adds to this stem, so it has to start from silence.
    if (collabo) std::fill_n(c.collabo_oke.data(), n, 0.0f);
    bool bgm_taken = mix_backing(c, block, collabo);
    if (collabo) {
        run_collabo(c, block);
        dsp::scrub(out, n);  // the members come over the network
    }
    const bool monitor_plays = c.monitor_bgm && !c.routing.single_stream && (!c.monitor_link || c.monitor_link->load());
    // After a missed lock the BGM buffer still holds the previous piece, which the monitor would
    // play twice.
    if (bgm_taken && monitor_plays) feed_monitor(c, frames, send1_active, send2_active);

    // Whatever reached the mix, the limiter, the meters, the loudness meter and the cable's
    // resampler, all of which keep state, only ever see sound samples.
    dsp::scrub(out, n);
    const bool master_muted = m.muted_of(Channel::Master);
    // Zero while muted, so the voice put back into the broadcast below is silent as well.
    const float master = master_muted ? 0.0f : m.volume_of(Channel::Master);
    if (master_muted) {
        std::fill_n(out, n, 0.0f);
    } else {
        scale(block, master);
    }

    // With the voice taken out of the local output, the broadcast puts it back: limited and
    // measured on its own, so the stream keeps the ceiling and its loudness includes the voice.
    dsp::StereoBlock broadcast = block;
    if (vocal_removed) {
        broadcast = scratch(c.broadcast);
        // The voice was taken out before the master fader, so it gets that gain here: 0.2 in
        // `out`, voice 0.5 and master 0.8 give 0.6. This must read `out` before the local limiter
        // changes it.
        for (std::size_t i = 0; i < n; ++i) broadcast.data()[i] = out[i] + c.processed[i] * master;
        limit(c, c.broadcast_limiter, broadcast, false);
    }
    limit(c, c.limiter, block, true);
    // Unless the voice was removed, `broadcast` is a view of `block`, so it can only be measured
    // after the limiter above.
    publish(stats, kMaster, measure(broadcast));
    stats.set_loudness(c.meter.process(broadcast));

    const bool output_muted = m.main_output_muted.load();
    if (c.bus) {
        if (output_muted) {
            // The silence goes into the scratch buffer, not into `block`: a single stream that is
            // not the cable keeps playing locally while the sinks receive zeros.
            std::fill_n(c.broadcast.data(), n, 0.0f);
            broadcast = scratch(c.broadcast);
        }
        c.bus->try_with([&](BroadcastBus& sinks) {
            sinks.write(broadcast);
            return true;
        });
    }
    if (output_muted && (!c.routing.single_stream || c.routing.output_is_cable)) std::fill_n(out, n, 0.0f);
}

}  // namespace

// The pitch shifter's initializer reads the member `shared`, since `s` has been moved from by
// then, so `shared` must stay declared ahead of it.
OutputProcessContext::OutputProcessContext(OutputShared s, const gate_engine::GateConfig& gate_config,
                                           std::uint32_t rate, std::size_t max_block_frames, OutputRouting r,
                                           RingReader input, const BridgePlan& input_plan, RingWriter monitor,
                                           SharedBus b)
    : shared(std::move(s)),
      gate(gate_config, rate),
      sample_rate(rate),
      routing(r),
      main_input(std::move(input)),
      input_bridge(input_plan),
      monitor_bgm(std::move(monitor)),
      bus(std::move(b)),
      pitch_shifter(shared.pitch && shared.pitch->method.load() == 0 ? oke_pitch::PitchMethod::two_tap
                                                                     : oke_pitch::PitchMethod::wsola),
      meter(rate),
      youtube_reader(2 * max_block_frames) {
    // All have the same size, because process_output_block takes the piece length from `dry` alone
    // and the stages use the others to that length.
    for (auto* scratch : {&dry, &processed, &send1_block, &send2_block, &karaoke, &bgm_block, &monitor_feed, &broadcast,
                          &collabo_oke}) {
        scratch->assign(2 * max_block_frames, 0.0f);
    }
    if (shared.normalizer) normalizer.emplace(shared.normalizer, rate);
    if (shared.leveler) leveler.emplace(shared.leveler, rate);
}

void process_output_block(OutputProcessContext& context, dsp::StereoBlock out) noexcept {
    // With scratch for 512 frames, a block of 1200 runs as 512, 512 and 176.
    const std::size_t piece = context.dry.size() / dsp::StereoBlock::kChannels;
    for (std::size_t at = 0; at < out.frames(); at += piece)
        mix_piece(context, out.part(at, std::min(piece, out.frames() - at)));
}

}  // namespace vantor::audio_engine
