/*
 * Builds the chord chart from label segments. Each segment is first described on its own, with
 * times scaled from frames to seconds; then the boundaries between neighbours are pulled to nearby
 * beats, and last the times are rounded. A boundary moves as the end of one chord and the start of
 * the next together, so snapping opens no gap or overlap.
 */
#include <cmath>

#include "numeric.hpp"
#include "vantor/tonalis-engine/chords.hpp"

namespace vantor::tonalis_engine {
namespace {

// At 120 BPM beats lie 0.5 s apart, so a boundary midway, 0.25 s from both, stays where it is.
constexpr float kSnapReach = 0.08f;  // seconds

// The beat nearest to `time` within reach, a later beat winning a tie; `time` itself without one.
float snap_target(float time, std::span<const float> beats) {
    float target = time, distance = 0.0f;
    bool found = false;
    for (const float beat : beats) {
        const float gap = std::abs(beat - time);
        if (gap <= kSnapReach && (!found || gap <= distance)) target = beat, distance = gap, found = true;
    }
    return target;
}

ChordSegment describe(const LabelSegment& segment, std::span<const float> confidences, float hop_seconds,
                      Spelling spelling) {
    ChordSegment chord;
    float sum = 0.0f;
    std::size_t count = 0;
    // The confidences may stop before the segment does: the mean covers just the frames that
    // exist, and is 0 when there are none.
    for (std::size_t k = segment.start; k < segment.end && k < confidences.size(); ++k, ++count) sum += confidences[k];
    chord.confidence = count == 0 ? 0.0f : round_to(sum / static_cast<float>(count), 1000.0f);
    chord.chord = chord_display_name(segment.label, spelling == Spelling::sharp);
    if (segment.label != 0 && segment.label < kChordClasses) {
        // Labels run through the twelve roots of one quality before the next: label 14 has index
        // 13, so pitch class 1 and quality 1, min.
        const auto index = static_cast<std::size_t>(segment.label - 1);
        chord.root = std::string(note_name(index % 12, spelling));
        chord.quality = std::string(chord_qualities()[index / 12].name);
    }
    chord.start = static_cast<float>(segment.start) * hop_seconds;
    chord.end = static_cast<float>(segment.end) * hop_seconds;
    return chord;
}

}  // namespace

std::vector<ChordSegment> chord_chart(std::span<const LabelSegment> segments, std::span<const float> confidences,
                                      float hop_seconds, std::span<const float> beats, Spelling spelling) {
    std::vector<ChordSegment> chart;
    chart.reserve(segments.size());
    for (const LabelSegment& segment : segments) chart.push_back(describe(segment, confidences, hop_seconds, spelling));

    if (!beats.empty() && chart.size() >= 2) {
        for (std::size_t i = 0; i + 1 < chart.size(); ++i) {
            const float target = snap_target(chart[i].end, beats);
            // A snap that would leave either chord without length is refused. The start may have
            // moved in the previous step: if it went to a beat at 1.05 and the end is 1.10, that
            // beat is nearest again, and the end stays.
            if (target > chart[i].start && target < chart[i + 1].end) chart[i].end = chart[i + 1].start = target;
        }
    }
    for (ChordSegment& chord : chart) {
        // Rounding waits until here so that snapping compares unrounded times.
        chord.start = round_to(std::max(chord.start, 0.0f), 10000.0f);
        chord.end = round_to(chord.end, 10000.0f);
    }
    return chart;
}

}  // namespace vantor::tonalis_engine
