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

void EnhancerProcessor::reset() noexcept {
    for (auto* channel : {&left_, &right_}) {
        for (auto& stage : *channel) stage.s1 = stage.s2 = 0;
    }
    envelope_ = 0;
    first_block_ = true;
}

void EnhancerProcessor::apply_model(std::uint32_t model) noexcept {
    const Voicing v = voicing_for(model != 0 ? EnhancerModel::presence : EnhancerModel::atmosphere, sample_rate_);
    for (std::size_t i = 0; i < 3; ++i) left_[i] = right_[i] = {v.stages[i], 0, 0};
    pre_gain_ = v.pre_gain;
    applied_model_ = model;
}

EnhancerProcessor::Smoothed EnhancerProcessor::targets() const noexcept {
    const EnhancerShared& s = *shared_;
    const float dry = std::clamp(s.dry.load() / 100.0f, 0.0f, 1.0f);
    const float wet = std::clamp(s.wet.load() / 100.0f, 0.0f, 1.0f);
    return {dry, wet * dsp::db_to_gain(-kWetDuckDb * dry), std::clamp(s.compression.load() / 100.0f, 0.0f, 1.0f),
            dsp::db_to_gain(s.output_gain_db.load())};
}

void EnhancerProcessor::process(dsp::StereoBlock block) noexcept {
    const std::size_t frames = block.frames();
    if (!prepared_) return;
    EnhancerShared& s = *shared_;
    if (s.bypass.load()) return;
    const std::uint32_t model = s.model.load();
    if (model != applied_model_) apply_model(model);
    const Smoothed target = targets();
    if (first_block_) {
        smoothed_ = target;
        first_block_ = false;
    }
    const float drive_scale = model != 0 ? 8.0f : 1.0f;

    float input_peak = 0, output_peak = 0, leveller_db = 0;
    const float a = smoothing_;
    for (std::size_t i = 0; i < frames; ++i) {
        smoothed_.dry = a * smoothed_.dry + (1 - a) * target.dry;
        smoothed_.wet = a * smoothed_.wet + (1 - a) * target.wet;
        smoothed_.compression = a * smoothed_.compression + (1 - a) * target.compression;
        smoothed_.output = a * smoothed_.output + (1 - a) * target.output;

        const float left = block.left(i), right = block.right(i);
        const float power = std::max(left * left, right * right);
        const float k = power > envelope_ ? attack_ : release_;
        envelope_ = (1 - k) * power + k * envelope_ + 1e-24f;  // never quite 0: the level stays finite
        const float level_db = std::clamp(dsp::power_to_db(envelope_ + 1e-20f), -60.0f, 0.0f);
        leveller_db = smoothed_.compression * leveller_curve_db(level_db);
        const float g = dsp::db_to_gain(leveller_db);

        // Cubic soft clip v − k3·v³, its input held below the curve's turning point 1/√(3·k3).
        if (smoothed_.compression != clip_.compression || drive_scale != clip_.drive) {
            const float k3 = 0.0016f * std::exp(6.4f * smoothed_.compression) * drive_scale;
            clip_ = {smoothed_.compression, drive_scale, k3, 1.0f / std::sqrt(3.0f * k3)};
        }
        const float k3 = clip_.k3, limit = clip_.limit;
        auto wet = [&](std::array<Stage, 3>& stages, float x) {
            float y = pre_gain_ * x;
            for (auto& stage : stages) y = stage.process(y);
            const float v = std::clamp(g * y, -limit, limit);
            return v - k3 * v * v * v;
        };
        const float out_left = smoothed_.output * (smoothed_.dry * left + smoothed_.wet * wet(left_, left));
        const float out_right = smoothed_.output * (smoothed_.dry * right + smoothed_.wet * wet(right_, right));
        block.left(i) = out_left;
        block.right(i) = out_right;
        input_peak = dsp::peak_with(input_peak, left, right);
        output_peak = dsp::peak_with(output_peak, out_left, out_right);
    }
    s.input_peak.store(input_peak);
    s.output_peak.store(output_peak);
    s.leveler_db.store(frames == 0 ? 0.0f : leveller_db);
}

}  // namespace vantor::enhancer
