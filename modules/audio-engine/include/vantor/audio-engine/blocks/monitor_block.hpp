#pragma once
/// The singer's monitor on its own device: the voice from the input side (after the vocal fader,
/// before the insert chain) plus the backing and send returns that the output block prepared,
/// through the master fader and the soft clip. The master fader is applied here only.
///
/// Runs on the monitor device's callback thread; both rings come from other clocks and are read
/// through clock bridges. Allocation-free.
///
/// A monitor whose device has gone stays built but silent: the input and output sides queue
/// nothing while its link reads false, and when the device returns it rejoins with fresh rings
/// and fades in over 10 ms, so the headphones come back without a click.

#include <cstddef>
#include <memory>
#include <vector>

#include "vantor/audio-engine/blocks/clock_bridge.hpp"
#include "vantor/audio-engine/shared/mixer_params.hpp"
#include "vantor/audio-engine/shared/relaxed.hpp"
#include "vantor/audio-engine/shared/session_stats.hpp"

namespace vantor::audio_engine {

/// Whether the monitor device plays: the sides that feed it queue only while it is true.
using MonitorLink = std::shared_ptr<Relaxed<bool>>;

struct MonitorProcessContext {
    MonitorProcessContext(RingReader monitor_vocal, RingReader monitor_bgm, const BridgePlan& vocal_plan,
                          const BridgePlan& bgm_plan, std::shared_ptr<AudioSessionStats> stats,
                          std::shared_ptr<const MixerParams> mixer, std::size_t max_block_frames);

    RingReader monitor_vocal, monitor_bgm;
    ClockBridge vocal_bridge, bgm_bridge;
    std::shared_ptr<AudioSessionStats> stats;
    std::shared_ptr<const MixerParams> mixer;
    std::vector<float> backing;
    float fade = 1;          // gain of the fade-in after a rejoin; 1 once it is over
    MonitorLink input_link;  // null: the microphone always plays; while false its silence is no underrun

    /// Makes the monitor start afresh: both rings emptied, both bridges priming, the fade at 0.
    /// Only while no monitor stream runs, which makes the caller the rings' reader.
    void rejoin() noexcept;
};

void process_monitor_block(MonitorProcessContext& context, dsp::StereoBlock out) noexcept;

}  // namespace vantor::audio_engine
