#pragma once
/// The karaoke bus's sources as the output block sees them. The backing-track player fills its
/// block through `BackingSource`, behind a lock that the output block only tries; the YouTube
/// reader, the pitch shifter and the normaliser join the bus at the same place when they arrive.

#include <cstddef>
#include <memory>

#include "vantor/base/dsp/stereo_block.hpp"
#include "vantor/base/guarded.hpp"

namespace vantor::audio_engine {

class BackingSource {
public:
    virtual ~BackingSource() = default;
    /// Fills the block at the pipeline rate (silence when stopped). Audio thread: must not wait
    /// or allocate.
    virtual void fill_buffer(dsp::StereoBlock out) noexcept = 0;
    /// Whether the next fill of `samples` would be whole, or could not be more so by waiting (a
    /// source that is stopped or at its end). Off the audio thread: it may take locks.
    [[nodiscard]] virtual bool holds_next(std::size_t samples) const {
        (void)samples;
        return true;
    }

protected:
    BackingSource() = default;
};

/// The player's slot; empty while no player is installed (the block then mixes silence).
struct BackingSlot {
    std::unique_ptr<BackingSource> player;
};

using SharedBacking = std::shared_ptr<Guarded<BackingSlot>>;

}  // namespace vantor::audio_engine
