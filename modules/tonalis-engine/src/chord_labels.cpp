#include <algorithm>
#include <cmath>
#include <set>

#include "vantor/tonalis-engine/chords.hpp"

namespace vantor::tonalis_engine {
namespace {

constexpr float kQuietRatio = 0.05f;  // about −26 dB under the loudest frame

}  // namespace

FrameLabels label_frames(std::span<const Chroma> chroma, std::span<const float> rms,
                         std::span<const ChordTemplate> templates) {
    float peak = 1e-9f;
    for (const float value : rms) peak = std::max(peak, value);
    // The templates by pitch class, so that each frame's dot products run across the templates,
    // which vectorises; each still adds its 12 terms in class order.
    const std::size_t count = templates.size();
    std::vector<float> by_class(12 * count), dots(count);
    for (std::size_t t = 0; t < count; ++t)
        for (std::size_t p = 0; p < 12; ++p) by_class[p * count + t] = templates[t][p];
    FrameLabels result;
    result.labels.reserve(chroma.size());
    result.confidences.reserve(chroma.size());
    for (std::size_t k = 0; k < chroma.size(); ++k) {
        const Chroma& frame = chroma[k];
        float squares = 0.0f;
        for (const float value : frame) squares += value * value;
        const float norm = std::sqrt(squares);
        if ((k < rms.size() && rms[k] / peak < kQuietRatio) || norm <= 1e-9f) {
            result.labels.push_back(0);
            result.confidences.push_back(1.0f);
            continue;
        }
        std::ranges::fill(dots, 0.0f);
        for (std::size_t p = 0; p < 12; ++p) {
            const float energy = frame[p];
            const float* column = &by_class[p * count];
            for (std::size_t t = 0; t < count; ++t) dots[t] += column[t] * energy;
        }
        for (float& dot : dots) dot /= norm;  // the cosines, in a pass of its own that vectorises
        std::size_t best = 0;
        float best_score = 0.0f;
        for (std::size_t t = 0; t < count; ++t)
            if (t == 0 || dots[t] > best_score) best_score = dots[t], best = t;
        result.labels.push_back(static_cast<ChordLabel>(best + 1));
        result.confidences.push_back(std::clamp(best_score, 0.0f, 1.0f));
    }
    return result;
}

std::vector<ChordLabel> mode_filter_labels(std::span<const ChordLabel> labels, std::size_t window,
                                           std::size_t class_count) {
    std::vector<ChordLabel> filtered(labels.begin(), labels.end());
    if (window < 2 || labels.empty()) return filtered;
    const std::size_t half = window / 2;
    // The counts follow the window as it slides: one frame comes in and one leaves per step.
    std::vector<std::size_t> counts(class_count);
    const auto counted = [&](std::size_t j) { return labels[j] < class_count; };
    std::size_t next = 0;  // the first frame not yet counted
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::size_t first = i > half ? i - half : 0;
        const std::size_t last = std::min(labels.size() - 1, i + half);
        for (; next <= last; ++next)
            if (counted(next)) ++counts[labels[next]];
        if (first > 0 && counted(first - 1)) --counts[labels[first - 1]];
        // The most frequent label, the lowest of equal counts; labels outside the window count 0,
        // so no chord (0) wins when nothing in the window is counted.
        ChordLabel best = 0;
        std::size_t best_count = class_count > 0 ? counts[0] : 0;
        for (std::size_t j = first; j <= last; ++j) {
            if (!counted(j)) continue;
            const ChordLabel label = labels[j];
            if (counts[label] > best_count || (counts[label] == best_count && label < best))
                best = label, best_count = counts[label];
        }
        filtered[i] = best;
    }
    return filtered;
}

std::vector<LabelSegment> label_segments(std::span<const ChordLabel> labels) {
    std::vector<LabelSegment> segments;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (segments.empty() || segments.back().label != labels[i]) segments.push_back({i, i, labels[i]});
        segments.back().end = i + 1;
    }
    return segments;
}

void merge_short_segments(std::vector<ChordLabel>& labels, std::size_t minimum) {
    if (minimum < 2) return;
    const std::vector<LabelSegment> segments = label_segments(labels);
    if (segments.size() < 2) return;
    // The runs as a list, each merge joining a run to its neighbour in place; a joined run keeps the
    // place of its left part, so the order of places is that of the runs in the signal.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    struct Run {
        std::size_t start, length;
        ChordLabel label;
        std::size_t before, after;  // neighbouring places, kNone at the ends
    };
    std::vector<Run> list;
    list.reserve(segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i)
        list.push_back({segments[i].start, segments[i].end - segments[i].start, segments[i].label,
                        i == 0 ? kNone : i - 1, i + 1 < segments.size() ? i + 1 : kNone});
    // The runs shorter than `minimum` by length, then place: the first is the one to merge next.
    std::set<std::pair<std::size_t, std::size_t>> short_runs;
    const auto track = [&](std::size_t at) {
        if (list[at].length < minimum) short_runs.emplace(list[at].length, at);
    };
    const auto untrack = [&](std::size_t at) { short_runs.erase({list[at].length, at}); };
    const auto join = [&](std::size_t left, std::size_t right) {  // right's frames go to left
        untrack(right);
        list[left].length += list[right].length;
        list[left].after = list[right].after;
        if (list[right].after != kNone) list[list[right].after].before = left;
    };
    for (std::size_t at = 0; at < list.size(); ++at) track(at);
    while (!short_runs.empty()) {
        const std::size_t at = short_runs.begin()->second;
        const Run& run = list[at];
        if (run.before == kNone && run.after == kNone) break;  // one run left
        const bool take_next =
            run.before == kNone || (run.after != kNone && list[run.after].length > list[run.before].length);
        // The run takes the label of the neighbour, then joins it, and the run beyond as well when
        // that carries the same label.
        std::size_t left = take_next ? at : run.before;
        untrack(left);
        if (take_next) {
            list[at].label = list[run.after].label;
            join(at, list[at].after);
        } else {
            join(left, at);
        }
        if (list[left].before != kNone && list[list[left].before].label == list[left].label) {
            const std::size_t right = left;
            left = list[left].before;
            untrack(left);
            join(left, right);
        }
        if (list[left].after != kNone && list[list[left].after].label == list[left].label) join(left, list[left].after);
        track(left);
    }
    for (std::size_t at = 0; at != kNone; at = list[at].after)
        std::fill_n(labels.begin() + static_cast<std::ptrdiff_t>(list[at].start), list[at].length, list[at].label);
}

}  // namespace vantor::tonalis_engine
