/*
 * Finds the keys of a song over time and its overall key. estimate_key scores overlapping windows,
 * picks one key per window along the best path, merges the windows into spans, removes the short
 * spans, and only then derives the changes and the song key. Each stage reads the result of the
 * one before, so the order matters. Apart from an environment variable that turns on a dump,
 * nothing is shared between calls.
 */
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "key_windows.hpp"
#include "numeric.hpp"
#include "vantor/base/text.hpp"

namespace vantor::tonalis_engine {
namespace {

constexpr float kShortestSpan = 8.0f;  // seconds
// The price reaches its cap at 20 windows; a song of 10 windows pays 1.2 per change.
constexpr float kSwitchPricePerWindow = 0.12f, kSwitchPriceCap = 2.4f;

// The strict comparison leaves a tie with the lowest index, so any major key wins over any minor
// one.
std::size_t first_best(const KeyScores& scores) noexcept {
    std::size_t best = 0;
    for (std::size_t k = 1; k < kKeys; ++k)
        if (scores[k] > scores[best]) best = k;
    return best;
}

bool same_key(const KeyChoice& a, const KeyChoice& b) noexcept {
    return a.tonic == b.tonic && a.minor == b.minor;
}

}  // namespace

std::vector<std::size_t> key_path(std::span<const KeyWindow> windows) {
    const float price = std::min(kSwitchPricePerWindow * static_cast<float>(windows.size()), kSwitchPriceCap);
    // total[k] is the best sum of any path that ends in key k at the current window. The list must
    // not be empty, here and at path.back() below.
    KeyScores total = windows.front().scores;
    std::vector<std::array<std::uint8_t, kKeys>> back(windows.size());
    for (std::size_t w = 1; w < windows.size(); ++w) {
        // Every change costs the same, so the best key to change from is the current leader,
        // whatever the target; no other source needs trying.
        const std::size_t leader = first_best(total);
        KeyScores next{};
        for (std::size_t k = 0; k < kKeys; ++k) {
            // With a price of 0.24, a leader at 1.0 and key k at 0.5, changing gives 0.76 and
            // wins. The leader itself never changes, as the price is above 0.
            const bool change = total[leader] - price > total[k];
            next[k] = windows[w].scores[k] + (change ? total[leader] - price : total[k]);
            back[w][k] = static_cast<std::uint8_t>(change ? leader : k);
        }
        total = next;
    }
    std::vector<std::size_t> path(windows.size());
    path.back() = first_best(total);
    // back[w][k] names the key held in window w - 1 by the best path that is in k at w, so the
    // path can only be read from the end.
    for (std::size_t w = windows.size() - 1; w > 0; --w) path[w - 1] = back[w][path[w]];
    return path;
}

std::vector<KeySpan> spans_of(std::span<const KeyWindow> windows, std::span<const KeyChoice> choices, float song_end) {
    std::vector<KeySpan> spans;
    for (std::size_t w = 0; w < windows.size(); ++w) {
        if (spans.empty()) {
            // The end is provisional: it stays at song_end unless a later change of key pulls it
            // back.
            spans.push_back({0.0f, song_end, choices[w]});
        } else if (same_key(spans.back().key, choices[w])) {
            float& confidence = spans.back().key.confidence;
            // Later windows weigh more than in a plain mean: 0.8, 0.6, 0.4 gives 0.7, then 0.55.
            confidence = round_to((confidence + choices[w].confidence) / 2.0f, 1000.0f);
        } else {
            const float boundary = (windows[w - 1].centre_time + windows[w].centre_time) / 2.0f;
            spans.back().end = boundary;
            spans.push_back({boundary, song_end, choices[w]});
        }
    }
    return spans;
}

void absorb_short_spans(std::vector<KeySpan>& spans) {
    const auto length = [](const KeySpan& span) { return span.end - span.start; };
    // A lone span stays, however short. Each round removes at least one span, so the loop ends;
    // the search restarts from the front because a merge can lift a span over the limit.
    while (spans.size() >= 2) {
        const auto short_span =
            std::ranges::find_if(spans, [&](const KeySpan& s) { return length(s) < kShortestSpan; });
        if (short_span == spans.end()) return;
        const auto i = static_cast<std::size_t>(short_span - spans.begin());
        // A missing neighbour counts as -1, so the one that exists is chosen at either end of the
        // list.
        const float previous = i > 0 ? length(spans[i - 1]) : -1.0f;
        const float next = i + 1 < spans.size() ? length(spans[i + 1]) : -1.0f;
        if (i > 0 && previous >= next)
            spans[i - 1].end = spans[i].end;
        else
            spans[i + 1].start = spans[i].start;
        spans.erase(short_span);
        if (spans.size() < 2) return;
        std::vector<KeySpan> joined;
        // Absorbing can bring two spans of one key together: C 0–20, G 20–26, C 26–40 becomes C
        // 0–26 and C 26–40, then C 0–40 with the first span's confidence.
        for (const KeySpan& span : spans) {
            if (!joined.empty() && same_key(joined.back().key, span.key))
                joined.back().end = span.end;
            else
                joined.push_back(span);
        }
        spans = std::move(joined);
    }
}

KeyChoice song_key(std::span<const KeySpan> spans, const KeyChoice& first_estimate) {
    std::array<float, kKeys> duration{}, weighted{};
    for (const KeySpan& span : spans) {
        const float length = span.end - span.start;
        duration[key_index(span.key)] += length;
        weighted[key_index(span.key)] += length * span.key.confidence;
    }
    const std::size_t best = first_best(duration);
    KeyChoice key{best % 12, best >= 12, first_estimate.confidence};
    // 30 s at 0.8 and 10 s at 0.4 in one key give 28 / 40 = 0.7. The test avoids dividing by zero.
    if (duration[best] > 0.0f) key.confidence = round_to(weighted[best] / duration[best], 1000.0f);
    return key;
}

namespace {

bool dump_requested() {
    const char* value = std::getenv("DUMP_KEY_SCORES");
    // Only the variable's presence as valid UTF-8 counts, so a value of "0" also turns the dump
    // on.
    return value != nullptr && text::is_valid_utf8(value);
}

}  // namespace

KeyResult estimate_key(std::span<const Chroma> frames, float hop_seconds, std::span<const ChordEvent> chords) {
    KeyResult result;
    if (frames.empty()) {
        result.song = profile_key_estimate(Chroma{});
        return result;
    }
    std::vector<KeyWindow> windows = key_windows(frames.size(), hop_seconds);
    const std::vector<Cadence> cadences = find_cadences(chords);
    score_windows(windows, frames, chords, cadences);
    if (dump_requested()) dump_key_scores(windows, cadences);

    KeyScores average{};
    for (const KeyWindow& window : windows)
        for (std::size_t k = 0; k < kKeys; ++k) average[k] += window.scores[k];
    for (float& value : average) value /= static_cast<float>(windows.size());
    const std::size_t best = first_best(average);
    // Serves as a gate and a fallback confidence for the song key; its tonic and mode are used
    // nowhere else.
    const KeyChoice first_estimate = average[best] > 1e-9f ? key_from_scores(best, average) : KeyChoice{};

    const std::vector<std::size_t> path = key_path(windows);
    std::vector<KeyChoice> choices;
    choices.reserve(windows.size());
    // The path may hold a key that is not the best in this window, which then gets a low
    // confidence.
    for (std::size_t w = 0; w < windows.size(); ++w) choices.push_back(key_from_scores(path[w], windows[w].scores));
    result.spans = spans_of(windows, choices, static_cast<float>(frames.size()) * hop_seconds);
    absorb_short_spans(result.spans);
    // Taken after the short spans are gone, so a brief excursion leaves no change behind.
    for (std::size_t i = 0; i + 1 < result.spans.size(); ++i)
        result.changes.push_back({result.spans[i + 1].start, result.spans[i].key, result.spans[i + 1].key});
    result.song = first_estimate.confidence > 0.0f && !result.spans.empty() ? song_key(result.spans, first_estimate)
                                                                            : KeyChoice{};
    return result;
}

}  // namespace vantor::tonalis_engine
