#pragma once
/// A small synthesiser for the engine's tests: harmonic tones, triads over a bass, progressions
/// in any key, and drum-like hits. Deterministic.

#include <cstdint>
#include <vector>

namespace vantor::tonalis_engine::synth {

inline constexpr std::uint32_t kRate = 22050;

/// Adds a tone of `harmonics` partials (amplitude 1/h²) with 10 ms fades, at MIDI note `note`.
void add_note(std::vector<float>& signal, double start, double seconds, int note, float amplitude, int harmonics = 6);

/// A chord: the given notes as harmonic tones. (A bass below 150 Hz would smear into the
/// neighbouring pitch classes at the analysis' 5.4 Hz bin spacing.)
void add_chord(std::vector<float>& signal, double start, double seconds, std::initializer_list<int> notes);

/// Cadential progression in the key on `tonic` (pitch class): I–IV–V–I in major, i–iv–V–i in
/// minor, `seconds_per_chord` each, repeated from `start` to `end`.
void add_progression(std::vector<float>& signal, int tonic, bool minor, double start, double end,
                     double seconds_per_chord = 2.0);

/// Drum-like hits (a decaying noise burst over a low thump) at `bpm` from `start` to `end`.
void add_hits(std::vector<float>& signal, double bpm, double start, double end, float amplitude = 0.5f);

/// Silence of the given length, to add to.
[[nodiscard]] std::vector<float> silence(double seconds);

}  // namespace vantor::tonalis_engine::synth
