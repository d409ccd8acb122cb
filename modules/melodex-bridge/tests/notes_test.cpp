/*
 * Checks note names as a conversion between texts and numbers. Register spellings such as "hiA"
 * and scientific ones reduce to one scientific form, which maps to a note number and back, and
 * paired catalogue values reduce to one range in that form.
 */
#include <gtest/gtest.h>

#include "vantor/melodex-bridge/notes.hpp"

namespace vantor::melodex_bridge {
namespace {

TEST(NoteNames, ReadScientificAndRegisterNames) {
    struct Case {
        std::string_view text;
        std::optional<std::string> name;
    };
    const Case cases[] = {
        {"mid2A", "A3"},         {"hiA", "A4"},       {"hiC", "C5"},           {"mid2G", "G4"},
        {"lowlowB", "B0"},       {"hihiC", "C6"},     {"C#4 (mid2C#)", "C#4"}, {"mid2A ( A3 )", "A3"},
        {"  c\u266F4 ", "C#4"},  {"B\u266D2", "Bb2"}, {"H4", std::nullopt},    {"\u3000", std::nullopt},
        {"mid3A", std::nullopt}, {"C", std::nullopt}, {"C-1", "C-1"},
    };
    for (const auto& c : cases) EXPECT_EQ(normalize_note_name(c.text), c.name) << c.text;
}

TEST(NoteNames, ConvertToNoteNumbersAndBack) {
    EXPECT_EQ(note_to_midi("C4"), 60);
    EXPECT_EQ(note_to_midi("A4"), 69);
    // The octave belongs to the letter and the accidental is applied afterwards: Cb4 is 60 - 1 =
    // 59, and B#3 is 59 + 1 = 60.
    EXPECT_EQ(note_to_midi("Cb4"), 59);
    EXPECT_EQ(note_to_midi("B#3"), 60);
    EXPECT_EQ(note_to_midi("Bb5"), 82);
    EXPECT_EQ(note_to_midi("hiA"), 69);
    EXPECT_EQ(note_to_midi("H4"), std::nullopt);
    EXPECT_EQ(midi_to_note_name(61), "C#4");
    EXPECT_EQ(midi_to_note_name(0), "C-1");
    for (int n = 0; n < 128; ++n) EXPECT_EQ(note_to_midi(midi_to_note_name(n)), n);
}

TEST(NoteNames, TakeTheReviewedCatalogValueFirst) {
    // The b value wins when it can be read, so hiC beats hiA. "bad" cannot be read, so the lowest
    // note falls back to mid1C.
    auto range = range_from_catalog(
        {.lowest_a = "mid1C", .lowest_b = "bad", .highest_a = "hiA", .highest_b = "hiC", .falsetto_b = std::nullopt});
    EXPECT_EQ(range.lowest, "C3");
    EXPECT_EQ(range.chest_high, "C5");
    EXPECT_EQ(range.falsetto_high, std::nullopt);
}

}  // namespace
}  // namespace vantor::melodex_bridge
