/*
 * Checks key estimation stage by stage: cutting the song into windows, scoring them from chroma,
 * chords and cadences, choosing a path of keys, turning it into spans and picking the song's key.
 * Most tests build one stage's input by hand, so a failure points at that stage. Keys are indexed
 * 0 to 11 for major and 12 to 23 for minor, counted from C, and ties have a fixed winner that the
 * tests pin. The last test runs the whole estimate and compares its result with and without the
 * score dump.
 */
#include "vantor/tonalis-engine/key.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "key_windows.hpp"

namespace vantor::tonalis_engine {
namespace {

constexpr float kHop = 512.0f / 22050.0f;

TEST(Key, WindowsCoverTheSongInSixteenSecondStepsOfFour) {
    // At this hop 16 s is 689 frames and 4 s is 172. A twelfth window at 11 × 172 = 1892 would end
    // at 2581, past the 2576 frames, so the last one is moved back to start at 2576 - 689 = 1887
    // and overlaps its neighbour more.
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
    // G must be major and last 1.5 s (1.4 is too short), and C must follow soon: a gap of 1.9 s
    // counts, one of 2.1 s does not. The quality of C picks the key, 0 for C major or 12 for C
    // minor, and a diminished C gives none.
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
    // Twelve equal values favour no key, so the scores must be exactly 0 and not the result of a
    // division by zero spread.
    EXPECT_EQ(profile_scores(flat), KeyScores{});
    EXPECT_EQ(profile_key_estimate(flat), KeyChoice{});
    const KeyResult empty = estimate_key({}, kHop, {});
    EXPECT_TRUE(empty.spans.empty());
    EXPECT_EQ(empty.song.confidence, 0.0f);
}

TEST(Key, ConfidenceComesFromTheMarginOverTheRunnerUp) {
    KeyScores scores{};
    // 14 = 12 + 2 is D minor and 2 is D major, so the runner-up shares the tonic and trails by
    // 0.05.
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
    // Times are rounded to hundredths: 0.004 becomes 0 and 12.345 becomes 12.35.
    const std::vector<KeySegment> segments =
        key_segment_records(std::vector<KeySpan>{{0.004f, 12.345f, {0, true, 0.5f}}});
    EXPECT_EQ(segments[0], (KeySegment{0.0f, 12.35f, "C minor", 0.5f}));
}

KeyWindow window_preferring(std::initializer_list<std::pair<std::size_t, float>> scores) {
    KeyWindow window;
    for (const auto& [key, score] : scores) window.scores[key] = score;
    return window;
}

TEST(Key, ThePathChangesKeyOnlyWhenTheGainPaysThePrice) {
    constexpr std::size_t C = 0, D = 2;
    struct Case {
        std::vector<KeyWindow> windows;
        std::vector<std::size_t> path;
    };
    // A change costs 0.12 times the number of windows. In the second case C, D, C earns 1 + 3 + 1
    // - 2 × 0.36 = 4.28, against 3 for D throughout and 2 for C throughout. In the third both
    // paths come to 1, and the one without a change wins.
    const std::vector<Case> cases = {
        // Three windows: a change costs 0.36, and D's lead of 0.2 in the middle does not pay it.
        {{window_preferring({{C, 1}}), window_preferring({{C, 0.8f}, {D, 1}}), window_preferring({{C, 1}})}, {C, C, C}},
        {{window_preferring({{C, 1}}), window_preferring({{D, 3}}), window_preferring({{C, 1}})}, {C, D, C}},
        // Two windows: C leads D by exactly the price 0.24 in the first, so D may stay D there.
        {{window_preferring({{C, 0.12f * 2}}), window_preferring({{D, 1}})}, {D, D}},
        {{window_preferring({{21, 0.5f}})}, {21}},
    };
    for (const Case& test : cases) EXPECT_EQ(key_path(test.windows), test.path);
}

TEST(Key, ShortSpansGoToTheLongerNeighbour) {
    const KeyChoice a{9, true, 0.7f}, b{0, false, 0.4f}, c{7, false, 0.9f}, d{2, false, 0.5f};
    struct Case {
        std::vector<KeySpan> in, out;
    };
    // Spans under 8 s are absorbed, and one of exactly 8 s stays. Equal neighbours favour the
    // earlier, while a span at either end has only one to go to. In the sixth case b (7 s) joins a
    // (20 s against 4 s), then c joins a (27 s against 19 s); taking c first would have handed
    // both to d.
    const std::vector<Case> cases = {
        {{{0, 20, a}, {20, 25, b}, {25, 37, c}}, {{0, 25, a}, {25, 37, c}}},
        {{{0, 12, a}, {12, 17, b}, {17, 29, c}}, {{0, 17, a}, {17, 29, c}}},
        {{{0, 5, b}, {5, 25, a}, {25, 40, c}}, {{0, 25, a}, {25, 40, c}}},
        {{{0, 30, a}, {30, 37, b}}, {{0, 37, a}}},
        // The neighbours of an absorbed span join when they share a key; the first keeps its confidence.
        {{{0, 20, a}, {20, 25, b}, {25, 40, KeyChoice{9, true, 0.2f}}}, {{0, 40, a}}},
        // Shortest first is not the rule: the first short span from the start goes first.
        {{{0, 20, a}, {20, 27, b}, {27, 31, c}, {31, 50, d}}, {{0, 31, a}, {31, 50, d}}},
        {{{0, 8, a}, {8, 16, b}}, {{0, 8, a}, {8, 16, b}}},
    };
    for (const Case& test : cases) {
        // Absorbing edits the spans in place, so it works on a copy of the case.
        std::vector<KeySpan> spans = test.in;
        absorb_short_spans(spans);
        EXPECT_EQ(spans, test.out);
    }
}

TEST(Key, SpansAverageTheirWindowsPairwiseAndChangeBetweenCentres) {
    std::vector<KeyWindow> windows(4);
    // The centres are 8, 12, 16 and 20 s, so the key changes at 18, halfway between the third and
    // fourth. The outer spans reach to 0 and to the song's end at 30.
    for (std::size_t w = 0; w < windows.size(); ++w) windows[w].centre_time = 8.0f + 4.0f * static_cast<float>(w);
    const std::vector<KeyChoice> choices = {{0, false, 0.2f}, {0, false, 0.6f}, {0, false, 1.0f}, {9, true, 0.5f}};
    // (0.2 + 0.6) / 2 = 0.4, then (0.4 + 1.0) / 2 = 0.7: not the mean 0.6 of the three.
    EXPECT_EQ(spans_of(windows, choices, 30),
              (std::vector<KeySpan>{{0, 18, {0, false, 0.7f}}, {18, 30, {9, true, 0.5f}}}));
}

TEST(Key, TheSongKeyCoversTheMostTimeAndTheLowerIndexWinsATie) {
    const KeyChoice estimate{4, false, 0.3f};
    // Both keys cover 10 s, and C major (index 0) beats A minor (index 21) despite its lower
    // confidence.
    EXPECT_EQ(song_key(std::vector<KeySpan>{{0, 10, {9, true, 0.9f}}, {10, 20, {0, false, 0.5f}}}, estimate),
              (KeyChoice{0, false, 0.5f}));
    // C major twice (10 s at 0.4 and 10 s at 0.6) against 20 s of G: a tie, and the time-weighted 0.5.
    EXPECT_EQ(
        song_key(
            std::vector<KeySpan>{{0, 10, {0, false, 0.4f}}, {10, 30, {7, false, 0.8f}}, {30, 40, {0, false, 0.6f}}},
            estimate),
        (KeyChoice{0, false, 0.5f}));
    // A span without length gives no key any time: index 0 wins the tie at 0 s, and the confidence
    // is the estimate's.
    EXPECT_EQ(song_key(std::vector<KeySpan>{{5, 5, {7, false, 0.8f}}}, estimate), (KeyChoice{0, false, 0.3f}));
}

TEST(Key, ACadenceRaisesItsKeyInEveryWindowHoldingTheTonicChord) {
    const auto windows = key_windows(2576, kHop);  // 60 s
    const std::vector<Chroma> frames(2576);        // no chroma: the profiles score 0
    const std::vector<ChordEvent> chords = {{7, 28, 30, ChordFamily::major}, {0, 30, 32, ChordFamily::major}};
    // The two copies differ only in the cadences they are scored with, so subtracting them leaves
    // the cadence's share.
    auto plain = windows, with_cadence = windows;
    score_windows(plain, frames, chords, {});
    score_windows(with_cadence, frames, chords, find_cadences(chords));
    std::size_t raised = 0;
    for (std::size_t w = 0; w < windows.size(); ++w) {
        const float gain = with_cadence[w].scores[0] - plain[w].scores[0];
        // The tonic chord starts at 30 s, which only the windows starting near 16, 20, 24 and 28 s
        // contain.
        const bool holds = windows[w].start_time <= 30 && 30 < windows[w].end_time;
        EXPECT_FLOAT_EQ(gain, holds ? 0.2f : 0.0f) << w;
        raised += holds ? 1 : 0;
    }
    EXPECT_EQ(raised, 4u);
    // Both chords whole inside a window: (1.2 × 2 s for G as V + 1.3 × 2 s for C as I) / (1.3 × 4 s).
    EXPECT_FLOAT_EQ(plain[5].scores[0], 5.0f / 5.2f);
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
    // 800 frames hold a first window centred at 8.0 s and a last one moved back to start at 800 -
    // 689 = 111, centred at 10.6 s. The frames are all alike, so both lines show the same scores.
    EXPECT_EQ(
        text,
        "  win    8.0s  C:0.577  Em:0.403  G:0.395  Am:0.329\n  win   10.6s  C:0.577  Em:0.403  G:0.395  Am:0.329\n");
    EXPECT_EQ(quiet.spans, dumped.spans);
    EXPECT_EQ(quiet.song, dumped.song);
}

}  // namespace
}  // namespace vantor::tonalis_engine
