#include <algorithm>
#include <cmath>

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
    for (std::size_t round = 0; round < labels.size(); ++round) {
        const std::vector<LabelSegment> runs = label_segments(labels);
        if (runs.size() < 2) return;
        const auto length = [&](std::size_t i) { return runs[i].end - runs[i].start; };
        std::size_t shortest = runs.size();
        for (std::size_t i = 0; i < runs.size(); ++i)
            if (length(i) < minimum && (shortest == runs.size() || length(i) < length(shortest))) shortest = i;
        if (shortest == runs.size()) return;
        const bool take_next =
            shortest == 0 || (shortest + 1 < runs.size() && length(shortest + 1) > length(shortest - 1));
        const ChordLabel neighbour = runs[take_next ? shortest + 1 : shortest - 1].label;
        std::fill(labels.begin() + static_cast<std::ptrdiff_t>(runs[shortest].start),
                  labels.begin() + static_cast<std::ptrdiff_t>(runs[shortest].end), neighbour);
    }
}

}  // namespace vantor::tonalis_engine
