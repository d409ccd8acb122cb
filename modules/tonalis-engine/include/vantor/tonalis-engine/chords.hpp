#pragma once
/// Chord recognition: each frame against 144 templates (12 roots × 12 qualities) by cosine
/// similarity, quiet frames as no chord, then a mode filter and a minimum run length.
///
/// A label is 0 for no chord ("N.C.") or quality row × 12 + root + 1 (1..144).

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vantor/tonalis-engine/features.hpp"
#include "vantor/tonalis-engine/notes.hpp"
#include "vantor/tonalis-engine/record.hpp"

namespace vantor::tonalis_engine {

using ChordLabel = std::uint16_t;
inline constexpr std::size_t kQualities = 12;
inline constexpr std::size_t kChordClasses = 12 * kQualities + 1;  // with "no chord"
inline constexpr std::size_t kModeWindow = 9;                      // frames

enum class ChordFamily { major, minor, diminished, other };

struct ChordQuality {
    std::string_view name;           ///< "maj", "min", "7", ...
    std::string_view suffix;         ///< of the chord text: "", "m", "7", ...
    std::span<const int> intervals;  ///< semitones above the root
    ChordFamily family;
};

/// The 12 qualities in label-row order.
[[nodiscard]] std::span<const ChordQuality> chord_qualities() noexcept;

/// Intervals and suffix by exact name; an unknown name gives 0, 4, 7 and "".
[[nodiscard]] std::span<const int> quality_intervals(std::string_view name) noexcept;
[[nodiscard]] std::string_view quality_suffix(std::string_view name) noexcept;
[[nodiscard]] ChordFamily chord_family_of(std::string_view quality) noexcept;

using ChordTemplate = std::array<float, 12>;

/// Unit vectors; the root weighs 1.5, the other chord tones 1. Template t has label t + 1.
[[nodiscard]] std::vector<ChordTemplate> build_chord_templates();

struct FrameLabels {
    std::vector<ChordLabel> labels;
    std::vector<float> confidences;  ///< best cosine, 0..1; 1 for no chord
};

/// Frames more than 26 dB below the loudest (RMS ratio below 0.05) or without chroma are no chord.
[[nodiscard]] FrameLabels label_frames(std::span<const Chroma> chroma, std::span<const float> rms,
                                       std::span<const ChordTemplate> templates);

/// Most frequent label in a centred window; ties go to the lowest label (so to no chord).
[[nodiscard]] std::vector<ChordLabel> mode_filter_labels(std::span<const ChordLabel> labels, std::size_t window,
                                                         std::size_t class_count);

/// Gives every run shorter than `minimum` frames to a neighbour, shortest first.
void merge_short_segments(std::vector<ChordLabel>& labels, std::size_t minimum);

struct LabelSegment {
    std::size_t start = 0;  ///< first frame
    std::size_t end = 0;    ///< past the last frame
    ChordLabel label = 0;

    friend bool operator==(const LabelSegment&, const LabelSegment&) = default;
};

[[nodiscard]] std::vector<LabelSegment> label_segments(std::span<const ChordLabel> labels);

/// "N.C." for 0 or anything above 144, else root and suffix: "C", "C#m", "Ebmaj7".
[[nodiscard]] std::string chord_display_name(ChordLabel label, bool use_sharps);

/// One record per segment, its boundaries moved onto beats within 0.08 s, rounded to 0.0001 s.
/// `confidences` are the per-frame ones of `label_frames`, before smoothing.
[[nodiscard]] std::vector<ChordSegment> chord_chart(std::span<const LabelSegment> segments,
                                                    std::span<const float> confidences, float hop_seconds,
                                                    std::span<const float> beats, Spelling spelling);

}  // namespace vantor::tonalis_engine
