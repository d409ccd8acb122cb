// Learning a noise profile: the RMS of each band's envelope over exactly one second of frames,
// whatever the noise mode. A run starts when `learn_active` is seen set and is abandoned, the
// profile unchanged, when it is cleared before the second is over.

#include <algorithm>
#include <cmath>
#include <limits>

#include "vantor/quincegate/quincegate_processor.hpp"

namespace vantor::quincegate {

std::uint32_t QuinceGateProcessor::frames_in_one_second(float sample_rate) noexcept {
    if (!(sample_rate > 0)) return 0;
    constexpr auto most = std::numeric_limits<std::uint32_t>::max();
    return sample_rate >= float(most) ? most : static_cast<std::uint32_t>(sample_rate);
}

void QuinceGateProcessor::control_learning(bool requested) noexcept {
    if (requested && !learning_) {
        learning_ = true;
        learn_count_ = 0;
        learn_target_ = frames_in_one_second(sample_rate_);
        learn_sums_.fill(0.0);
    } else if (!requested && learning_) {
        learning_ = false;  // abandoned: the profile stays as it was
    }
}

void QuinceGateProcessor::learn_frame() noexcept {
    const auto& envelopes = detectors_.envelopes();
    for (std::size_t k = 0; k < kBandCount; ++k) learn_sums_[k] += double(envelopes[k]) * envelopes[k];
    if (++learn_count_ >= learn_target_) finish_learning();
}

void QuinceGateProcessor::finish_learning() noexcept {
    QuinceGateShared& s = *shared_;
    for (std::size_t k = 0; k < kBandCount; ++k) {
        const double r = std::sqrt(learn_sums_[k] / double(std::max<std::uint32_t>(learn_count_, 1)));
        s.profile_db[k].store(r < 1e-9 ? kNoProfileDb : static_cast<float>(20.0 * std::log10(r)));
    }
    s.has_profile.store(true);
    s.learn_active.store(false);
    s.learn_progress.store(1.0f);
    s.profiles_captured.store(s.profiles_captured.load() + 1);
    learning_ = false;
}

}  // namespace vantor::quincegate
