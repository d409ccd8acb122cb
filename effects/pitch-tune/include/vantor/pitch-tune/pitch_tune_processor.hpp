#pragma once
/// PitchTune: pitch correction by pitch-synchronous overlap-add.
///
///   (L + R) / 2 ─► input ring ─┬─► decimate to ~12 kHz ─► detector (once per block) ─► target note
///                              ├─► analysis marks (one per period, at the waveform's peaks)
///                              └─► Hann grains around the marks, re-spaced at the target period
///                                  ─► overlap-add ─► crossfade with the dry voice ─► L and R
///
/// The output is mono and 1024 frames late (21.3 ms at 48 kHz); the first 1024 frames after
/// preparation or reset are silent. Every buffer is allocated by `prepare`; per frame the work is
/// bounded (at most 8 marks and 64 grains, a grain spans at most 1025 positions).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "vantor/effects/processor.hpp"
#include "vantor/pitch-tune/note_choice.hpp"
#include "vantor/pitch-tune/pitch_detector.hpp"
#include "vantor/pitch-tune/pitch_tune_shared.hpp"

namespace vantor::pitch_tune {

class PitchTuneProcessor final : public effects::RecordProcessor<PitchTuneShared> {
public:
    static constexpr std::size_t kLatencyFrames = 1024;

    using RecordProcessor::RecordProcessor;

    void prepare(std::uint32_t sample_rate, std::size_t max_block_frames) override;
    void process(dsp::StereoBlock block) noexcept override;
    /// Clears rings, detector and glide, and zeroes the meters; the next 1024 frames are silent.
    void reset() noexcept override;
    [[nodiscard]] std::size_t latency_frames() const noexcept override { return kLatencyFrames; }

private:
    static constexpr std::size_t kRing = 8192, kRingMask = kRing - 1;
    static constexpr std::size_t kMarks = 256;

    [[nodiscard]] float& at(std::vector<float>& ring, std::int64_t position) noexcept {
        return ring[static_cast<std::size_t>(position) & kRingMask];
    }
    void take_input(float x) noexcept;
    void place_analysis_marks() noexcept;
    void place_grains(std::int64_t output_position) noexcept;
    void add_grain(std::int64_t output_position, std::int64_t source, std::int64_t half) noexcept;
    /// The analysis mark in [low, high] nearest to `position`, or −1 when none lies there.
    [[nodiscard]] std::int64_t nearest_mark(std::int64_t position, std::int64_t low, std::int64_t high) const noexcept;
    [[nodiscard]] float output_sample(std::int64_t output_position) noexcept;
    void analyse(std::size_t frames, std::uint32_t mask, std::uint32_t engine) noexcept;
    void become_unvoiced() noexcept;
    void become_voiced(float pitch_hz, std::size_t frames, std::uint32_t mask, std::uint32_t engine) noexcept;
    void update_noise_floor(float rms) noexcept;

    float sample_rate_ = 0, analysis_rate_ = 0;
    std::uint32_t decimation_ = 1;

    std::array<float, PitchDetector::kFrame> analysis_ring_{}, analysis_frame_{};
    std::size_t analysis_write_ = 0, analysis_fill_ = 0, decimation_count_ = 0;
    float decimation_sum_ = 0;
    PitchDetector detector_;

    std::vector<float> input_, accumulation_, window_sum_, hann_;
    std::array<std::int64_t, kMarks> marks_{};
    std::size_t marks_oldest_ = 0, marks_count_ = 0;
    std::int64_t last_mark_ = -1, next_synthesis_mark_ = 0;
    float hop_carry_ = 0;         ///< samples, 0..1: what whole-sample hops have left of the synthesis period
    std::uint64_t position_ = 0;  ///< samples received since preparation or reset

    std::array<float, 5> median_history_{};
    std::size_t median_count_ = 0;
    bool voiced_ = false;
    VibratoTracker vibrato_;
    float period_ = 0, detected_midi_ = 0, correction_target_ = 0, correction_ = 0;
    std::int64_t whole_period_ = 0;  ///< `period_` rounded to whole samples, set with it
    float noise_floor_ = 0;
    float retune_coef_ = 0, retune_ms_ = -1, humanize_ = 0, mix_ = 1;
    float hold_coef_ = 0;  ///< 150 ms: the slowest glide humanize leans to on held notes
    float fade_coef_ = 0;  ///< 8 ms: the crossfade between corrected and dry voice
    std::int32_t last_target_note_ = INT32_MIN;
    std::uint32_t since_note_change_ = 0;
    float crossfade_ = 0;
    bool prepared_ = false;
};

}  // namespace vantor::pitch_tune
