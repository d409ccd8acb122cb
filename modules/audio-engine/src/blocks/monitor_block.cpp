/*
 * Plays the separate monitor device from two rings, the voice and the backing, which other audio
 * callbacks fill. Each ring is read through its own ClockBridge, which absorbs the drift between
 * the devices' clocks. The two are summed, then pass the master fader, the soft clip and, after a
 * start or rejoin, a short fade-in.
 */
#include "vantor/audio-engine/blocks/monitor_block.hpp"

#include <algorithm>

#include "vantor/audio-engine/dsp/soft_clip.hpp"
#include "vantor/base/dsp/decibels.hpp"
#include "vantor/base/realtime_log.hpp"

namespace vantor::audio_engine {
namespace {

constexpr log::RealtimeTarget kLog{"audio_engine::stream::monitor_proc"};
log::EveryNth vocal_underruns{50};
log::EveryNth bgm_underruns{50};

void note_underrun(log::EveryNth& pace, const char* what, std::size_t missing) noexcept {
    std::uint32_t events = 0;
    if (pace.admit(events)) kLog.warn("Monitor {} ring underrun: short {} samples ({} events)", what, missing, events);
}

constexpr float kFadeSeconds = 0.01f;

/// Raises the gain towards 1 once either ring sounds; silence while both prime keeps it at 0.
void fade_in(MonitorProcessContext& c, dsp::StereoBlock out) noexcept {
    if (c.vocal_bridge.priming() && c.bgm_bridge.priming()) {
        std::fill_n(out.data(), out.samples(), 0.0f);
        return;
    }
    // At 48,000 Hz the step is 1/480, so full gain is reached after 480 frames. The inner max
    // keeps a rate of 0 from dividing by zero.
    const float step =
        1.0f / (kFadeSeconds * static_cast<float>(std::max<std::uint32_t>(c.vocal_bridge.plan().sample_rate, 1)));
    for (std::size_t i = 0; i < out.frames(); ++i) {
        // Raised once per frame, not per sample, so both channels get the same gain.
        c.fade = std::min(1.0f, c.fade + step);
        out.left(i) *= c.fade;
        out.right(i) *= c.fade;
    }
}

void process_piece(MonitorProcessContext& c, dsp::StereoBlock block) noexcept {
    float* const out = block.data();
    const std::size_t n = block.samples();
    if (c.stats->monitor_vocal.load()) {
        // Taken before the read drains the ring: with 512 samples wanted and 200 there, 312 are
        // logged as short.
        std::size_t before = c.monitor_vocal.readable();
        const bool input_plays = !c.input_link || c.input_link->load();
        if (c.vocal_bridge.read(c.monitor_vocal, block).short_read && input_plays) {
            note_underrun(vocal_underruns, "vocal", n - std::min(before, n));
        }
    } else {
        // Whatever is left in the ring would otherwise be heard late when the voice is switched on
        // again.
        c.monitor_vocal.discard_all();
        std::fill_n(out, n, 0.0f);
    }
    float* backing = c.backing.data();
    std::size_t before = c.monitor_bgm.readable();
    if (c.bgm_bridge.read(c.monitor_bgm, {backing, block.frames()}).short_read) {
        note_underrun(bgm_underruns, "BGM", n - std::min(before, n));
    }
    for (std::size_t i = 0; i < n; ++i) out[i] += backing[i];

    if (n == 0) return;
    // Both rings have been read by now, so they do not fill up during a mute. The fade does not
    // advance while muted.
    if (c.mixer->muted_of(Channel::Master)) {
        std::fill_n(out, n, 0.0f);
        return;
    }
    float master = c.mixer->volume_of(Channel::Master);
    if (!dsp::is_unity(master)) {
        for (std::size_t i = 0; i < n; ++i) out[i] *= master;
    }
    soft_clip(block);
    if (c.fade < 1.0f) fade_in(c, block);
}

}  // namespace

MonitorProcessContext::MonitorProcessContext(RingReader vocal, RingReader bgm, const BridgePlan& vocal_plan,
                                             const BridgePlan& bgm_plan, std::shared_ptr<AudioSessionStats> s,
                                             std::shared_ptr<const MixerParams> m, std::size_t max_block_frames)
    : monitor_vocal(std::move(vocal)),
      monitor_bgm(std::move(bgm)),
      vocal_bridge(vocal_plan),
      bgm_bridge(bgm_plan),
      stats(std::move(s)),
      mixer(std::move(m)),
      backing(2 * max_block_frames, 0.0f) {}

// Brings the context back to its starting state: old audio is dropped, fresh bridges with the same
// plans prime and settle anew, and the gain climbs from 0 again. It changes without a lock what
// process_monitor_block uses, so the two must not run at the same time.
void MonitorProcessContext::rejoin() noexcept {
    monitor_vocal.discard_all();
    monitor_bgm.discard_all();
    vocal_bridge = ClockBridge(vocal_bridge.plan());
    bgm_bridge = ClockBridge(bgm_bridge.plan());
    fade = 0;
}

void process_monitor_block(MonitorProcessContext& context, dsp::StereoBlock out) noexcept {
    // The backing buffer holds interleaved stereo, so half its size is the longest piece in
    // frames.
    const std::size_t piece = context.backing.size() / dsp::StereoBlock::kChannels;
    for (std::size_t at = 0; at < out.frames(); at += piece) {
        process_piece(context, out.part(at, std::min(piece, out.frames() - at)));
    }
}

}  // namespace vantor::audio_engine
