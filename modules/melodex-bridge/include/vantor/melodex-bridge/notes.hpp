#pragma once
/// Note names of the singer's vocal range. Users and the catalog write notes in scientific pitch
/// notation (C#4, Bb2) or by register names (mid2A, hiC); these turn them into one name and
/// into note numbers (C4 = 60) and back. The library itself stores the texts as entered.

#include <optional>
#include <string>
#include <string_view>

namespace vantor::melodex_bridge {

/// An upper-case letter, an optional "#" or "b", the octave as written: "C#4", "A3". A note in
/// parentheses wins when it reads; a register name takes its octave from the register (one
/// lower for A and B: hiA is A4, hiC is C5). Nothing for blank or unreadable text.
[[nodiscard]] std::optional<std::string> normalize_note_name(std::string_view text);
/// The note number of the normalised name: C4 = 60, A4 = 69, Cb4 = 59, B#3 = 60.
[[nodiscard]] std::optional<int> note_to_midi(std::string_view text);
/// Sharps only: 61 is "C#4".
[[nodiscard]] std::string midi_to_note_name(int note);

/// The range fields of a catalog entry; "b" is the catalog's reviewed value, "a" the first one.
struct CatalogRange {
    std::optional<std::string> lowest_a, lowest_b, highest_a, highest_b, falsetto_b;
};
struct VocalRange {
    std::optional<std::string> lowest, chest_high, falsetto_high;
};
[[nodiscard]] VocalRange range_from_catalog(const CatalogRange& entry);

}  // namespace vantor::melodex_bridge
