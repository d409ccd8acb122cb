/*
 * Runs a stereo block in place through a dry path and a wet path of pre-gain, up to three biquads,
 * a levelling gain and a cubic soft clip. The block is handled in short runs: steer first turns
 * the untouched input and the smoothed controls into one set of gains per frame in steering_, then
 * shape reads those and overwrites the audio. Controls and meters are loaded from and stored to
 * the shared object. Until prepare has run, process leaves the block alone.
 */
#include "vantor/enhancer/enhancer_processor.hpp"

#include <algorithm>
#include <cmath>

#include "vantor/base/dsp/decibels.hpp"
#include "vantor/base/dsp/one_pole.hpp"

namespace vantor::enhancer {

namespace {
// States below this are zeroed, so silence never leaves denormals in the stages.
constexpr float kFlushBelow = 1e-20f;
// The wet copy is lowered by this many dB at full dry, so that the sum does not swell.
constexpr float kWetDuckDb = 6.0f;

float flushed(float s) noexcept {
    return std::fabs(s) < kFlushBelow ? 0.0f : s;
}
}  // namespace

// Transposed direct form II: s1 is rebuilt from the old s2, so it must be updated before s2 is.
float EnhancerProcessor::Stage::process(float x) noexcept {
    const float y = c.b0 * x + s1;
    s1 = flushed(c.b1 * x - c.a1 * y + s2);
    s2 = flushed(c.b2 * x - c.a2 * y);
    return y;
}

void EnhancerProcessor::prepare(std::uint32_t sample_rate, std::size_t /*max_block_frames*/) {
    realtime::assert_off_audio_thread();
    sample_rate_ = static_cast<float>(sample_rate);
    const float r = std::max(sample_rate_, 1.0f);
    attack_ = dsp::time_coefficient(0.005f, r);
    release_ = dsp::time_coefficient(0.12f, r);
    smoothing_ = dsp::time_coefficient(0.01f, r);
    applied_model_ = ~0u;
    apply_model(shared_->model.load());
    reset();
    prepared_ = true;
}

// Clears the filter and envelope memory but no control; first_block_ makes the next block start at
// its target gains instead of gliding from stale ones.
void EnhancerProcessor::reset() noexcept {
    for (auto* channel : {&left_, &right_}) {
        for (auto& stage : *channel) stage.s1 = stage.s2 = 0;
    }
    envelope_ = 0;
    first_block_ = true;
}

// A model number other than 0 selects Presence. The new stages start with zero state, since the
// old state belongs to other coefficients.
void EnhancerProcessor::apply_model(std::uint32_t model) noexcept {
    const Voicing v = voicing_for(model != 0 ? EnhancerModel::presence : EnhancerModel::atmosphere, sample_rate_);
    for (std::size_t i = 0; i < 3; ++i) left_[i] = right_[i] = {v.stages[i], 0, 0};
    active_stages_ = 3;
    while (active_stages_ > 0 && v.stages[active_stages_ - 1] == dsp::BiquadCoefficients<float>::identity())
        --active_stages_;
    pre_gain_ = v.pre_gain;
    applied_model_ = model;
}

EnhancerProcessor::Smoothed EnhancerProcessor::targets() const noexcept {
    const EnhancerShared& s = *shared_;
    const float dry = std::clamp(s.dry.load() / 100.0f, 0.0f, 1.0f);
    const float wet = std::clamp(s.wet.load() / 100.0f, 0.0f, 1.0f);
    // With dry at 100 the wet gain drops by 6 dB, to about half; with dry at 50 it drops by 3 dB,
    // to about 0.71 of itself.
    return {dry, wet * dsp::db_to_gain(-kWetDuckDb * dry), std::clamp(s.compression.load() / 100.0f, 0.0f, 1.0f),
            dsp::db_to_gain(s.output_gain_db.load())};
}

void EnhancerProcessor::process(dsp::StereoBlock block) noexcept {
    if (!prepared_) return;
    EnhancerShared& s = *shared_;
    if (s.bypass.load()) return;
    // Read once, so that the filters and the drive scale of this block come from the same model.
    const std::uint32_t model = s.model.load();
    if (model != applied_model_) apply_model(model);
    const Smoothed target = targets();
    if (first_block_) {
        smoothed_ = target;
        first_block_ = false;
    }
    const float drive_scale = model != 0 ? 8.0f : 1.0f;

    float input_peak = 0, output_peak = 0, leveller_db = 0;
    for (std::size_t at = 0; at < block.frames(); at += kRun) {
        const dsp::StereoBlock run = block.part(at, std::min(kRun, block.frames() - at));
        leveller_db = steer(run, target, drive_scale);
        shape(run, input_peak, output_peak);
    }
    s.input_peak.store(input_peak);
    s.output_peak.store(output_peak);
    s.leveler_db.store(block.frames() == 0 ? 0.0f : leveller_db);
}

float EnhancerProcessor::steer(dsp::ConstStereoBlock run, const Smoothed& target, float drive_scale) noexcept {
    const float a = smoothing_;
    float leveller_db = 0;
    for (std::size_t i = 0; i < run.frames(); ++i) {
        smoothed_.dry = a * smoothed_.dry + (1 - a) * target.dry;
        smoothed_.wet = a * smoothed_.wet + (1 - a) * target.wet;
        smoothed_.compression = a * smoothed_.compression + (1 - a) * target.compression;
        smoothed_.output = a * smoothed_.output + (1 - a) * target.output;

        const float left = run.left(i), right = run.right(i);
        // The louder channel steers one gain for both, which keeps the stereo balance.
        const float power = std::max(left * left, right * right);
        // k is the weight of the old value: rising power takes the quick attack, falling power the
        // slower release.
        const float k = power > envelope_ ? attack_ : release_;
        envelope_ = (1 - k) * power + k * envelope_ + 1e-24f;  // never quite 0: the level stays finite
        const float level_db = std::clamp(dsp::power_to_db(envelope_ + 1e-20f), -60.0f, 0.0f);
        leveller_db = smoothed_.compression * leveller_curve_db(level_db);

        // Cubic soft clip v − k3·v³, its input held below the curve's turning point 1/√(3·k3).
        if (smoothed_.compression != clip_.compression || drive_scale != clip_.drive) {
            // At compression 1 and drive 1, k3 is about 0.963 and the limit about 0.588; drive 8
            // brings the limit down to about 0.208. Kept in clip_, so exp and sqrt run only when
            // compression or drive has changed.
            const float k3 = 0.0016f * std::exp(6.4f * smoothed_.compression) * drive_scale;
            clip_ = {smoothed_.compression, drive_scale, k3, 1.0f / std::sqrt(3.0f * k3)};
        }
        steering_[i] = {smoothed_.dry, smoothed_.wet, smoothed_.output, dsp::db_to_gain(leveller_db),
                        clip_.k3,      clip_.limit};
    }
    return leveller_db;
}

void EnhancerProcessor::shape(dsp::StereoBlock run, float& input_peak, float& output_peak) noexcept {
    // The voicing's identity stages (Atmosphere has one real stage) hold no state and pass a sound
    // sample through unchanged, so they are left out.
    const std::size_t stages = active_stages_;
    const float pre_gain = pre_gain_;
    for (std::size_t i = 0; i < run.frames(); ++i) {
        const Steering& at = steering_[i];
        auto wet = [&](std::array<Stage, 3>& chain, float x) {
            float y = pre_gain * x;
            for (std::size_t k = 0; k < stages; ++k) y = chain[k].process(y);
            // Beyond the limit the cubic would bend back towards zero; held there, the result
            // stays within two thirds of the limit.
            const float v = std::clamp(at.gain * y, -at.limit, at.limit);
            return v - at.k3 * v * v * v;
        };
        // Both inputs are copied first, since the writes below replace them and the input meter
        // still needs them.
        const float left = run.left(i), right = run.right(i);
        const float out_left = at.output * (at.dry * left + at.wet * wet(left_, left));
        const float out_right = at.output * (at.dry * right + at.wet * wet(right_, right));
        run.left(i) = out_left;
        run.right(i) = out_right;
        input_peak = dsp::peak_with(input_peak, left, right);
        output_peak = dsp::peak_with(output_peak, out_left, out_right);
    }
}

}  // namespace vantor::enhancer
