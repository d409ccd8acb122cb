#pragma once
/// Note names and the spelling a key asks for.

#include <cstdint>
#include <string>
#include <string_view>

namespace vantor::tonalis_engine {

enum class Spelling { flat, sharp };

/// A key: tonic pitch class 0..11 (0 = C), major or minor, and how sure the analysis is (0..1).
struct KeyChoice {
    std::uint64_t tonic = 0;
    bool minor = false;
    float confidence = 0;

    friend bool operator==(const KeyChoice&, const KeyChoice&) = default;
};

/// Sharps for G, D, A, E, B, F# and C# major and E, B, F#, C#, G#, D# and A# minor; flats
/// otherwise. So the names run from C# major and A# minor to F major and Bb major.
[[nodiscard]] Spelling key_spelling(std::uint64_t tonic, bool minor) noexcept;

/// "C", "C#" or "Db", ... for a pitch class (taken modulo 12).
[[nodiscard]] std::string_view note_name(std::uint64_t pitch_class, Spelling spelling) noexcept;

/// "Bb major", "F# minor": the tonic in the key's own spelling.
[[nodiscard]] std::string key_name(const KeyChoice& key);

/// 0..11 for the major keys on C..B, 12..23 for the minor keys.
[[nodiscard]] inline std::size_t key_index(const KeyChoice& key) noexcept {
    return static_cast<std::size_t>(key.tonic % 12) + (key.minor ? 12 : 0);
}

}  // namespace vantor::tonalis_engine
