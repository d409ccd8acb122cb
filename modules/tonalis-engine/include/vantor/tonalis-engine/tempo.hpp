#pragma once
/// Tempo from the onset envelope: autocorrelation over 48.8..258 BPM lags with a preference for
/// tempos near 120 BPM, parabolic refinement, folding into 60..220 BPM, and a phase search for
/// the beat grid.

#include <span>
#include <vector>

namespace vantor::tonalis_engine {

struct TempoEstimate {
    std::vector<float> beats;      ///< seconds, ascending, to 0.0001 s
    std::vector<float> downbeats;  ///< every fourth beat from the most accented of the first four
    float bpm = 0;                 ///< to 0.1; 0 when no tempo was found
    float confidence = 0;          ///< 0..1, to 0.001
};

/// `frame_rate` in frames per second; `song_seconds` bounds the beat grid. Never fails: a short
/// (31 frames or fewer) or silent envelope gives the empty estimate.
[[nodiscard]] TempoEstimate estimate_bpm(std::span<const float> onset, float frame_rate, float song_seconds);

/// Sum of `smoothed` at the frames of beats offset, offset + 4, ...; beats past its end add 0.
[[nodiscard]] float beat_accent(std::span<const float> beats, std::size_t offset, float frame_rate,
                                std::span<const float> smoothed);

/// Beats offset, offset + 4, ... in order.
[[nodiscard]] std::vector<float> every_fourth_beat(std::span<const float> beats, std::size_t offset);

}  // namespace vantor::tonalis_engine
