/*
 * Fills the coefficient lanes that the header's process() loop reads and zeroes the state which
 * that loop carries between frames.
 */
#include "vantor/quincegate/detector_bank.hpp"

#include "vantor/base/dsp/cookbook.hpp"

namespace vantor::quincegate {

namespace {
constexpr float kDetectorQ = 2.0f;
}  // namespace

void DetectorBank::design(float sample_rate) noexcept {
    for (std::size_t k = 0; k < kBandCount; ++k) {
        dsp::BiquadCoefficients<float> c{0, 0, 0, 0, 0};
        if (sample_rate > 0) {
            const auto a = dsp::cookbook::angle(kBandCentresHz[k], sample_rate);
            c = dsp::cookbook::band_pass(a, dsp::cookbook::alpha_for_q(a, kDetectorQ));
        }
        b0_[k] = c.b0, b2_[k] = c.b2, a1_[k] = c.a1, a2_[k] = c.a2;
    }
}

// Coefficients stay, so frames can run on without another design(); design() in turn leaves this
// state alone.
void DetectorBank::clear() noexcept {
    z1_.fill(0.0f);
    z2_.fill(0.0f);
    envelope_.fill(0.0f);
}

}  // namespace vantor::quincegate
