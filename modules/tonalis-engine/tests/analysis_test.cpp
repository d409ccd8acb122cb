/*
 * Runs the whole analysis on synthesised signals whose key, chords and tempo are known beforehand,
 * and checks the resulting record. The early tests allow tolerances for musical answers, then come
 * the warnings, the duration limit and the exact JSON form. The last test hashes the JSON of
 * several complete records, so a change in any written digit shows up even where the tolerant
 * tests still pass.
 */
#include "vantor/tonalis-engine/analysis.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "audio_fixtures.hpp"
#include "synth.hpp"
#include "vantor/tonalis-engine/decode.hpp"
#include "vantor/tonalis-engine/features.hpp"
#include "vantor/tonalis-engine/notes.hpp"
#include "vantor/tonalis-engine/tempo.hpp"

namespace vantor::tonalis_engine {
namespace {

// Takes the name from the engine's own key_name, so these tests check which key was chosen and not
// how it is worded.
std::string expected_key(int tonic, bool minor) {
    return key_name(KeyChoice{static_cast<std::uint64_t>(tonic), minor, 1});
}

TEST(Analysis, ProgressionsInAll24KeysComeOutInTheirKey) {
    for (const bool minor : {false, true}) {
        for (int tonic = 0; tonic < 12; ++tonic) {
            SCOPED_TRACE(expected_key(tonic, minor));
            auto signal = synth::silence(32);
            synth::add_progression(signal, tonic, minor, 0, 32);
            const TonalisAnalysis analysis = tonalis_analyze(signal, synth::kRate);
            // An assertion, not an expectation: the next line dereferences the optional, and the
            // chord list is likewise checked before its front is read.
            ASSERT_TRUE(analysis.music_key);
            EXPECT_EQ(*analysis.music_key, expected_key(tonic, minor));
            EXPECT_GT(analysis.key_confidence, 0.3f);
            EXPECT_TRUE(analysis.modulations.empty());
            ASSERT_FALSE(analysis.chords.empty());
            // The chart names the tonic chord in the key's spelling: "Bb", "F#m".
            const Spelling spelling = key_spelling(static_cast<std::uint64_t>(tonic), minor);
            EXPECT_EQ(analysis.chords.front().chord,
                      std::string(note_name(static_cast<std::uint64_t>(tonic), spelling)) + (minor ? "m" : ""));
        }
    }
}

TEST(Analysis, EveryQualityIsNamedFromItsSound) {
    // Tones on C4 with the root doubled an octave up, as a player's voicing would weigh it (C6 and
    // Am7 share their notes; the root tells them apart).
    struct Case {
        std::vector<int> intervals;
        const char* chord;
        const char* quality;
    };
    const std::vector<Case> cases = {
        {{0, 4, 7}, "C", "maj"},          {{0, 3, 7}, "Cm", "min"},       {{0, 4, 7, 10}, "C7", "7"},
        {{0, 4, 7, 11}, "Cmaj7", "maj7"}, {{0, 3, 7, 10}, "Cm7", "min7"}, {{0, 3, 6}, "Cdim", "dim"},
        {{0, 3, 6, 10}, "Cm7b5", "m7b5"}, {{0, 5, 7}, "Csus4", "sus4"},   {{0, 4, 8}, "Caug", "aug"},
        {{0, 4, 7, 9}, "C6", "6"},        {{0, 3, 7, 9}, "Cm6", "m6"},    {{0, 2, 4, 7}, "Cadd9", "add9"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.chord);
        auto signal = synth::silence(6);
        // Intervals count semitones from note 60, so C7 sounds as 60, 64, 67 and 70, with 72 added
        // below as the doubled root.
        for (const int interval : test.intervals) synth::add_note(signal, 0, 6, 60 + interval, 0.15f, 2);
        synth::add_note(signal, 0, 6, 72, 0.15f, 2);
        const TonalisAnalysis analysis = tonalis_analyze(signal, synth::kRate);
        // One unchanging sound must come out as one segment; a split would mean the chord wavered
        // between frames.
        ASSERT_EQ(analysis.chords.size(), 1u);
        EXPECT_EQ(analysis.chords[0].chord, test.chord);
        EXPECT_EQ(analysis.chords[0].root, "C");
        EXPECT_EQ(analysis.chords[0].quality, test.quality);
        EXPECT_GT(analysis.chords[0].confidence, 0.9f);
    }
}

TEST(Analysis, DrumHitsGiveTheirTempo) {
    // These tempos all lie within the 60 to 220 range that the estimator folds into, so a half or
    // double tempo counts as a failure.
    for (const double bpm : {84.0, 100.0, 120.0, 128.0, 145.0, 160.0}) {
        SCOPED_TRACE(bpm);
        auto signal = synth::silence(30);
        synth::add_hits(signal, bpm, 0.5, 30);
        const TonalisAnalysis analysis = tonalis_analyze(signal, synth::kRate);
        EXPECT_NEAR(analysis.bpm, bpm, 1.5);
        EXPECT_GT(analysis.bpm_confidence, 0.5f);
    }
    // A sample that is not a number (a damaged float file) spoils its frames, not the tempo.
    auto signal = synth::silence(30);
    synth::add_hits(signal, 120, 0.5, 30);
    // A NaN sample makes whole frames NaN. The onset flux adds a bin's rise when it compares
    // greater than 0, which NaN does not, so the damaged frames and the one just after them add
    // nothing.
    signal[200000] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_NEAR(tonalis_analyze(signal, synth::kRate).bpm, 120, 1.5);
}

TEST(Analysis, HitsOverChordsGiveBothTempoAndKey) {
    auto signal = synth::silence(40);
    synth::add_progression(signal, 7, false, 0, 40, 1.5);  // three beats a chord: changes off the bar
    synth::add_hits(signal, 120, 0, 40, 0.3f);
    const TonalisAnalysis analysis = tonalis_analyze(signal, synth::kRate);
    EXPECT_NEAR(analysis.bpm, 120, 1.5);
    ASSERT_TRUE(analysis.music_key);
    EXPECT_EQ(*analysis.music_key, "G major");
    EXPECT_TRUE(analysis.warnings.empty());

    // Every chord boundary within 0.08 s of a beat of the tempo's grid sits on that beat.
    const ChromaFeatures features = extract_chroma(signal, synth::kRate);
    // The beat grid is worked out again from the same signal and length. The same input gives the
    // same rounded floats, which is what lets the search below compare boundaries with beats
    // exactly.
    const std::vector<float> beats = estimate_bpm(features.onset, features.frame_rate, 40).beats;
    std::size_t on_beat = 0;
    for (std::size_t i = 0; i + 1 < analysis.chords.size(); ++i) {
        const float boundary = analysis.chords[i].end;
        // Neighbouring segments share their boundary to the last bit, leaving neither gap nor
        // overlap.
        EXPECT_EQ(boundary, analysis.chords[i + 1].start);
        const bool near_beat =
            std::ranges::any_of(beats, [&](float beat) { return std::abs(beat - boundary) <= 0.08f; });
        if (!near_beat) continue;
        EXPECT_TRUE(std::ranges::find(beats, boundary) != beats.end()) << boundary;
        ++on_beat;
    }
    // Boundaries away from a beat are skipped above, so without this count the test could pass
    // having compared nothing. Chords of 1.5 s over 40 s change 26 times, which leaves ample room
    // above 10.
    EXPECT_GE(on_beat, 10u);
}

TEST(Analysis, AModulationIsFoundWhereTheKeyChanges) {
    auto signal = synth::silence(96);
    synth::add_progression(signal, 0, false, 0, 48);   // C major
    synth::add_progression(signal, 9, false, 48, 96);  // A major
    const TonalisAnalysis analysis = tonalis_analyze(signal, synth::kRate);
    ASSERT_EQ(analysis.modulations.size(), 1u);
    EXPECT_EQ(analysis.modulations[0].from, "C major");
    EXPECT_EQ(analysis.modulations[0].to, "A major");
    EXPECT_NEAR(analysis.modulations[0].time, 48, 4);
    ASSERT_EQ(analysis.key_segments.size(), 2u);
    EXPECT_EQ(analysis.key_segments[0].start, 0);
    // The tolerance is needed because segments can end a little before the signal does; in the
    // silence test below, 3 s of signal gives a chord ending at 2.8328.
    EXPECT_NEAR(analysis.key_segments[1].end, analysis.duration_sec, 0.2);
    // The middle section in another key, at least 8 s long, gives two modulations.
    auto sandwich = synth::silence(96);
    // D major fills 40 s and then 32 s, against 24 s of Bb major, so D is expected as the key of
    // the whole song although the middle section is reported too.
    synth::add_progression(sandwich, 2, false, 0, 40);
    synth::add_progression(sandwich, 10, false, 40, 64);
    synth::add_progression(sandwich, 2, false, 64, 96);
    const TonalisAnalysis middle = tonalis_analyze(sandwich, synth::kRate);
    ASSERT_EQ(middle.modulations.size(), 2u);
    EXPECT_EQ(middle.modulations[0].to, "Bb major");
    EXPECT_EQ(middle.modulations[1].to, "D major");
    ASSERT_TRUE(middle.music_key);
    EXPECT_EQ(*middle.music_key, "D major");
    // The song key is sharp (D major): chords of the Bb section are spelled with sharps too.
    const bool sharp_spelled =
        std::ranges::any_of(middle.chords, [](const ChordSegment& c) { return c.chord == "A#"; });
    EXPECT_TRUE(sharp_spelled);
}

TEST(Analysis, SilenceGetsEveryWarningInOrder) {
    const TonalisAnalysis analysis = tonalis_analyze(synth::silence(3), synth::kRate);
    // Comparing the whole list checks the order and also that no further warning is present.
    EXPECT_EQ(analysis.warnings,
              (std::vector<std::string>{std::string(warning::kShortSignal), std::string(warning::kNoTempo),
                                        std::string(warning::kNoKey), std::string(warning::kAllNoChord)}));
    EXPECT_FALSE(analysis.music_key);
    EXPECT_EQ(analysis.bpm, 0);
    EXPECT_EQ(analysis.duration_sec, 3);
    ASSERT_EQ(analysis.chords.size(), 1u);
    EXPECT_EQ(analysis.chords[0].chord, "N.C.");
    EXPECT_EQ(analysis.chords[0].start, 0);
    EXPECT_EQ(analysis.chords[0].end, 2.8328f);
    EXPECT_FALSE(analysis.chords[0].root);
    EXPECT_EQ(analysis.chords[0].confidence, 1);

    // Even without samples the record holds one chord segment, with an end above 0, while the
    // duration stays 0.
    const TonalisAnalysis empty = tonalis_analyze({}, synth::kRate);
    ASSERT_EQ(empty.chords.size(), 1u);
    EXPECT_EQ(empty.chords[0].end, 0.0232f);
    EXPECT_EQ(empty.duration_sec, 0);
}

TEST(Analysis, TheShortSignalWarningStopsAtFiveSeconds) {
    // The limit itself is not short: 5.0 s gives no warning and 4.99 s gives one. The chords stop
    // at 4 s in both, so it is the signal's length that counts, not how long it sounds.
    for (const auto& [seconds, warned] : {std::pair{5.0, false}, std::pair{4.99, true}}) {
        auto signal = synth::silence(seconds);
        synth::add_progression(signal, 0, false, 0, 4);
        const TonalisAnalysis analysis = tonalis_analyze(signal, synth::kRate);
        EXPECT_EQ(std::ranges::count(analysis.warnings, warning::kShortSignal), warned ? 1 : 0) << seconds;
    }
}

TEST(Analysis, TheJsonFormHasEveryMemberSortedAndWidened) {
    auto signal = synth::silence(12);
    synth::add_progression(signal, 4, true, 0, 12);
    const json::Value value = to_json(tonalis_analyze(signal, synth::kRate));
    const json::Object& record = value.as_object();
    std::vector<std::string> keys;
    for (const auto& [key, member] : record) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"bpm", "bpm_confidence", "chords", "duration_sec", "engine_version",
                                        "key_confidence", "key_segments", "modulations", "music_key", "warnings"}));
    // Members are reached by their sorted position: 2 is chords here, and 1 is confidence within a
    // chord. A new member sorting earlier shifts these indexes, which the key lists above would
    // reveal first.
    const json::Object& chord = record[2].second.as_array().front().as_object();
    std::vector<std::string> chord_keys;
    for (const auto& [key, member] : chord) chord_keys.push_back(key);
    EXPECT_EQ(chord_keys, (std::vector<std::string>{"chord", "confidence", "end", "quality", "root", "start"}));
    // A 32-bit value travels as the double it widens to: 0.833f is 0.8330000042915344.
    const auto& confidence = std::get<double>(chord[1].second.storage());
    // Narrowing to float and widening again changes nothing if the value began as a float. A
    // double holding 0.833 itself would fail.
    EXPECT_EQ(confidence, static_cast<double>(static_cast<float>(confidence)));

    TonalisAnalysis none;
    none.chords.push_back(ChordSegment{0, 1, "N.C.", std::nullopt, std::nullopt, 0.833f});
    none.bpm = std::numeric_limits<float>::quiet_NaN();
    // The text is compared whole, so it fixes that NaN and absent values are written as null and
    // whole numbers keep their ".0". It includes the engine version, so raising that means editing
    // this string.
    EXPECT_EQ(
        json::write(to_json(none)),
        R"({"bpm":null,"bpm_confidence":0.0,"chords":[{"chord":"N.C.","confidence":0.8330000042915344,"end":1.0,)"
        R"("quality":null,"root":null,"start":0.0}],"duration_sec":0.0,"engine_version":"0.2.0","key_confidence":0.0,)"
        R"("key_segments":[],"modulations":[],"music_key":null,"warnings":[]})");
    const json::Value empty = to_json(none);
    EXPECT_TRUE(empty.as_object()[8].second.is_null());                                      // music_key
    EXPECT_TRUE(empty.as_object()[2].second.as_array()[0].as_object()[3].second.is_null());  // quality
}

// FNV-1a of the stored form's text: what a song keeps of its analysis, every digit of it.
std::uint64_t fingerprint(const TonalisAnalysis& analysis) {
    std::uint64_t hash = 14695981039346656037u;
    for (const char c : json::write(to_json(analysis))) {
        // The cast matters for bytes above 127: as signed characters they would extend into the
        // upper bits and give another hash. The multiplication wraps at 64 bits, which is defined
        // for unsigned types.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211u;
    }
    return hash;
}

std::vector<float> song(double seconds) {
    auto signal = synth::silence(seconds);
    synth::add_progression(signal, 9, true, 0, seconds);
    synth::add_hits(signal, 118, 0.25, seconds, 0.3f);
    return signal;
}

// Stored records must not move when the analysis is made faster: each of these is the record as
// songs already hold it, to the last bit of every value. A change that alters one has changed
// what a user's library says about their songs.
TEST(Analysis, StoredRecordsStayTheSame) {
    std::vector<float> noise(22050 * 20);
    std::uint32_t state = 99;
    for (float& sample : noise) {
        // The state wraps at 32 bits, and the shift leaves 24, which a float holds exactly, so the
        // noise is the same on every machine. The first state is 1178692198, shifted 4604266,
        // giving a sample of about -0.226.
        state = state * 1664525u + 1013904223u;
        sample = static_cast<float>(state >> 8) / static_cast<float>(1 << 24) - 0.5f;
    }
    auto modulation = synth::silence(60);
    synth::add_progression(modulation, 0, false, 0, 30);
    synth::add_progression(modulation, 9, false, 30, 60);
    std::vector<float> few = song(2);
    few.erase(few.begin(), few.begin() + 22050);
    // 4700 samples hold one 4096-sample transform with 604 to spare, so this case covers a record
    // made from very little input.
    few.resize(4700);

    testing::TempDir dir;
    const std::vector<float> music = song(40);
    const std::vector<float> at_44k = resample_linear(music, synth::kRate, 44100);
    testing::write_wav(dir / "song.wav", 2, 44100, at_44k.size(), [&](std::uint64_t first, std::span<float> block) {
        // The block is interleaved stereo, so it holds half as many frames as values, and `first`
        // counts frames. Both channels carry the same sample.
        for (std::size_t i = 0; i < block.size() / 2; ++i) block[2 * i] = block[2 * i + 1] = at_44k[first + i];
    });
    const auto file = analyze_file(dir / "song.wav");
    // The record is read through this result below, so a failed analysis must stop the test here.
    ASSERT_TRUE(file) << file.error().message;

    const std::vector<std::pair<const char*, TonalisAnalysis>> cases = {
        {"chords and drums", tonalis_analyze(song(60), synth::kRate)},
        {"a modulation", tonalis_analyze(modulation, synth::kRate)},
        {"noise", tonalis_analyze(noise, synth::kRate)},
        {"a few frames", tonalis_analyze(few, synth::kRate)},
        {"a 44.1 kHz stereo file", file->record},
    };
    // Paired with the cases by position: a case added or moved above needs its hash at the same
    // place here.
    const std::vector<std::uint64_t> expected = {
        0x05de37dc2155bd88, 0x0f855a158ba0b3d0, 0xca8a3973a8c57001, 0x08fd2d7d942265f4, 0x280415e422f465b2,
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& [what, analysis] = cases[i];
        // A hash cannot tell which value moved, so a failure prints the whole record for
        // comparison.
        EXPECT_EQ(fingerprint(analysis), expected[i]) << what << ": " << json::write(to_json(analysis));
    }
}

}  // namespace
}  // namespace vantor::tonalis_engine
