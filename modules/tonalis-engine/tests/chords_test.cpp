/*
 * Checks the chord stages from chroma frames to a named chart: templates label the frames, a mode
 * filter smooths the labels, short runs are merged away, and the remaining segments become chart
 * entries whose boundaries may move to beats. The stages share one label code: 0 is no chord, and
 * 1 to 144 are quality * 12 + root + 1. Each test calls its stage directly with small inputs, so
 * no test depends on the result of another.
 */
#include "vantor/tonalis-engine/chords.hpp"

#include <gtest/gtest.h>

namespace vantor::tonalis_engine {
namespace {

using Labels = std::vector<ChordLabel>;

TEST(Chords, TemplatesAreUnitVectorsWithAHeavierRoot) {
    const auto templates = build_chord_templates();
    ASSERT_EQ(templates.size(), 144u);
    // The root weighs 1.5 times the other notes. For a triad the length is sqrt(1.5 * 1.5 + 1 + 1)
    // = 2.0616, which gives 1.5 / 2.0616 = 0.7276 and 1 / 2.0616 = 0.4851.
    EXPECT_NEAR(templates[0][0], 0.7276f, 1e-4f);
    EXPECT_NEAR(templates[0][4], 0.4851f, 1e-4f);
    EXPECT_NEAR(templates[0][7], 0.4851f, 1e-4f);
    EXPECT_EQ(quality_suffix("nonsense"), "");
    EXPECT_EQ(quality_intervals("nonsense").size(), 3u);
    EXPECT_EQ(chord_family_of("m7b5"), ChordFamily::diminished);
}

TEST(Chords, FramesTakeTheBestTemplateAndQuietOnesNone) {
    const auto templates = build_chord_templates();
    Chroma c_major{};
    // The factor 7 must not matter: confidence still comes out as 1, so the match depends on the
    // shape of the chroma and not on its size.
    for (std::size_t p = 0; p < 12; ++p) c_major[p] = templates[0][p] * 7.0f;
    const std::vector<Chroma> chroma = {c_major, c_major, Chroma{}};
    // Frame 1 has a perfect chroma but too low a level; frame 2 has the level but an all-zero
    // chroma. Both become no chord, with full confidence.
    const FrameLabels labels = label_frames(chroma, std::vector<float>{1.0f, 0.049f, 1.0f}, templates);
    EXPECT_EQ(labels.labels, (Labels{1, 0, 0}));
    EXPECT_NEAR(labels.confidences[0], 1.0f, 1e-5f);
    EXPECT_EQ(labels.confidences[1], 1.0f);
    EXPECT_EQ(labels.confidences[2], 1.0f);
}

TEST(Chords, TheModeFilterPrefersNoChordOnTies) {
    EXPECT_EQ(mode_filter_labels(Labels{5, 5, 5, 5, 0, 0, 5, 5, 5, 5}, 9, 145), Labels(10, 5));
    // The window is cut off at the ends. Label 1 sees all six labels, a tie of three each, and
    // takes 0; the last sees only 7, 0, 7, 0, 7 and keeps 7.
    EXPECT_EQ(mode_filter_labels(Labels{0, 7, 0, 7, 0, 7}, 9, 145), (Labels{0, 0, 0, 0, 0, 7}));
    EXPECT_EQ(mode_filter_labels(Labels{3, 4}, 1, 145), (Labels{3, 4}));
    EXPECT_EQ(mode_filter_labels(Labels{200, 200, 3, 200, 200, 200, 200, 200}, 5, 145),
              (Labels{3, 3, 3, 3, 3, 0, 0, 0}));  // unknown labels count for nothing
    EXPECT_EQ(mode_filter_labels(Labels{9, 9, 9, 2, 2, 2, 2, 9, 9}, 3, 145), (Labels{9, 9, 9, 2, 2, 2, 2, 9, 9}));
    EXPECT_TRUE(mode_filter_labels({}, 9, 145).empty());
}

Labels runs(std::initializer_list<std::pair<ChordLabel, std::size_t>> parts) {
    Labels labels;
    for (const auto& [label, length] : parts) labels.insert(labels.end(), length, label);
    return labels;
}

TEST(Chords, ShortRunsGoToTheLongerNeighbour) {
    struct Case {
        Labels in, out;
    };
    const std::vector<Case> cases = {
        {runs({{1, 20}, {2, 10}, {3, 30}}), runs({{1, 20}, {3, 40}})},
        {runs({{1, 20}, {2, 10}, {3, 20}}), runs({{1, 30}, {3, 20}})},
        {runs({{1, 20}, {2, 11}, {3, 20}}), runs({{1, 20}, {2, 11}, {3, 20}})},
        {runs({{2, 5}, {1, 20}}), runs({{1, 25}})},
        {runs({{1, 20}, {2, 5}}), runs({{1, 25}})},
        {runs({{1, 20}, {2, 5}, {1, 20}}), runs({{1, 45}})},  // both neighbours join
        // The shortest goes first: the run of 2 joins the 4s, which then outweigh the 1s for the run of 4.
        {runs({{1, 20}, {2, 4}, {3, 2}, {4, 20}}), runs({{1, 20}, {4, 26}})},
        {runs({{1, 3}, {2, 3}, {3, 3}}), runs({{2, 9}})},  // of equal lengths the first; all short
    };
    for (const Case& c : cases) {
        Labels labels = c.in;
        // Runs under 11 are merged in place, so 10 goes and 11 stays. With neighbours of equal
        // length the earlier one wins. In the last case the 1s join the 2s, making 6, and then the
        // 3s join those, making 9.
        merge_short_segments(labels, 11);
        EXPECT_EQ(labels, c.out);
    }
    // A segment is {start, end, label} with the end exclusive, so each one starts where the one
    // before it ends.
    EXPECT_EQ(label_segments(runs({{0, 2}, {5, 3}})), (std::vector<LabelSegment>{{0, 2, 0}, {2, 5, 5}}));
}

TEST(Chords, NamesFollowTheSpelling) {
    EXPECT_EQ(chord_display_name(0, false), "N.C.");
    // 145 is one past the last label and is named like no chord.
    EXPECT_EQ(chord_display_name(145, true), "N.C.");
    EXPECT_EQ(chord_display_name(11, false), "Bb");
    EXPECT_EQ(chord_display_name(11, true), "A#");
    EXPECT_EQ(chord_display_name(1 * 12 + 1 + 1, true), "C#m");
    EXPECT_EQ(chord_display_name(6 * 12 + 6 + 1, true), "F#m7b5");
    EXPECT_EQ(chord_display_name(11 * 12 + 9 + 1, false), "Aadd9");
}

TEST(Chords, BoundariesSnapToTheNearestBeatWithinReach) {
    const float hop = 0.5f;  // seconds per frame, so frame 21 is 10.5 s
    const std::vector<LabelSegment> segments = {{0, 21, 1}, {21, 40, 8}};
    const std::vector<float> confidences(40, 0.5f);
    auto chart = chord_chart(segments, confidences, hop, std::vector<float>{10.4375f, 10.5625f}, Spelling::flat);
    // Both beats lie 0.0625 s from the boundary at 10.5 s, and the later one wins. The end and the
    // next start must move together, or the chart would have a gap or an overlap.
    EXPECT_EQ(chart[0].end, 10.5625f);
    EXPECT_EQ(chart[1].start, 10.5625f);
    EXPECT_EQ(chart[1].chord, "G");
    EXPECT_EQ(chart[1].root, "G");
    EXPECT_EQ(chart[1].quality, "maj");
    EXPECT_EQ(chart[0].confidence, 0.5f);
    // This beat is 0.09 s away, which is out of reach.
    chart = chord_chart(segments, confidences, hop, std::vector<float>{10.59f}, Spelling::flat);
    EXPECT_EQ(chart[0].end, 10.5f);
    // A beat outside the two segments moves nothing; one segment alone is never snapped.
    chart = chord_chart(std::vector<LabelSegment>{{0, 1, 1}, {1, 2, 1}}, confidences, 0.05f, std::vector<float>{0.1f},
                        Spelling::flat);
    // The beat is only 0.05 s from the boundary but falls on the end of the second segment, which
    // would be left with no length.
    EXPECT_EQ(chart[0].end, 0.05f);
    chart = chord_chart(std::vector<LabelSegment>{{0, 21, 1}}, confidences, hop, std::vector<float>{10.45f},
                        Spelling::flat);
    EXPECT_EQ(chart[0].end, 10.5f);
}

}  // namespace
}  // namespace vantor::tonalis_engine
