/*
 * Names pitch classes and keys, choosing sharps or flats by the key's tonic and mode. key_name
 * asks key_spelling for the spelling and passes it to note_name; tonics are reduced modulo 12 on
 * the way.
 */
#include "vantor/tonalis-engine/notes.hpp"

#include <algorithm>
#include <array>

namespace vantor::tonalis_engine {
namespace {

constexpr std::array<std::string_view, 12> kSharpNames = {"C",  "C#", "D",  "D#", "E",  "F",
                                                          "F#", "G",  "G#", "A",  "A#", "B"};
constexpr std::array<std::string_view, 12> kFlatNames = {"C",  "Db", "D",  "Eb", "E",  "F",
                                                         "Gb", "G",  "Ab", "A",  "Bb", "B"};
constexpr std::array<std::uint64_t, 7> kSharpMajorTonics = {7, 2, 9, 4, 11, 6, 1};
constexpr std::array<std::uint64_t, 7> kSharpMinorTonics = {4, 11, 6, 1, 8, 3, 10};

}  // namespace

Spelling key_spelling(std::uint64_t tonic, bool minor) noexcept {
    const auto& sharp_tonics = minor ? kSharpMinorTonics : kSharpMajorTonics;
    // Pitch class 8 is flat as a major tonic, "Ab major", but sharp as a minor one, "G# minor". C
    // major and A minor are in neither table and count as flat, which leaves their own names
    // unchanged.
    return std::ranges::find(sharp_tonics, tonic % 12) != sharp_tonics.end() ? Spelling::sharp : Spelling::flat;
}

std::string_view note_name(std::uint64_t pitch_class, Spelling spelling) noexcept {
    return (spelling == Spelling::sharp ? kSharpNames : kFlatNames)[pitch_class % 12];
}

std::string key_name(const KeyChoice& key) {
    std::string name(note_name(key.tonic, key_spelling(key.tonic, key.minor)));
    name += key.minor ? " minor" : " major";
    return name;
}

}  // namespace vantor::tonalis_engine
