#pragma once
/// One equaliser band: up to two second-order sections with f32 coefficients and f64 states,
/// redesigned only when the band's parameters move.

#include "vantor/base/dsp/biquad.hpp"
#include "vantor/tessel-eq/records.hpp"

namespace vantor::tessel_eq {

/// The sections of one band for `band` at `sample_rate`; a band that does not filter has no
/// active section. Exposed for the response tests.
struct BandDesign {
    dsp::BiquadCoefficients<float> first, second;
    bool first_active = false, second_active = false;
};
[[nodiscard]] BandDesign design_band(const BandState& band, float sample_rate) noexcept;

class TesselEqBandFilter {
public:
    /// Redesigns the sections when `band` differs from the settings they were made for. Filter
    /// states are kept, so a moving knob does not click.
    void update(const BandState& band, float sample_rate) noexcept;

    float process(float x) noexcept {
        if (!design_.first_active) return x;
        float y = static_cast<float>(first_.process(design_.first, double(x)));
        if (design_.second_active) y = static_cast<float>(second_.process(design_.second, double(y)));
        return y;
    }

    void clear() noexcept {
        first_.clear();
        second_.clear();
    }

    [[nodiscard]] const BandDesign& design() const noexcept { return design_; }

private:
    BandDesign design_;
    dsp::Tdf2State<double> first_, second_;
    BandState last_{.freq = 0, .gain_db = 0, .q = 0, .filter_type = FilterType::peak, .enabled = true};
};

}  // namespace vantor::tessel_eq
