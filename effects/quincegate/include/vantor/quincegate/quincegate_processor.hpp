#pragma once
/// QuinceGate: a spectral downward expander.
///
///   (L + R) / 2 ─► 16 band-pass detectors ─► envelopes ─┐ (once per block)
///                                                       ▼
///   noise reference (tracked floor, or learned profile) ─► soft-knee targets ─► smoothing
///   across bands ─► attack / release ─► 16 peaking cuts
///   L, R ─► cut 0 … cut 15 (each channel) ─► out
///
/// The signal is never split and summed: with no reduction every cut is the identity. Gains
/// computed at the end of a block apply from the next block. Adds no delay; allocates nothing.

#include <array>
#include <memory>

#include "vantor/effects/processor.hpp"
#include "vantor/quincegate/cut_cascade.hpp"
#include "vantor/quincegate/detector_bank.hpp"
#include "vantor/quincegate/gate_band.hpp"
#include "vantor/quincegate/quincegate_shared.hpp"

namespace vantor::quincegate {

class QuinceGateProcessor final : public effects::RecordProcessor<QuinceGateShared> {
public:
    using RecordProcessor::RecordProcessor;

    void prepare(std::uint32_t sample_rate, std::size_t max_block_frames) override;
    void process(dsp::StereoBlock block) noexcept override;
    /// Clears the filters and envelopes and abandons a learning run; gains and the noise tracker stay.
    void reset() noexcept override;

    /// Frames one learning run takes: one second.
    [[nodiscard]] std::uint32_t learn_target() const noexcept { return learn_target_; }

private:
    struct BlockSettings;

    /// The sample rate as whole frames, within the range of u32.
    [[nodiscard]] static std::uint32_t frames_in_one_second(float sample_rate) noexcept;

    void update_time_coefficients(float attack_ms, float release_ms, bool music) noexcept;
    void control_learning(bool requested) noexcept;
    void learn_frame() noexcept;
    void finish_learning() noexcept;
    void update_gains(const BlockSettings& settings, std::size_t frames) noexcept;
    void zero_meters() noexcept;

    DetectorBank detectors_;
    std::array<GateBand, kBandCount> bands_;
    CutCascade cuts_;
    std::array<double, kBandCount> learn_sums_{};
    std::uint32_t learn_count_ = 0, learn_target_ = 0;
    bool learning_ = false;
    float sample_rate_ = 0;
    float attack_coef_ = 0, release_coef_ = 0;
    float last_attack_ms_ = 5, last_release_ms_ = 80;
    bool last_music_ = false, prepared_ = false;
};

}  // namespace vantor::quincegate
