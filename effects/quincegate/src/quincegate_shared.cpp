#include "vantor/quincegate/quincegate_shared.hpp"

namespace vantor::quincegate {

QuinceGateShared::QuinceGateShared() noexcept {
    for (std::size_t k = 0; k < kBandCount; ++k) {
        profile_db[k].store(kNoProfileDb);
        live_noise_db[k].store(kNoProfileDb);
        band_gr_db[k].store(0);
    }
}

void QuinceGateShared::clear_profile() noexcept {
    for (auto& band : profile_db) band.store(kNoProfileDb);
    has_profile.store(false);
}

}  // namespace vantor::quincegate
