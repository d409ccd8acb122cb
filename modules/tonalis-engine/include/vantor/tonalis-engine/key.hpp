#pragma once
/// Key detection over 16 s windows every 4 s: correlation with the Krumhansl–Kessler profiles,
/// the fit of the sounding chords to each key's functions, and dominant-to-tonic cadences; then
/// a path search with a price for changing key, spans of one key, and absorption of spans
/// shorter than 8 s. Deterministic. Key index: 0..11 major on C..B, 12..23 minor.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "vantor/tonalis-engine/chords.hpp"
#include "vantor/tonalis-engine/features.hpp"
#include "vantor/tonalis-engine/notes.hpp"
#include "vantor/tonalis-engine/record.hpp"

namespace vantor::tonalis_engine {

inline constexpr std::size_t kKeys = 24;
using KeyScores = std::array<float, kKeys>;

struct KeySpan {
    float start = 0;
    float end = 0;
    KeyChoice key;

    friend bool operator==(const KeySpan&, const KeySpan&) = default;
};

struct KeyChange {
    float time = 0;
    KeyChoice from;
    KeyChoice to;
};

struct KeyResult {
    std::vector<KeySpan> spans;
    std::vector<KeyChange> changes;
    KeyChoice song;  ///< confidence 0 when no key was found
};

/// One chord of the chart as the key search sees it.
struct ChordEvent {
    std::uint64_t root = 0;  ///< pitch class
    float start = 0;
    float end = 0;
    ChordFamily family = ChordFamily::other;
};

/// The segments that carry a chord, with their times.
[[nodiscard]] std::vector<ChordEvent> chord_events_for_key(std::span<const LabelSegment> segments, float hop_seconds);

/// Pearson correlation; 0 when either side is flat.
[[nodiscard]] float profile_correlation(std::span<const float, 12> profile, std::span<const float, 12> chroma) noexcept;

/// The choice for key index `k` with its confidence against the best of the other 23.
[[nodiscard]] KeyChoice key_from_scores(std::size_t k, const KeyScores& scores) noexcept;

/// The key of one chroma vector by profile correlation alone (used for an empty song).
[[nodiscard]] KeyChoice profile_key_estimate(const Chroma& chroma) noexcept;

/// Writes the window scores to standard error when DUMP_KEY_SCORES is set (to any text).
[[nodiscard]] KeyResult estimate_key(std::span<const Chroma> frames, float hop_seconds,
                                     std::span<const ChordEvent> chords);

[[nodiscard]] std::vector<KeySegment> key_segment_records(std::span<const KeySpan> spans);
[[nodiscard]] std::vector<Modulation> build_modulations(std::span<const KeyChange> changes);

}  // namespace vantor::tonalis_engine
