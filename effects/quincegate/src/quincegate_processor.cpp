/*
 * Runs the gate block by block: settings are read from the shared record, the detectors follow the
 * input, the cuts change the block in place, and update_gains() turns the final envelopes into the
 * next cuts. prepare() must come first, since process() returns at once without it. Filters, gains
 * and learning counters belong to the processor; settings, profile and meters pass through the
 * shared record.
 */
#include "vantor/quincegate/quincegate_processor.hpp"

#include <algorithm>
#include <cmath>

#include "vantor/base/dsp/decibels.hpp"
#include "vantor/base/dsp/one_pole.hpp"

namespace vantor::quincegate {

namespace {
constexpr float kMusicTimeScale = 1.5f;
// 20 · log10(1e-9), matching the smallest envelope that update_gains() passes to gain_to_db.
constexpr float kSilenceDb = -180.0f;
// How fast the adaptive floor may climb once settled: a sung note held for seconds stays well
// above it, while a floor that really rises (a fan switched on) is followed within seconds.
constexpr float kFloorRiseDbPerSecond = 3.0f;
}  // namespace

struct QuinceGateProcessor::BlockSettings {
    float master_threshold_db, reduction_db, sensitivity;
    bool adaptive;
};

void QuinceGateProcessor::prepare(std::uint32_t sample_rate, std::size_t /*max_block_frames*/) {
    realtime::assert_off_audio_thread();
    sample_rate_ = static_cast<float>(sample_rate);
    // This also sets every centre to 0, for which cut_design() gives no cut, so the centres are
    // written back afterwards.
    bands_ = {};
    cuts_.clear();
    for (std::size_t k = 0; k < kBandCount; ++k) bands_[k].centre_hz = kBandCentresHz[k];
    detectors_.design(sample_rate_);
    detectors_.clear();
    last_attack_ms_ = 5;
    last_release_ms_ = 80;
    last_music_ = false;
    attack_coef_ = dsp::ms_coefficient(last_attack_ms_, sample_rate_);
    release_coef_ = dsp::ms_coefficient(last_release_ms_, sample_rate_);
    learn_target_ = frames_in_one_second(sample_rate_);
    learning_ = false;
    prepared_ = true;
}

void QuinceGateProcessor::reset() noexcept {
    cuts_.clear();
    detectors_.clear();
    // If learn_active is still set, the next block that is not bypassed starts a new run from
    // zero.
    learning_ = false;
}

// The last_ fields hold scaled times: a release of 80 ms in music mode is kept as 120.
// Coefficients are recomputed only when a time or the mode moves.
void QuinceGateProcessor::update_time_coefficients(float attack_ms, float release_ms, bool music) noexcept {
    const float scale = music ? kMusicTimeScale : 1.0f;
    const float attack = attack_ms * scale, release = release_ms * scale;
    if (dsp::setting_moved(attack, last_attack_ms_) || music != last_music_) {
        attack_coef_ = dsp::ms_coefficient(attack, sample_rate_);
        last_attack_ms_ = attack;
    }
    if (dsp::setting_moved(release, last_release_ms_) || music != last_music_) {
        release_coef_ = dsp::ms_coefficient(release, sample_rate_);
        last_release_ms_ = release;
    }
    last_music_ = music;
}

void QuinceGateProcessor::zero_meters() noexcept {
    QuinceGateShared& s = *shared_;
    s.input_peak.store(0);
    s.output_peak.store(0);
    s.avg_gr_db.store(0);
    for (auto& gr : s.band_gr_db) gr.store(0);
}

void QuinceGateProcessor::process(dsp::StereoBlock block) noexcept {
    const std::size_t frames = block.frames();
    if (!prepared_) return;
    QuinceGateShared& s = *shared_;
    // Bypass leaves the audio untouched and freezes filters, gains and a learning run where they
    // are.
    if (s.bypass.load()) return zero_meters();
    const BlockSettings settings{.master_threshold_db = s.master_threshold_db.load(),
                                 .reduction_db = s.reduction_db.load(),
                                 .sensitivity = s.sensitivity.load(),
                                 .adaptive = s.noise_mode.load() == 1};
    const float attack_ms = s.attack_ms.load(), release_ms = s.release_ms.load();
    const bool learn_requested = s.learn_active.load();
    update_time_coefficients(attack_ms, release_ms, s.optimize_mode.load() == 1);
    control_learning(learn_requested);
    // Uses the scaled release just updated above, halved but at least 20 ms: 80 ms gives 40, 10 ms
    // gives 20.
    const float detector_release = dsp::ms_coefficient(std::max(0.5f * last_release_ms_, 20.0f), sample_rate_);

    float input_peak = 0, output_peak = 0;
    // Has to finish before the cuts overwrite the block, so that detection, learning and the input
    // peak see the uncut signal.
    for (std::size_t i = 0; i < frames; ++i) {
        const float left = block.left(i), right = block.right(i);
        detectors_.process((left + right) * 0.5f, detector_release);
        if (learning_) learn_frame();
        input_peak = dsp::peak_with(input_peak, left, right);
    }
    for (std::size_t k = 0; k < kBandCount; ++k) cuts_.set(k, bands_[k].cut);
    cuts_.process(block);
    for (std::size_t i = 0; i < frames; ++i) output_peak = dsp::peak_with(output_peak, block.left(i), block.right(i));
    update_gains(settings, frames);

    float sum = 0;
    for (std::size_t k = 0; k < kBandCount; ++k) sum += s.band_gr_db[k].load();
    s.avg_gr_db.store(std::max(0.0f, sum * 0.0625f));
    // A run that ended within this block has cleared learning_, so the 1.0 stored by
    // finish_learning() is not overwritten.
    if (learning_) s.learn_progress.store(std::min(1.0f, float(learn_count_) / float(learn_target_)));
    s.input_peak.store(input_peak);
    s.output_peak.store(output_peak);
}

void QuinceGateProcessor::update_gains(const BlockSettings& settings, std::size_t frames) noexcept {
    QuinceGateShared& s = *shared_;
    // At sensitivity 50 the knee is 4.5 dB and the margin 4 dB; d = 0 then gives (2.25 / 4.5)² =
    // 0.25 of the depth, 4.5 dB of 18. At the upper limit of 100 the knee is still 3 dB, so
    // dividing by it is sound.
    const float knee = 6.0f * (1.0f - settings.sensitivity / 200.0f), half = knee / 2;
    const float margin = 6.0f * (1.0f - settings.sensitivity / 150.0f);
    std::array<float, kBandCount> target{};
    // A power ratio scaled by block length: 480 frames at 48 kHz allow 0.03 dB, about 1.007.
    const float max_rise = std::pow(10.0f, kFloorRiseDbPerSecond * static_cast<float>(frames) / sample_rate_ / 10.0f);
    for (std::size_t k = 0; k < kBandCount; ++k) {
        GateBand& band = bands_[k];
        const float envelope = detectors_.envelopes()[k];
        const float level = dsp::gain_to_db(envelope, 1e-9f, kSilenceDb);
        // Stays this low in manual mode for a band without a profile, so ordinary levels lie far
        // above the knee and are not cut.
        float reference = kSilenceDb;
        if (settings.adaptive) {
            reference = band.track_noise(envelope, max_rise);
            s.live_noise_db[k].store(reference);
        } else if (const float profile = s.profile_db[k].load(); profile > -99.0f) {
            reference = profile;
        }
        const float d = level - (reference + margin + settings.master_threshold_db);
        // A quadratic knee from no cut at d = +half to the full depth at d = −half.
        target[k] = d >= half    ? 0.0f
                    : d <= -half ? settings.reduction_db
                                 : settings.reduction_db * ((half - d) / knee) * ((half - d) / knee);
    }
    // A second loop, because each band needs its upper neighbour's finished target. Edge bands
    // stand in for their missing neighbour. A lone 18 dB target among zeros becomes 13.5 dB, with
    // 2.25 dB on each side.
    for (std::size_t k = 0; k < kBandCount; ++k) {
        const float below = target[k == 0 ? 0 : k - 1], above = target[k + 1 == kBandCount ? k : k + 1];
        const float smoothed = 0.75f * target[k] + 0.125f * (below + above);
        bands_[k].move_gain(-smoothed, attack_coef_, release_coef_, frames, sample_rate_);
        s.band_gr_db[k].store(-bands_[k].gain_db);
    }
}

}  // namespace vantor::quincegate
