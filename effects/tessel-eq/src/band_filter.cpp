/*
 * Turns one band's settings into up to two biquad sections, and does so again only when a setting
 * has moved. The design functions keep no state: they map a band and a sample rate to
 * coefficients. The update method stores the latest design beside the band it was made for and
 * compares new settings with that band.
 */
#include "vantor/tessel-eq/band_filter.hpp"

#include <cmath>

#include "vantor/base/dsp/cookbook.hpp"
#include "vantor/base/dsp/relaxed.hpp"

namespace vantor::tessel_eq {

namespace {

namespace cookbook = dsp::cookbook;
using Coefficients = dsp::BiquadCoefficients<float>;

// Q of the two sections of a fourth-order Butterworth response.
constexpr float kButterworthQ1 = 0.5412f, kButterworthQ2 = 1.3066f;
// A peak or shelf closer to 0 dB than this is left out entirely.
constexpr float kFlatDb = 0.01f;

Coefficients pass_section(FilterType type, float freq, float q, float rate) noexcept {
    const auto a = cookbook::angle(freq, rate);
    const float alpha = cookbook::alpha_for_q(a, q);
    // Every type but the two high-pass ones ends up as a low-pass here, so callers must pass one
    // of the four pass types.
    const bool high = type == FilterType::highpass || type == FilterType::highpass24;
    return high ? cookbook::high_pass(a, alpha) : cookbook::low_pass(a, alpha);
}

// The peak is designed in f64 so that its gain at the centre is exactly the asked one.
Coefficients gain_section(const BandState& band, float rate) noexcept {
    if (band.filter_type == FilterType::peak) {
        const auto a = cookbook::angle(double(band.freq), double(rate));
        return cookbook::peak(a, cookbook::alpha_for_q(a, double(band.q)),
                              cookbook::shelf_amplitude(double(band.gain_db)))
            .as<float>();
    }
    const auto a = cookbook::angle(band.freq, rate);
    const float alpha = cookbook::alpha_for_q(a, band.q), amp = cookbook::shelf_amplitude(band.gain_db);
    return band.filter_type == FilterType::lowshelf ? cookbook::low_shelf(a, alpha, amp)
                                                    : cookbook::high_shelf(a, alpha, amp);
}

}  // namespace

BandDesign design_band(const BandState& band, float sample_rate) noexcept {
    BandDesign d;
    if (!band.enabled) return d;
    // The negated comparisons also catch NaN: `NaN > 0` is false, so the band counts as
    // degenerate, while `NaN <= 0` would let it through.
    const bool degenerate = !(band.q > 0) || !(band.freq > 0) || !(sample_rate > 0);
    switch (band.filter_type) {
        case FilterType::highpass24:
        case FilterType::lowpass24:
            if (!degenerate) {
                // At the corner each section's gain equals its Q, so the pair gives 0.5412 ×
                // 1.3066 = 0.707, or -3.01 dB. The band's own q does not shape these coefficients.
                d.first = pass_section(band.filter_type, band.freq, kButterworthQ1, sample_rate);
                d.second = pass_section(band.filter_type, band.freq, kButterworthQ2, sample_rate);
            }
            d.first_active = d.second_active = true;
            return d;
        case FilterType::highpass:
        case FilterType::lowpass:
            if (!degenerate) d.first = pass_section(band.filter_type, band.freq, band.q, sample_rate);
            d.first_active = true;
            return d;
        default:
            // The pass types have returned by now, so a high-pass with 0 dB gain stays active
            // while a peak of 0.005 dB is dropped.
            if (std::fabs(band.gain_db) < kFlatDb) return d;
            if (!degenerate) d.first = gain_section(band, sample_rate);
            d.first_active = true;
            return d;
    }
}

// The rate is not compared, so a new rate alone brings no new design; the processor starts from
// fresh filters for that.
void TesselEqBandFilter::update(const BandState& band, float sample_rate) noexcept {
    const bool unchanged = !dsp::setting_moved(band.freq, last_.freq) &&
                           !dsp::setting_moved(band.gain_db, last_.gain_db) && !dsp::setting_moved(band.q, last_.q) &&
                           band.filter_type == last_.filter_type && band.enabled == last_.enabled;
    if (unchanged) return;
    design_ = design_band(band, sample_rate);
    last_ = band;
}

}  // namespace vantor::tessel_eq
