#pragma once
/// The reading end of the current decoder ring, exchanged by a load and by a completed seek under
/// the slot's lock, which the audio thread only tries.

#include <cstdint>
#include <memory>

#include "vantor/audio-engine/ring.hpp"
#include "vantor/base/guarded.hpp"

namespace vantor::bgm_player {

/// 192,000 samples: 96,000 stereo frames, 2 s at 48 kHz.
inline constexpr std::size_t kTrackRingSamples = 192000;

struct TrackRing {
    audio_engine::RingReader reader;
    std::uint64_t popped = 0;  ///< samples read from this ring; audio thread only
};

using SharedTrackRing = std::shared_ptr<Guarded<TrackRing>>;

}  // namespace vantor::bgm_player
