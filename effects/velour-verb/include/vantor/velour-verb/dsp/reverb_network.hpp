#pragma once
/// One complete reverb: the three networks, of which the active algorithm runs; the other two keep
/// their state untouched.

#include "vantor/velour-verb/dsp/gated_network.hpp"
#include "vantor/velour-verb/dsp/hall_network.hpp"
#include "vantor/velour-verb/dsp/plate_tank.hpp"

namespace vantor::velour_verb {

class ReverbNetwork {
public:
    void allocate(float sample_rate) {
        plate_.allocate(sample_rate);
        hall_.allocate(sample_rate);
        gated_.allocate(sample_rate);
    }

    void clear() noexcept {
        plate_.clear();
        hall_.clear();
        gated_.clear();
    }

    /// Chooses the algorithm of `mode` and configures it; runs once per block.
    void configure(std::uint32_t mode, const NetworkSettings& settings) noexcept {
        algorithm_ = algorithm_for(mode);
        switch (algorithm_) {
            case NetworkAlgorithm::plate:
                return plate_.configure(voicing_for(mode), settings);
            case NetworkAlgorithm::hall:
                return hall_.configure(voicing_for(mode), settings);
            case NetworkAlgorithm::gated:
                return gated_.configure(settings);
        }
    }

    StereoSample process(float input, float depth) noexcept {
        switch (algorithm_) {
            case NetworkAlgorithm::hall:
                return hall_.process(input, depth);
            case NetworkAlgorithm::gated:
                return gated_.process(input);
            default:
                return plate_.process(input, depth);
        }
    }

    [[nodiscard]] NetworkAlgorithm algorithm() const noexcept { return algorithm_; }

private:
    PlateTank plate_;
    HallNetwork hall_;
    GatedNetwork gated_;
    NetworkAlgorithm algorithm_ = NetworkAlgorithm::plate;
};

}  // namespace vantor::velour_verb
