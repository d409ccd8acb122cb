#pragma once
/// The per-window evidence of the key search (inside the engine).

#include <vector>

#include "vantor/tonalis-engine/key.hpp"

namespace vantor::tonalis_engine {

struct Cadence {
    float time = 0;       ///< start of the tonic chord
    std::size_t key = 0;  ///< key index it points to
};

struct KeyWindow {
    std::size_t start = 0;  ///< frames
    std::size_t end = 0;    ///< frames, exclusive
    float start_time = 0, end_time = 0, centre_time = 0;
    KeyScores scores{};
};

/// Correlation of `mean` with the profile of each key; all 0 when `mean` is flat.
[[nodiscard]] KeyScores profile_scores(const Chroma& mean);

/// 16 s windows every 4 s, the last one flush with the end; one window when the song is shorter.
[[nodiscard]] std::vector<KeyWindow> key_windows(std::size_t frame_count, float hop_seconds);

[[nodiscard]] std::vector<Cadence> find_cadences(std::span<const ChordEvent> chords);

/// Fills each window's scores: 0.6 × profile correlation + chord fit + 0.2 per cadence inside.
void score_windows(std::vector<KeyWindow>& windows, std::span<const Chroma> frames, std::span<const ChordEvent> chords,
                   std::span<const Cadence> cadences);

/// The key index of every window along the best path through the windows' scores: staying in a
/// key is free, changing costs min(0.12 × window count, 2.4); staying wins a tie. Not empty.
[[nodiscard]] std::vector<std::size_t> key_path(std::span<const KeyWindow> windows);

/// One span per run of windows in one key, from 0 to `song_end`; a change falls midway between
/// the centres of the two windows. A span's confidence is the running pairwise average.
[[nodiscard]] std::vector<KeySpan> spans_of(std::span<const KeyWindow> windows, std::span<const KeyChoice> choices,
                                            float song_end);

/// Gives every span shorter than 8 s, first to last, to its longer neighbour (the previous one
/// when both are as long), then joins neighbours in one key. The absorbing span keeps its confidence.
void absorb_short_spans(std::vector<KeySpan>& spans);

/// The key that covers the most time (the lower key index on a tie), with its time-weighted
/// confidence; `first_estimate`'s confidence when that key covers no time.
[[nodiscard]] KeyChoice song_key(std::span<const KeySpan> spans, const KeyChoice& first_estimate);

/// The diagnostic dump of the windows and cadences to standard error.
void dump_key_scores(std::span<const KeyWindow> windows, std::span<const Cadence> cadences);

}  // namespace vantor::tonalis_engine
