#include "vantor/tonalis-engine/analysis.hpp"

#include <algorithm>
#include <system_error>
#include <thread>

#include "decode_steps.hpp"
#include "feature_stream.hpp"
#include "numeric.hpp"
#include "sample_queue.hpp"
#include "vantor/tonalis-engine/chords.hpp"
#include "vantor/tonalis-engine/decode.hpp"
#include "vantor/tonalis-engine/features.hpp"
#include "vantor/tonalis-engine/key.hpp"
#include "vantor/tonalis-engine/tempo.hpp"

namespace vantor::tonalis_engine {
namespace {

constexpr float kShortSignalSeconds = 5.0f;
constexpr float kShortestChordSeconds = 0.25f;

// Everything after the features. `samples` is the signal's length in samples.
TonalisAnalysis analyse_features(const ChromaFeatures& features, std::uint64_t samples, std::uint32_t sample_rate) {
    TonalisAnalysis analysis;
    const float rate = sample_rate == 0 ? 1.0f : static_cast<float>(sample_rate);
    const float length = static_cast<float>(samples) / rate;
    if (length < kShortSignalSeconds) analysis.warnings.emplace_back(warning::kShortSignal);

    const TempoEstimate tempo = estimate_bpm(features.onset, features.frame_rate, length);
    if (!(tempo.bpm > 0.0f)) analysis.warnings.emplace_back(warning::kNoTempo);

    const std::vector<ChordTemplate> templates = build_chord_templates();
    const FrameLabels frames = label_frames(features.chroma, features.rms, templates);
    std::vector<ChordLabel> labels = mode_filter_labels(frames.labels, kModeWindow, kChordClasses);
    merge_short_segments(labels, frames_for(kShortestChordSeconds, features.hop_seconds));
    const std::vector<LabelSegment> segments = label_segments(labels);

    const KeyResult key =
        estimate_key(features.chroma, features.hop_seconds, chord_events_for_key(segments, features.hop_seconds));
    const Spelling spelling = key_spelling(key.song.tonic, key.song.minor);
    if (key.song.confidence > 0.0f) {
        analysis.music_key = key_name(key.song);
    } else {
        analysis.warnings.emplace_back(warning::kNoKey);
    }
    analysis.key_confidence = key.song.confidence;

    analysis.chords = chord_chart(segments, frames.confidences, features.hop_seconds, tempo.beats, spelling);
    if (!analysis.chords.empty() &&
        std::ranges::all_of(analysis.chords, [](const ChordSegment& chord) { return chord.chord == "N.C."; }))
        analysis.warnings.emplace_back(warning::kAllNoChord);

    analysis.duration_sec = round_to(length, 100.0f);
    analysis.bpm = tempo.bpm;
    analysis.bpm_confidence = tempo.confidence;
    analysis.key_segments = key_segment_records(key.spans);
    analysis.modulations = build_modulations(key.changes);
    return analysis;
}

}  // namespace

TonalisAnalysis tonalis_analyze(std::span<const float> samples, std::uint32_t sample_rate) {
    return analyse_features(extract_chroma(samples, sample_rate), samples.size(), sample_rate);
}

// The features are taken as the file is decoded, so that its samples are never held whole: the
// record is that of `tonalis_analyze` on `decode_audio_file`'s samples, value for value. A thread
// of its own decodes while this one analyses what has come, so that the wait is about as long as
// the analysis alone; where no thread can be had, this one does both in turn.
Result<FileAnalysis> analyze_file(const std::filesystem::path& path) {
    FeatureStream stream(kAnalysisRate);
    SampleQueue queue;
    Result<DecodeReport> decoded = fail_text("");
    try {
        std::jthread decoder([&] {
            decoded = decode_audio_file(path, [&](std::span<const float> piece) { queue.put(piece); });
            queue.close();
        });
        for (std::vector<float> batch; queue.take(batch);) stream.push(batch);
    } catch (const std::system_error&) {
        decoded = decode_audio_file(path, [&](std::span<const float> piece) { stream.push(piece); });
    }
    if (!decoded) return tl::unexpected(decoded.error());
    const std::uint64_t samples = stream.samples();
    return FileAnalysis{analyse_features(stream.finish(), samples, kAnalysisRate), decoded->truncated,
                        decoded->silenced_invalid_samples};
}

}  // namespace vantor::tonalis_engine
