/*
 * Holds the table of chord qualities on which label numbers, templates and names all rest. A label
 * is 1 + 12 * row + root, with 0 for no chord; build_chord_templates emits its templates in that
 * order and chord_display_name reads it back, so moving a row renumbers the labels. The lookups by
 * name scan the same table and have a fallback for unknown names.
 */
#include <cmath>

#include "vantor/tonalis-engine/chords.hpp"

namespace vantor::tonalis_engine {
namespace {

// Semitones above the root.
constexpr int kMaj[] = {0, 4, 7}, kMin[] = {0, 3, 7}, kDom7[] = {0, 4, 7, 10}, kMaj7[] = {0, 4, 7, 11};
constexpr int kMin7[] = {0, 3, 7, 10}, kDim[] = {0, 3, 6}, kHalfDim[] = {0, 3, 6, 10}, kSus4[] = {0, 5, 7};
constexpr int kAug[] = {0, 4, 8}, kSixth[] = {0, 4, 7, 9}, kMinSixth[] = {0, 3, 7, 9}, kAdd9[] = {0, 2, 4, 7};

constexpr ChordQuality kTable[kQualities] = {
    {"maj", "", kMaj, ChordFamily::major},
    {"min", "m", kMin, ChordFamily::minor},
    {"7", "7", kDom7, ChordFamily::major},
    {"maj7", "maj7", kMaj7, ChordFamily::major},
    {"min7", "m7", kMin7, ChordFamily::minor},
    {"dim", "dim", kDim, ChordFamily::diminished},
    {"m7b5", "m7b5", kHalfDim, ChordFamily::diminished},
    {"sus4", "sus4", kSus4, ChordFamily::other},
    {"aug", "aug", kAug, ChordFamily::other},
    {"6", "6", kSixth, ChordFamily::major},
    {"m6", "m6", kMinSixth, ChordFamily::minor},
    {"add9", "add9", kAdd9, ChordFamily::major},
};

// Matches the name, not the suffix: "min" is found, "m" is not.
const ChordQuality* find_quality(std::string_view name) noexcept {
    for (const ChordQuality& quality : kTable)
        if (quality.name == name) return &quality;
    return nullptr;
}

}  // namespace

std::span<const ChordQuality> chord_qualities() noexcept {
    return kTable;
}

// An unknown name gets the major triad.
std::span<const int> quality_intervals(std::string_view name) noexcept {
    const ChordQuality* quality = find_quality(name);
    return quality != nullptr ? quality->intervals : std::span<const int>(kMaj);
}

// An unknown name gets no suffix, and so reads like a major chord.
std::string_view quality_suffix(std::string_view name) noexcept {
    const ChordQuality* quality = find_quality(name);
    return quality != nullptr ? quality->suffix : std::string_view{};
}

ChordFamily chord_family_of(std::string_view name) noexcept {
    const ChordQuality* quality = find_quality(name);
    return quality != nullptr ? quality->family : ChordFamily::other;
}

std::vector<ChordTemplate> build_chord_templates() {
    std::vector<ChordTemplate> templates;
    // One template for each class but 0, no chord, which label_frames assigns without a template.
    templates.reserve(kChordClasses - 1);
    for (const ChordQuality& quality : kTable) {
        for (int root = 0; root < 12; ++root) {
            ChordTemplate shape{};
            for (const int interval : quality.intervals) shape[static_cast<std::size_t>((root + interval) % 12)] = 1.0f;
            // The heavier root tells apart chords of the same notes: C6 and Am7 both hold C, E, G
            // and A, but one stresses C and the other A.
            shape[static_cast<std::size_t>(root)] += 0.5f;
            float squares = 0.0f;
            for (const float value : shape) squares += value * value;
            // Unit length lets label_frames divide by the frame's norm alone to get a cosine. A
            // triad weighs 1.5, 1 and 1, its squares sum to 4.25, and it becomes about 0.73, 0.49
            // and 0.49.
            const float norm = std::sqrt(squares);
            const float divisor = norm < 1e-9f ? 1e-9f : norm;
            for (float& value : shape) value /= divisor;
            templates.push_back(shape);
        }
    }
    return templates;
}

std::string chord_display_name(ChordLabel label, bool use_sharps) {
    // analyse_features compares chords with this exact text for its warning, so the two must
    // change together. The range check also keeps the table index below valid.
    if (label == 0 || label >= kChordClasses) return "N.C.";
    // Label 34 has index 33: note 9 and row 2, so the note's name followed by "7".
    const auto index = static_cast<std::size_t>(label - 1);
    std::string name(note_name(index % 12, use_sharps ? Spelling::sharp : Spelling::flat));
    name += kTable[index / 12].suffix;
    return name;
}

}  // namespace vantor::tonalis_engine
