// The broadcast route of a start: the virtual-cable sink on the bus, or the reason there is none.

#include "arrangement.hpp"
#include "vantor/audio-device/system.hpp"
#include "vantor/audio-engine/sinks/cable_sink.hpp"
#include "vantor/base/log.hpp"

namespace vantor::audio::streams {
namespace {
constexpr log::Target kLog{"audio_engine::stream"};
}

void open_cable(const StreamRequest& r, const std::optional<std::string>& cable, const SharedBus& bus) {
    auto& stats = *r.shared.stats;
    stats.cable_lost.store(false);
    CableStatus status;
    if (r.config->obs_route == ObsRoute::Ndi || r.config->obs_route == ObsRoute::NdiAndVbCable) {
        kLog.warn(
            "[MasterClock setup] obs_route requested NDI but this build has no NDI output — falling back "
            "to whatever else is enabled");
    }
    if (r.config->obs_route != ObsRoute::Ndi) {
        if (!cable) {
            kLog.warn("[MasterClock setup] obs_route requested VB-Cable but no output_device set — skipping");
        } else {
            status.device = *cable;
            auto sink = CableSink::open(audio_device::backend(audio_device::Api::wasapi_shared), *cable, r.sample_rate,
                                        r.buffer_frames, r.shared.stats);
            if (sink) {
                status.open = true;
                bus->with([&](BroadcastBus& b) { b.add_sink(std::move(*sink)); });
            } else {
                status.error = sink.error().message;
                kLog.warn(
                    "[MasterClock setup] VbCableSink for '{}' failed: {} — OBS will receive no audio via "
                    "VB-Cable",
                    *cable, sink.error().message);
            }
        }
    }
    (void)stats.cable.with_even_if_poisoned([&](CableStatus& s) { s = status; });
}

}  // namespace vantor::audio::streams
