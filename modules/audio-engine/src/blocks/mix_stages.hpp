#pragma once
// The stages of the output block, each over one piece of the block: meters, gains, the effect
// sends, the karaoke bus with the backing player, the monitor device's feed and the limiter.

#include <cstddef>

#include "vantor/audio-engine/blocks/output_block.hpp"

namespace vantor::audio_engine::stages {

enum Meter : std::size_t { kVocal = 0, kKaraoke = 2, kBgm = 4, kMaster = 6 };

struct RmsPeak {
    float rms = 0, peak = 0;
};

/// RMS over both channels (summed in 64 bits) and peak of `x` × `gain`; zeros for an empty piece.
RmsPeak measure(dsp::ConstStereoBlock x, float gain = 1.0f) noexcept;
void publish(AudioSessionStats& stats, Meter meter, RmsPeak v) noexcept;
/// Multiplies by `gain` unless it is unity.
void scale(dsp::StereoBlock x, float gain) noexcept;
/// Adds `from` × `gain` to `to`, over `to`'s frames.
void add_scaled(dsp::StereoBlock to, dsp::ConstStereoBlock from, float gain) noexcept;

/// One effect send (`which` 1 or 2): ramps from the level it reached in the last block to this
/// block's target, runs its chain and adds the return to `out`. Returns whether it sounded; a busy
/// chain is skipped and keeps its level.
bool run_send(OutputProcessContext& c, std::size_t which, float level, bool pre_insert, float& previous,
              dsp::StereoBlock block, dsp::StereoBlock out) noexcept;

/// The karaoke bus and the BGM strip, mixed into `out` (and, with `collabo`, into the collabo oke
/// stem as well). Returns whether the player's lock was taken (the monitor's backing is only sent
/// when it was).
bool mix_backing(OutputProcessContext& c, dsp::StereoBlock out, bool collabo) noexcept;

/// The remote ensemble: the processed voice and the oke stem go to the bridge, whose members join
/// `out`. Skipped while the engine is busy, empty, or loaded for another rate than the stream's.
void run_collabo(OutputProcessContext& c, dsp::StereoBlock out) noexcept;

/// The separate monitor device's backing: karaoke or BGM plus the send returns, before the
/// master fader, which the monitor block applies; `frames` long.
void feed_monitor(OutputProcessContext& c, std::size_t frames, bool send1_active, bool send2_active) noexcept;

/// The limiter, or the soft clip when it is off; `record` publishes the gain reduction.
void limit(OutputProcessContext& c, MasterLimiter& limiter, dsp::StereoBlock x, bool record) noexcept;

}  // namespace vantor::audio_engine::stages
