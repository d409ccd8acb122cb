/*
 * Turns a finished TonalisAnalysis into one JSON object, with the member names of each object in
 * ascending order. to_json converts the nested records through small lambdas, array_of collects
 * them in vector order, and sorted orders the members before they become a value. Optional text
 * that is absent is written as null, so its member is still there.
 */
#include <algorithm>

#include "vantor/tonalis-engine/analysis.hpp"

namespace vantor::tonalis_engine {
namespace {

// The float is widened without rounding again: 0.1f arrives as 0.100000001490116, not 0.1.
json::Value number(float value) {
    return json::Value(static_cast<double>(value));
}

json::Value text_or_null(const std::optional<std::string>& text) {
    return text ? json::Value(*text) : json::Value(nullptr);
}

// Members leave in ascending byte order of their names, whatever order they were listed in.
json::Value sorted(json::Object members) {
    // No name occurs twice in an object built here, so an unstable sort still gives one fixed
    // order.
    std::ranges::sort(members, {}, [](const auto& member) -> const std::string& { return member.first; });
    return json::Value(std::move(members));
}

template <class Item, class Convert>
json::Value array_of(const std::vector<Item>& items, Convert convert) {
    // An empty vector gives an empty array, not null.
    json::Array array;
    array.reserve(items.size());
    for (const Item& item : items) array.push_back(convert(item));
    return json::Value(std::move(array));
}

}  // namespace

json::Value to_json(const TonalisAnalysis& a) {
    auto segment = [](const KeySegment& s) {
        return sorted(
            {{"start", number(s.start)}, {"end", number(s.end)}, {"key", s.key}, {"confidence", number(s.confidence)}});
    };
    auto modulation = [](const Modulation& m) {
        return sorted({{"time", number(m.time)}, {"from", m.from}, {"to", m.to}});
    };
    auto chord = [](const ChordSegment& c) {
        return sorted({{"start", number(c.start)},
                       {"end", number(c.end)},
                       {"chord", c.chord},
                       {"root", text_or_null(c.root)},
                       {"quality", text_or_null(c.quality)},
                       {"confidence", number(c.confidence)}});
    };
    // Where a member is listed has no effect on the output: chords leaves before duration_sec, and
    // bpm before bpm_confidence, since a prefix sorts first.
    return sorted({
        {"engine_version", a.engine_version},
        {"duration_sec", number(a.duration_sec)},
        {"bpm", number(a.bpm)},
        {"bpm_confidence", number(a.bpm_confidence)},
        {"music_key", text_or_null(a.music_key)},
        {"key_confidence", number(a.key_confidence)},
        {"key_segments", array_of(a.key_segments, segment)},
        {"modulations", array_of(a.modulations, modulation)},
        {"chords", array_of(a.chords, chord)},
        {"warnings", array_of(a.warnings, [](const std::string& w) { return json::Value(w); })},
    });
}

}  // namespace vantor::tonalis_engine
