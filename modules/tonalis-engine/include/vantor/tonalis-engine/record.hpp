#pragma once
/// The analysis result as it is stored with a song. Times in seconds; confidences 0..1.

#include <optional>
#include <string>
#include <vector>

namespace vantor::tonalis_engine {

inline constexpr const char* kEngineVersion = "0.2.0";

struct KeySegment {
    float start = 0;  ///< to 0.01 s
    float end = 0;    ///< to 0.01 s
    std::string key;  ///< "A minor", "Bb major"
    float confidence = 0;

    friend bool operator==(const KeySegment&, const KeySegment&) = default;
};

struct Modulation {
    float time = 0;  ///< to 0.01 s
    std::string from;
    std::string to;

    friend bool operator==(const Modulation&, const Modulation&) = default;
};

struct ChordSegment {
    float start = 0;                     ///< to 0.0001 s, never negative
    float end = 0;                       ///< to 0.0001 s
    std::string chord;                   ///< "N.C.", "C", "F#m7b5", ...
    std::optional<std::string> root;     ///< absent for no chord
    std::optional<std::string> quality;  ///< "maj", "min7", ...; absent for no chord
    float confidence = 0;                ///< to 0.001

    friend bool operator==(const ChordSegment&, const ChordSegment&) = default;
};

struct TonalisAnalysis {
    std::string engine_version = kEngineVersion;
    float duration_sec = 0;  ///< to 0.01 s
    float bpm = 0;           ///< 0 when no tempo was found
    float bpm_confidence = 0;
    std::optional<std::string> music_key;  ///< absent when the key confidence is not above 0
    float key_confidence = 0;
    std::vector<KeySegment> key_segments;
    std::vector<Modulation> modulations;
    std::vector<ChordSegment> chords;
    std::vector<std::string> warnings;  ///< user-facing sentences, in the order they arose

    friend bool operator==(const TonalisAnalysis&, const TonalisAnalysis&) = default;
};

}  // namespace vantor::tonalis_engine
