#include "vantor/tonalis/key.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "key_windows.hpp"

namespace vantor::tonalis {
namespace {

constexpr float kHop = 512.0f / 22050.0f;

TEST(Key, WindowsCoverTheSongInSixteenSecondStepsOfFour) {
    const auto windows = key_windows(2576, kHop);  // 60 s
    ASSERT_EQ(windows.size(), 12u);
    EXPECT_EQ(windows[0].start, 0u);
    EXPECT_EQ(windows[1].start, 172u);
    EXPECT_EQ(windows[10].start, 1720u);
    EXPECT_EQ(windows[11].start, 1887u);
    EXPECT_EQ(windows[11].end, 2576u);
    const auto one = key_windows(430, kHop);  // 10 s: one window over everything
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].end, 430u);
}

TEST(Key, CadencesNeedALongDominantAFifthAbove) {
    const auto g = [](float start, float end, ChordFamily family = ChordFamily::major) {
        return ChordEvent{7, start, end, family};
    };
    const auto c = [](float start, ChordFamily family) { return ChordEvent{0, start, start + 2, family}; };
    struct Case {
        std::vector<ChordEvent> chords;
        std::vector<std::size_t> keys;
    };
    const std::vector<Case> cases = {
        {{g(0, 1.5f), c(3.4f, ChordFamily::major)}, {0}},
        {{g(0, 1.5f), c(1.5f, ChordFamily::minor)}, {12}},
        {{g(0, 1.5f, ChordFamily::minor), c(1.5f, ChordFamily::major)}, {}},
        {{g(0, 1.4f), c(1.5f, ChordFamily::major)}, {}},
        {{g(0, 1.5f), c(3.6f, ChordFamily::major)}, {}},
        {{g(0, 2), c(2, ChordFamily::diminished)}, {}},
    };
    for (const Case& test : cases) {
        std::vector<std::size_t> keys;
        for (const Cadence& cadence : find_cadences(test.chords)) keys.push_back(cadence.key);
        EXPECT_EQ(keys, test.keys);
    }
}

TEST(Key, FlatChromaScoresNothing) {
    Chroma flat;
    flat.fill(2.0f);
    EXPECT_EQ(profile_scores(flat), KeyScores{});
    EXPECT_EQ(profile_key_estimate(flat), KeyChoice{});
    const KeyResult empty = estimate_key({}, kHop, {});
    EXPECT_TRUE(empty.spans.empty());
    EXPECT_EQ(empty.song.confidence, 0.0f);
}

TEST(Key, ConfidenceComesFromTheMarginOverTheRunnerUp) {
    KeyScores scores{};
    scores[14] = 0.5f;
    scores[2] = 0.45f;
    const KeyChoice choice = key_from_scores(14, scores);
    EXPECT_EQ(choice.tonic, 2u);
    EXPECT_TRUE(choice.minor);
    EXPECT_FLOAT_EQ(choice.confidence, 0.6f);
    scores.fill(-0.1f);
    EXPECT_FLOAT_EQ(key_from_scores(3, scores).confidence, 0.2f);  // a best score not above 0 halves it
}

TEST(Key, NamesTakeTheSpellingOfTheirKey) {
    EXPECT_EQ(key_name({10, false, 1}), "Bb major");
    EXPECT_EQ(key_name({6, true, 1}), "F# minor");
    EXPECT_EQ(key_name({1, false, 1}), "C# major");
    EXPECT_EQ(key_name({3, true, 1}), "D# minor");
    EXPECT_EQ(key_name({5, false, 1}), "F major");
    const std::vector<KeySegment> segments =
        key_segment_records(std::vector<KeySpan>{{0.004f, 12.345f, {0, true, 0.5f}}});
    EXPECT_EQ(segments[0], (KeySegment{0.0f, 12.35f, "C minor", 0.5f}));
}

TEST(Key, TheDumpWritesOnlyWhenAskedAndChangesNothing) {
    std::vector<Chroma> frames(800);
    for (auto& frame : frames) frame = {5, 0, 1, 0, 3, 1, 0, 4, 0, 1, 0, 1};
    ::unsetenv("DUMP_KEY_SCORES");
    ::testing::internal::CaptureStderr();
    const KeyResult quiet = estimate_key(frames, kHop, {});
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ::setenv("DUMP_KEY_SCORES", "", 1);
    ::testing::internal::CaptureStderr();
    const KeyResult dumped = estimate_key(frames, kHop, {});
    const std::string text = ::testing::internal::GetCapturedStderr();
    ::unsetenv("DUMP_KEY_SCORES");
    EXPECT_EQ(
        text,
        "  win    8.0s  C:0.577  Em:0.403  G:0.395  Am:0.329\n  win   10.6s  C:0.577  Em:0.403  G:0.395  Am:0.329\n");
    EXPECT_EQ(quiet.spans, dumped.spans);
    EXPECT_EQ(quiet.song, dumped.song);
}

}  // namespace
}  // namespace vantor::tonalis
