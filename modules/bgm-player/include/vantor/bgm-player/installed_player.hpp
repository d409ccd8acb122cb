#pragma once
/// The player in the pipeline's backing slot, as the BGM commands reach it. The slot's lock is
/// the one the output block tries; commands take it waiting, the status poll never does: it reads
/// the published `BgmShared` of the current player instead.

#include <chrono>
#include <functional>
#include <memory>

#include "vantor/audio-engine/pipeline/audio_pipeline.hpp"
#include "vantor/base/result.hpp"
#include "vantor/bgm-player/bgm_player.hpp"

namespace vantor::audio_device {
class SimulatedDevices;
}

namespace vantor::bgm_player {

/// Runs `fn` on the installed player, installing one at the pipeline's rate first when there is
/// none or when the one there was made for another rate (see `fit_to_rate`).
Status with_player(audio_engine::AudioPipeline& pipeline, const std::function<Status(BgmPlayer&)>& fn);

/// After a start: a player made for another rate than the effective one is replaced, and its
/// last track reloaded at its position, in its state, with its volume and loop, so that it keeps
/// its pitch and speed. A track that cannot be reloaded is dropped with a warning.
void fit_to_rate(audio_engine::AudioPipeline& pipeline);

/// The status of the current player, from atomics only; Stopped and empty before any player.
[[nodiscard]] BgmState current_status();

/// Renders on the simulated devices run as fast as they can, far ahead of a decoder thread: before
/// each callback this waits, for at most `deadline` of wall time, until a playing track's ring
/// holds the callback's block, so that a render repeats sample for sample whatever the machine's
/// load. A decoder that misses the deadline is logged, and not waited for again until it has
/// caught up.
void pace_renders_to_decoder(audio_device::SimulatedDevices& devices, audio_engine::SharedBacking backing,
                             std::chrono::milliseconds deadline = std::chrono::seconds(2));

}  // namespace vantor::bgm_player
