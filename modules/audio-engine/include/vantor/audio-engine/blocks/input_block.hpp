#pragma once
/// The input side of the engine: each captured microphone block becomes dual mono, (L + R) / 2 on
/// both channels, and is queued for the output block; when the singer monitors their own voice on
/// a separate device, the voice after the vocal fader is queued for it as well.
///
/// Runs on the input device's callback thread. Allocation-free: the scratch blocks are sized at
/// construction and a longer block is taken in pieces.

#include <cstddef>
#include <memory>
#include <vector>

#include "vantor/audio-engine/blocks/monitor_block.hpp"
#include "vantor/audio-engine/ring.hpp"
#include "vantor/audio-engine/shared/mixer_params.hpp"
#include "vantor/audio-engine/shared/session_stats.hpp"

namespace vantor::audio_engine {

struct InputProcessContext {
    InputProcessContext(RingWriter main_input, RingWriter monitor_vocal, std::shared_ptr<AudioSessionStats> stats,
                        std::shared_ptr<const MixerParams> mixer, std::size_t max_block_frames);

    RingWriter main_input;
    RingWriter monitor_vocal;  // empty without a separate monitor device
    MonitorLink monitor_link;  // null: the monitor always plays
    std::shared_ptr<AudioSessionStats> stats;
    std::shared_ptr<const MixerParams> mixer;
    std::vector<float> dual_mono, monitor_block;
};

/// `count` samples of the device's interleaved stereo input, which go into the rings as dual mono; an odd
/// last sample goes in as it is.
void process_input_block(InputProcessContext& context, const float* samples, std::size_t count) noexcept;

}  // namespace vantor::audio_engine
