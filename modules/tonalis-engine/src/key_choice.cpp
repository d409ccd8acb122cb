/*
 * Turns the key search's per-key scores into choices with a confidence, chord label segments into
 * the events the search reads, and finished spans and changes into output records. Key indices 0
 * to 11 are major and 12 to 23 minor, with the tonic at the index modulo 12. The functions share
 * no state, and only the diagnostic dump has a side effect.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include <fmt/format.h>

#include "key_windows.hpp"
#include "numeric.hpp"

namespace vantor::tonalis_engine {
namespace {

// A minor key reads as its tonic with "m": "F#m", "C".
std::string short_key_name(std::size_t k) {
    // Always spelt with sharps, unlike key_name: index 10 reads "A#" here but "Bb major" there.
    std::string name(note_name(k % 12, Spelling::sharp));
    if (k >= 12) name += 'm';
    return name;
}

// Key indices by score, largest first, equal scores in index order; NaN sorts last.
std::array<std::size_t, kKeys> sort_keys_by_score(const KeyScores& scores) {
    std::array<std::size_t, kKeys> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    // A raw NaN would compare false with everything and break the strict weak ordering that
    // stable_sort requires.
    const auto rank = [&](std::size_t k) { return std::isnan(scores[k]) ? -INFINITY : scores[k]; };
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) { return rank(a) > rank(b); });
    return order;
}

}  // namespace

// Confidence grows with the lead over the best other key: level gives 0.4, a lead of 0.05 gives
// 0.6, and 0.15 or more gives 1. The key need not be the best one; trailing by 0.1 or more gives
// 0.
KeyChoice key_from_scores(std::size_t k, const KeyScores& scores) noexcept {
    float others = -INFINITY;
    for (std::size_t i = 0; i < kKeys; ++i)
        if (i != k) others = std::max(others, scores[i]);
    float confidence = std::clamp((scores[k] - others) * 4.0f + 0.4f, 0.0f, 1.0f);
    if (scores[k] <= 0.0f) confidence /= 2.0f;
    return KeyChoice{k % 12, k >= 12, round_to(confidence, 1000.0f)};
}

KeyChoice profile_key_estimate(const Chroma& chroma) noexcept {
    const KeyScores scores = profile_scores(chroma);  // all 0 for a flat chroma
    std::size_t best = 0;
    // Visited as C major, C minor, C# major, ...: a tie goes to the earlier in that order.
    for (std::size_t tonic = 0; tonic < 12; ++tonic)
        for (const std::size_t k : {tonic, tonic + 12})
            if (scores[k] > scores[best]) best = k;
    // Without this test a flat chroma would come out as C major with confidence 0.2: a lead of 0
    // gives 0.4, halved because the score is not positive.
    if (std::ranges::all_of(scores, [](float s) { return s == 0.0f; })) return KeyChoice{};
    return key_from_scores(best, scores);
}

std::vector<ChordEvent> chord_events_for_key(std::span<const LabelSegment> segments, float hop_seconds) {
    std::vector<ChordEvent> events;
    for (const LabelSegment& segment : segments) {
        // Must come before the subtraction below, where label 0 would wrap to a huge index.
        if (segment.label == 0 || segment.label >= kChordClasses) continue;
        // Labels run through twelve roots per quality: label 15 gives index 14, so root 2 of
        // quality 1.
        const auto index = static_cast<std::size_t>(segment.label - 1);
        events.push_back({index % 12, static_cast<float>(segment.start) * hop_seconds,
                          static_cast<float>(segment.end) * hop_seconds,
                          chord_family_of(chord_qualities()[index / 12].name)});
    }
    return events;
}

std::vector<KeySegment> key_segment_records(std::span<const KeySpan> spans) {
    std::vector<KeySegment> records;
    // Neighbouring spans hold the same boundary value, so after rounding one record's end still
    // equals the next one's start.
    for (const KeySpan& span : spans)
        records.push_back(
            {round_to(span.start, 100.0f), round_to(span.end, 100.0f), key_name(span.key), span.key.confidence});
    return records;
}

std::vector<Modulation> build_modulations(std::span<const KeyChange> changes) {
    std::vector<Modulation> records;
    for (const KeyChange& change : changes)
        records.push_back({round_to(change.time, 100.0f), key_name(change.from), key_name(change.to)});
    return records;
}

void dump_key_scores(std::span<const KeyWindow> windows, std::span<const Cadence> cadences) {
    std::string text;
    for (const Cadence& cadence : cadences)
        text += fmt::format("  cadence {:>6.1f}s -> {}\n", cadence.time, short_key_name(cadence.key));
    for (const KeyWindow& window : windows) {
        text += fmt::format("  win {:>6.1f}s", window.centre_time);
        const auto order = sort_keys_by_score(window.scores);
        for (std::size_t i = 0; i < 4; ++i)
            text += fmt::format("  {}:{:.3f}", short_key_name(order[i]), window.scores[order[i]]);
        text += '\n';
    }
    std::fputs(text.c_str(), stderr);
}

}  // namespace vantor::tonalis_engine
