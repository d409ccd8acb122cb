/*
 * Reads note names in several spellings and brings them to one form, an upper-case letter, an
 * optional # or b, and an octave number. A small parser takes the letter and accidental off the
 * front, and what remains is read as an octave, or the text is first matched against a table of
 * register names. The conversion to MIDI numbers and the catalogue ranges both go through this
 * normalisation, so they accept the same spellings.
 */
#include "vantor/melodex-bridge/notes.hpp"

#include <array>
#include <cctype>

#include "vantor/unicode/unicode.hpp"

namespace vantor::melodex_bridge {
namespace {

constexpr std::string_view kSharpSign = "\u266F";
constexpr std::string_view kFlatSign = "\u266D";

// The views own nothing: rest points into the text given to pitch, so a Pitch must not outlive
// that text.
struct Pitch {
    char letter;                  ///< upper case
    std::string_view accidental;  ///< "", "#" or "b"
    std::string_view rest;        ///< what follows
};

/// A letter and an optional accidental at the start of `text`.
std::optional<Pitch> pitch(std::string_view text) {
    if (text.empty()) return std::nullopt;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    text.remove_prefix(1);
    std::string_view accidental;
    // At most one accidental is taken, either the ASCII character or the music sign, which is
    // several bytes long in UTF-8. Only a lower-case b means flat: "bb3" gives B, "b" and rest
    // "3", while "BB3" leaves "B3" as the rest.
    if (text.starts_with('#') || text.starts_with(kSharpSign)) {
        accidental = "#";
        text.remove_prefix(text.starts_with('#') ? 1 : kSharpSign.size());
    } else if (text.starts_with('b') || text.starts_with(kFlatSign)) {
        accidental = "b";
        text.remove_prefix(text.starts_with('b') ? 1 : kFlatSign.size());
    }
    return Pitch{letter, accidental, text};
}

/// The whole text as scientific pitch notation.
std::optional<std::string> scientific(std::string_view text) {
    auto p = pitch(text);
    if (!p) return std::nullopt;
    // Accepts an optional minus and then digits only, so "c♯4" becomes "C#4" and "A-1" stays as it
    // is, but a bare "C" or "C##4" is refused.
    std::string_view octave = p->rest;
    std::string_view digits = octave.starts_with('-') ? octave.substr(1) : octave;
    if (digits.empty()) return std::nullopt;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    }
    return std::string(1, p->letter) + std::string(p->accidental) + std::string(octave);
}

/// Register names, longer ones first so that "hihi" is not read as "hi".
struct Register {
    std::string_view name;
    int octave;
};
// The octave is the one for C to G in that register. Names that begin with a shorter one come
// before it: were "low" tried first, "low1C" would leave "1C", which is no pitch.
constexpr std::array<Register, 8> kRegisters{
    {{"lowlow", 1}, {"hihi", 6}, {"low1", 2}, {"low2", 2}, {"mid1", 3}, {"mid2", 4}, {"low", 2}, {"hi", 5}}};

std::optional<std::string> by_register(std::string_view text) {
    std::string lower = unicode::to_lower(text);
    for (const auto& reg : kRegisters) {
        // The first name that fits decides; if no clean pitch follows it, the text is refused and
        // no shorter name is tried.
        if (!std::string_view(lower).starts_with(reg.name)) continue;
        auto p = pitch(text.substr(reg.name.size()));
        if (!p || !p->rest.empty()) return std::nullopt;
        // A register starts at A, while octave numbers change at C, so its A and B belong to the
        // octave below. "hiC" is C5, but "hiA" is 5 - 1, A4.
        int octave = reg.octave - (p->letter == 'A' || p->letter == 'B' ? 1 : 0);
        return std::string(1, p->letter) + std::string(p->accidental) + std::to_string(octave);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> normalize_note_name(std::string_view text) {
    std::string_view trimmed = unicode::trim(text);
    if (trimmed.empty()) return std::nullopt;
    // A name in parentheses wins over the text before it: "hiA (A4)" is read from "A4". Each
    // opening parenthesis is tried in turn, so "((C5))" fails as "(C5" and then succeeds as "C5".
    // An unclosed one ends the search.
    for (std::size_t open = trimmed.find('('); open != std::string_view::npos; open = trimmed.find('(', open + 1)) {
        std::size_t close = trimmed.find(')', open);
        if (close == std::string_view::npos) break;
        if (auto inner = scientific(unicode::trim(trimmed.substr(open + 1, close - open - 1)))) return inner;
    }
    // Without a parenthesis, find returns npos and the whole text is the head. "hiC (falsetto)"
    // gets here too and gives C5.
    std::string_view head = unicode::trim(trimmed.substr(0, trimmed.find('(')));
    if (auto note = scientific(head)) return note;
    return by_register(head);
}

std::optional<int> note_to_midi(std::string_view text) {
    auto name = normalize_note_name(text);
    if (!name) return std::nullopt;
    // Indexed by letter minus 'A', with semitones counted from C, hence the 9 at the front.
    constexpr std::array<int, 7> kSemitones{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    auto p = pitch(*name);
    int octave = std::stoi(std::string(p->rest));
    int accidental = p->accidental == "#" ? 1 : (p->accidental == "b" ? -1 : 0);
    // A4 gives (4 + 1) * 12 + 9 = 69, and Bb3 gives 48 + 11 - 1 = 58. The result is not limited to
    // 0 to 127: "C-2" gives -12.
    return (octave + 1) * 12 + kSemitones[static_cast<std::size_t>(p->letter - 'A')] + accidental;
}

std::string midi_to_note_name(int note) {
    constexpr std::array<std::string_view, 12> kNames{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // Integer division rounds towards zero, so negative notes are shifted by 11 to round down
    // instead. Note -1 gives -12 / 12 - 1 = -2 and index 11, "B-2". Names use sharps only, so Bb3
    // comes back from 58 as "A#3".
    int octave = (note >= 0 ? note / 12 : (note - 11) / 12) - 1;
    int index = ((note % 12) + 12) % 12;
    return std::string(kNames[static_cast<std::size_t>(index)]) + std::to_string(octave);
}

VocalRange range_from_catalog(const CatalogRange& entry) {
    // The fallback is used when the preferred text is absent and also when it cannot be read as a
    // note.
    auto first = [](const std::optional<std::string>& preferred, const std::optional<std::string>& fallback) {
        auto note = preferred ? normalize_note_name(*preferred) : std::nullopt;
        return note ? note : (fallback ? normalize_note_name(*fallback) : std::nullopt);
    };
    return {first(entry.lowest_b, entry.lowest_a), first(entry.highest_b, entry.highest_a),
            first(entry.falsetto_b, std::nullopt)};
}

}  // namespace vantor::melodex_bridge
