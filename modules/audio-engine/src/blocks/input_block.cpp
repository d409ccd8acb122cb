/*
 * Turns captured samples into the voice that the rest of the engine mixes. Each pair of channels
 * is averaged into dual mono, scrubbed and pushed to the main ring; when monitoring is on, the
 * same piece also goes through the vocal fader into a second ring. The main ring gets the voice
 * ahead of fader and mute, because the output block applies those itself.
 */
#include "vantor/audio-engine/blocks/input_block.hpp"

#include <algorithm>

#include "vantor/base/dsp/sound_samples.hpp"
#include "vantor/base/realtime_log.hpp"

namespace vantor::audio_engine {
namespace {

constexpr log::RealtimeTarget kLog{"audio_engine::stream::input_proc"};
log::EveryNth monitor_overflows{200};

void process_piece(InputProcessContext& c, const float* samples, std::size_t n) noexcept {
    float* mono = c.dual_mono.data();
    for (std::size_t i = 0; i + 1 < n; i += 2) {
        // A microphone on one side only, say 0.8 left and 0 right, comes out as 0.4 on both.
        float m = (samples[i] + samples[i + 1]) * 0.5f;
        mono[i] = m;
        mono[i + 1] = m;
    }
    if (n % 2 != 0) mono[n - 1] = samples[n - 1];
    dsp::scrub(mono, n);  // a broken sample from the device never reaches a ring or a filter

    std::size_t pushed = c.main_input.push(mono, n);
    if (pushed < n) kLog.trace("Input ring buffer overflow: dropped {} samples", n - pushed);

    if (!c.monitor_vocal || !c.stats->monitor_vocal.load()) return;
    // Without a link the monitor ring is fed at all times; with one, only while it reads true.
    if (c.monitor_link && !c.monitor_link->load()) return;
    float* voice = c.monitor_block.data();
    if (c.mixer->muted_of(Channel::Vocal)) {
        // Silence is pushed rather than nothing, so a mute does not starve the monitor's ring and
        // make its reader prime again.
        std::fill_n(voice, n, 0.0f);
    } else {
        float gain = c.mixer->volume_of(Channel::Vocal);
        for (std::size_t i = 0; i < n; ++i) voice[i] = mono[i] * gain;
    }
    std::size_t fit = c.monitor_vocal.push(voice, n);
    if (fit < n) {
        c.stats->count(Counter::monitor_vocal_overflow);
        std::uint32_t events = 0;
        if (monitor_overflows.admit(events)) {
            kLog.warn("Monitor vocal ring overflow: dropped {} samples ({} events)", n - fit, events);
        }
    }
}

}  // namespace

InputProcessContext::InputProcessContext(RingWriter main, RingWriter monitor, std::shared_ptr<AudioSessionStats> s,
                                         std::shared_ptr<const MixerParams> m, std::size_t max_block_frames)
    : main_input(std::move(main)),
      monitor_vocal(std::move(monitor)),
      stats(std::move(s)),
      mixer(std::move(m)),
      dual_mono(2 * max_block_frames, 0.0f),
      monitor_block(2 * max_block_frames, 0.0f) {}

// The scratch buffers set the piece length, so a block longer than the context was built for is
// split, not overrun.
void process_input_block(InputProcessContext& context, const float* samples, std::size_t count) noexcept {
    const std::size_t piece = context.dual_mono.size();
    for (std::size_t at = 0; at < count; at += piece) process_piece(context, samples + at, std::min(piece, count - at));
}

}  // namespace vantor::audio_engine
