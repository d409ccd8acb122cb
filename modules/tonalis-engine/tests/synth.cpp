/*
 * Builds test signals by adding sounds into a buffer the caller has already sized, usually one
 * made by the silence function. Progressions are made of chords, chords of notes, and notes of
 * sine partials, while drum hits are mixed in separately. Sounds add to what is there and are cut
 * at the buffer's end, so they can overlap in any order without making it longer.
 */
#include "synth.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace vantor::tonalis_engine::synth {
namespace {

// Negative times become 0 and fractions of a sample are dropped: 0.01 s is 220.5 samples and gives
// 220.
std::size_t at(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * kRate);
}

double frequency(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

}  // namespace

std::vector<float> silence(double seconds) {
    return std::vector<float>(at(seconds), 0.0f);
}

void add_note(std::vector<float>& signal, double start, double seconds, int note, float amplitude, int harmonics) {
    // The inner min keeps the unsigned subtraction from wrapping when the note starts past the
    // end; count is then 0. A note cut short still fades out, because the fade is measured from
    // the clipped count.
    const std::size_t first = at(start), count = std::min(at(seconds), signal.size() - std::min(signal.size(), first));
    const auto fade = static_cast<double>(at(0.01));
    for (int h = 1; h <= harmonics; ++h) {
        const double f = frequency(note) * h;
        // Partials rise with h, so once one passes 9922.5 Hz, a little under half the sample rate,
        // the rest would too.
        if (f > 0.45 * kRate) break;
        // A rotating phasor: one complex multiply a sample instead of a sine.
        const std::complex<double> step = std::polar(1.0, 2 * std::numbers::pi * f / kRate);
        std::complex<double> phasor = 1.0;
        const double level = static_cast<double>(amplitude) / (h * h);
        for (std::size_t i = 0; i < count; ++i, phasor *= step) {
            const double envelope =
                std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(count - i) / fade});
            signal[first + i] += static_cast<float>(level * envelope * phasor.imag());
        }
    }
}

void add_chord(std::vector<float>& signal, double start, double seconds, std::initializer_list<int> notes) {
    // With the default six partials a note peaks below 0.15 × 1.5, so a triad stays under 0.7.
    for (const int note : notes) add_note(signal, start, seconds, note, 0.15f);
}

void add_progression(std::vector<float>& signal, int tonic, bool minor, double start, double end,
                     double seconds_per_chord) {
    const int root = 60 + tonic;  // tonic triad around middle C
    const int third = minor ? 3 : 4;
    const int subdominant_third = minor ? 8 : 9;
    int chord = 0;
    // Only whole chords are added; the small tolerance keeps rounding in the summed t from losing
    // the last one.
    for (double t = start; t + seconds_per_chord <= end + 1e-9; t += seconds_per_chord, ++chord) {
        switch (chord % 4) {
            case 0:
            case 3:
                add_chord(signal, t, seconds_per_chord, {root, root + third, root + 7});
                break;
            case 1:
                add_chord(signal, t, seconds_per_chord, {root + 5, root + subdominant_third, root + 12});
                break;
            case 2:
                // The dominant keeps its major third (root + 11) in minor too.
                add_chord(signal, t, seconds_per_chord, {root + 7, root + 11, root + 14});
                break;
        }
    }
}

void add_hits(std::vector<float>& signal, double bpm, double start, double end, float amplitude) {
    std::uint32_t noise = 12345;
    // The hit is cut after 1764 samples, when the decay has fallen to exp(-6.7), about 0.001.
    const std::size_t length = at(0.08);
    for (double t = start; t < end; t += 60.0 / bpm) {
        const std::size_t first = at(t);
        for (std::size_t i = 0; i < length && first + i < signal.size(); ++i) {
            noise = noise * 1664525u + 1013904223u;
            // The top 24 bits are scaled to the range from -1 up to, but not including, 1.
            const double white = static_cast<double>(noise >> 8) / (1 << 24) * 2 - 1;
            const double decay = std::exp(-static_cast<double>(i) / (0.012 * kRate));
            const double thump = std::sin(2 * std::numbers::pi * 60.0 * static_cast<double>(i) / kRate);
            signal[first + i] += static_cast<float>(amplitude * decay * (0.6 * white + 0.8 * thump));
        }
    }
}

}  // namespace vantor::tonalis_engine::synth
