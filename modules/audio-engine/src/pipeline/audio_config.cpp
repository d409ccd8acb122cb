#include "vantor/audio-engine/pipeline/audio_config.hpp"

namespace vantor::audio_engine {

ObsRoute parse_obs_route(std::string_view text) noexcept {
    if (text == "ndi") return ObsRoute::Ndi;
    if (text == "ndi_and_vb_cable" || text == "ndi+vb_cable") return ObsRoute::NdiAndVbCable;
    return ObsRoute::VbCable;
}

std::string_view obs_route_name(ObsRoute route) noexcept {
    switch (route) {
        case ObsRoute::Ndi:
            return "ndi";
        case ObsRoute::NdiAndVbCable:
            return "ndi_and_vb_cable";
        case ObsRoute::VbCable:
            break;
    }
    return "vb_cable";
}

}  // namespace vantor::audio_engine
