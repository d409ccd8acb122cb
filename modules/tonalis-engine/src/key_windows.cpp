/*
 * Gathers the evidence for each key in overlapping stretches of the song. A window's score adds up
 * how well its mean chroma correlates with the rotated key profiles, how well its chords fit the
 * key, and a bonus for cadences that resolve inside it. Windows are laid out in frames but also
 * carry times in seconds, because chords and cadences are matched by time. score_windows expects
 * the windows to lie within the frames it is given, as those of key_windows do for the same frame
 * count.
 */
#include "key_windows.hpp"

#include <algorithm>
#include <cmath>

#include "numeric.hpp"

namespace vantor::tonalis_engine {
namespace {

constexpr float kWindowSeconds = 16.0f, kStepSeconds = 4.0f;
constexpr float kCadenceGap = 2.0f;       // seconds between dominant and tonic, at most
constexpr float kCadenceDominant = 1.5f;  // seconds the dominant lasts, at least
// The chord scale equals the largest chord weight, so chord fit stays within 0 to 1, while the
// weighted correlation spans -0.6 to 0.6. Raising a weight above 1.3 would break that bound.
constexpr float kProfileWeight = 0.6f, kCadenceBonus = 0.2f, kChordFitScale = 1.3f;

// Krumhansl–Kessler probe-tone profiles, scale degrees 0..11 above the tonic.
constexpr std::array<float, 12> kMajorProfile = {6.35f, 2.23f, 3.48f, 2.33f, 4.38f, 4.09f,
                                                 2.52f, 5.19f, 2.39f, 3.66f, 2.29f, 2.88f};
constexpr std::array<float, 12> kMinorProfile = {6.33f, 2.68f, 3.52f, 5.38f, 2.60f, 3.53f,
                                                 2.54f, 4.75f, 3.98f, 2.69f, 3.34f, 3.17f};

// How well a chord on scale degree `d` of family `f` serves a major or minor key.
float chord_weight(std::size_t d, ChordFamily f, bool minor_key) {
    using enum ChordFamily;
    // The extra weight on degree 0 separates relative keys, which share most chords: a C major
    // chord counts 1.3 for C major but 1.0 for A minor, where it is degree 3.
    if (!minor_key) {
        switch (d) {
            case 0:
                return f == major ? 1.3f : f == other ? 1.2f : 0.3f;
            case 2:
            case 4:
            case 9:
                return f == minor ? 1.0f : 0.3f;
            case 5:
                return f == major ? 1.0f : 0.3f;
            case 7:
                return f == major ? 1.2f : f == other ? 1.0f : 0.3f;
            case 11:
                return f == diminished ? 0.8f : 0.3f;
            default:
                // A root outside the listed degrees earns nothing, yet its time still counts in
                // the total, so it lowers the key's fit.
                return 0.0f;
        }
    }
    switch (d) {
        case 0:
            return f == minor ? 1.3f : f == other ? 1.2f : 0.3f;
        case 2:
            return f == minor || f == diminished ? 0.8f : 0.3f;
        case 3:
        case 8:
        case 10:
            return f == major ? 1.0f : 0.3f;
        case 5:
            return f == minor ? 1.0f : 0.3f;
        case 7:
            // Unlike in a major key, where a minor chord on degree 7 gets 0.3, here it gets 1.0.
            return f == major ? 1.2f : f == diminished ? 0.3f : 1.0f;
        default:
            return 0.0f;
    }
}

}  // namespace

KeyScores profile_scores(const Chroma& mean) {
    KeyScores scores{};
    float average = 0.0f;
    for (const float value : mean) average += value;
    average /= 12.0f;
    float spread = 0.0f;
    for (const float value : mean) spread += (value - average) * (value - average);
    // A flat chroma favours no key, and the zeros returned here are what profile_key_estimate
    // tests for.
    if (spread <= 1e-12f) return scores;
    for (std::size_t tonic = 0; tonic < 12; ++tonic) {
        std::array<float, 12> major{}, minor{};
        for (std::size_t p = 0; p < 12; ++p) {
            // Rotates the profile so that degree 0 lands on the tonic: for G (7), pitch class 7
            // takes 6.35 and pitch class 2 takes degree 7, 5.19. Adding 12 first keeps the
            // unsigned difference from wrapping.
            major[p] = kMajorProfile[(p + 12 - tonic) % 12];
            minor[p] = kMinorProfile[(p + 12 - tonic) % 12];
        }
        scores[tonic] = profile_correlation(major, mean);
        scores[tonic + 12] = profile_correlation(minor, mean);
    }
    return scores;
}

// Pearson correlation, from -1 to 1. Subtracting the means and dividing by the spreads makes the
// result independent of the chroma's overall level.
float profile_correlation(std::span<const float, 12> x, std::span<const float, 12> y) noexcept {
    float x_mean = 0.0f, y_mean = 0.0f;
    for (std::size_t i = 0; i < 12; ++i) x_mean += x[i], y_mean += y[i];
    x_mean /= 12.0f;
    y_mean /= 12.0f;
    float cross = 0.0f, x_squares = 0.0f, y_squares = 0.0f;
    for (std::size_t i = 0; i < 12; ++i) {
        const float dx = x[i] - x_mean, dy = y[i] - y_mean;
        cross += dx * dy;
        x_squares += dx * dx;
        y_squares += dy * dy;
    }
    // With no variation on one side the quotient would be 0 / 0.
    if (x_squares <= 1e-12f || y_squares <= 1e-12f) return 0.0f;
    return cross / std::sqrt(x_squares * y_squares);
}

std::vector<KeyWindow> key_windows(std::size_t frame_count, float hop_seconds) {
    const std::size_t length = frames_for(kWindowSeconds, hop_seconds);
    const std::size_t step = frames_for(kStepSeconds, hop_seconds);
    const std::size_t last_start = frame_count > length ? frame_count - length : 0;
    const float song_seconds = static_cast<float>(frame_count) * hop_seconds;
    std::vector<KeyWindow> windows;
    // With a length of 160 frames, a step of 40 and 250 frames in all, the starts are 0, 40, 80
    // and 90: the last step is cut short so that the window ends with the song. The loop relies on
    // a step of at least one frame.
    for (std::size_t start = 0;; start = std::min(last_start, start + step)) {
        KeyWindow window;
        window.start = start;
        window.end = std::min(frame_count, start + length);
        window.start_time = static_cast<float>(window.start) * hop_seconds;
        window.end_time = static_cast<float>(window.end) * hop_seconds;
        window.centre_time = std::min(static_cast<float>(window.start + window.end) / 2.0f * hop_seconds, song_seconds);
        windows.push_back(window);
        // Tested after the push, so even a song shorter than one window yields a window.
        if (start >= last_start) break;
    }
    return windows;
}

std::vector<Cadence> find_cadences(std::span<const ChordEvent> chords) {
    std::vector<Cadence> cadences;
    // Only directly neighbouring events are compared, so a chord between dominant and tonic hides
    // the cadence.
    for (std::size_t i = 0; i + 1 < chords.size(); ++i) {
        const ChordEvent& a = chords[i];
        const ChordEvent& b = chords[i + 1];
        const bool dominant = a.family == ChordFamily::major || a.family == ChordFamily::other;
        // The tonic lies five semitones above the dominant: G (7) gives 12 % 12 = 0, C. b.root is
        // compared unreduced, so roots must be 0 to 11, as chord_events_for_key produces them.
        if (b.start - a.end > kCadenceGap || a.end - a.start < kCadenceDominant || (a.root + 5) % 12 != b.root ||
            !dominant)
            continue;
        // The tonic chord's family sets the mode; any family but major and minor yields no
        // cadence.
        if (b.family == ChordFamily::major) cadences.push_back({b.start, static_cast<std::size_t>(b.root)});
        if (b.family == ChordFamily::minor) cadences.push_back({b.start, static_cast<std::size_t>(b.root) + 12});
    }
    return cadences;
}

void score_windows(std::vector<KeyWindow>& windows, std::span<const Chroma> frames, std::span<const ChordEvent> chords,
                   std::span<const Cadence> cadences) {
    for (KeyWindow& window : windows) {
        Chroma mean{};
        for (std::size_t g = window.start; g < window.end; ++g)
            for (std::size_t p = 0; p < 12; ++p) mean[p] += frames[g][p];
        // At least 1, so an empty window gives a mean of zeros instead of a division by zero.
        const auto count = static_cast<float>(std::max<std::size_t>(window.end - window.start, 1));
        for (float& value : mean) value /= count;
        const KeyScores profile = profile_scores(mean);

        KeyScores evidence{};
        float total = 0.0f;
        for (const ChordEvent& chord : chords) {
            // Only the part of a chord inside the window counts, so a chord across an edge
            // contributes to both sides.
            const float overlap = std::min(chord.end, window.end_time) - std::max(chord.start, window.start_time);
            if (overlap <= 0.0f) continue;
            total += overlap;
            for (std::size_t k = 0; k < kKeys; ++k) {
                // Degree of the root above the key's tonic: E (4) in A minor (k = 21, tonic 9)
                // gives 19 % 12 = 7.
                const std::size_t d = (chord.root % 12 + 12 - k % 12) % 12;
                evidence[k] += chord_weight(d, chord.family, k >= 12) * overlap;
            }
        }
        // In a major key, 12 s of the major tonic chord and 4 s of the major chord on degree 7
        // give 20.4 / 20.8, about 0.98. Without chords the fit is 0 and the profile decides alone.
        for (float& value : evidence) value = total > 1e-6f ? value / (kChordFitScale * total) : 0.0f;

        for (std::size_t k = 0; k < kKeys; ++k) window.scores[k] = kProfileWeight * profile[k] + evidence[k];
        // Windows overlap, so one cadence can raise its key in several of them; the exclusive end
        // keeps a cadence on the edge out of the earlier window.
        for (const Cadence& cadence : cadences)
            if (window.start_time <= cadence.time && cadence.time < window.end_time)
                window.scores[cadence.key] += kCadenceBonus;
    }
}

}  // namespace vantor::tonalis_engine
