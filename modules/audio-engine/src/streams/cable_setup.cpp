// The broadcast route of a start: the virtual-cable sink on the bus, or the reason there is none.

#include "arrangement.hpp"
#include "vantor/audio-device/system.hpp"
#include "vantor/audio-engine/sinks/cable_sink.hpp"
#include "vantor/base/log.hpp"

namespace vantor::audio_engine::streams {
namespace {
constexpr log::Target kLog{"audio_engine::stream"};
}

// Used by the first start and by a later rejoin. The sink is opened before the bus is touched, so
// the device work runs outside the bus's lock and a failed open leaves the bus as it was.
Status add_cable_sink(audio_device::Api api, const std::string& device, std::uint32_t sample_rate,
                      std::uint32_t buffer_frames, const std::shared_ptr<AudioSessionStats>& stats,
                      const SharedBus& bus) {
    auto sink = CableSink::open(audio_device::backend(api), device, sample_rate, buffer_frames, stats);
    if (!sink) return tl::unexpected(sink.error());
    (void)bus->with([&](BroadcastBus& b) { b.add_sink(std::move(*sink)); });
    return ok();
}

bool open_cable(const StreamRequest& r, const std::optional<std::string>& cable, audio_device::Api api,
                const SharedBus& bus) {
    auto& stats = *r.shared.stats;
    // Cleared before the open, so that a loss noted for an earlier cable does not count against
    // the new one.
    stats.cable_lost.store(false);
    // Filled locally and stored whole at the end, on each path: a start without a cable thus
    // replaces the device and error of an earlier one.
    CableStatus status;
    if (r.config->obs_route == ObsRoute::Ndi || r.config->obs_route == ObsRoute::NdiAndVbCable) {
        kLog.warn(
            "[MasterClock setup] obs_route requested NDI but this build has no NDI output — falling back "
            "to whatever else is enabled");
    }
    // `NdiAndVbCable` passes both tests: it logs the NDI warning and still opens the cable. `Ndi`
    // alone ends with `open` false.
    if (r.config->obs_route != ObsRoute::Ndi) {
        if (!cable) {
            kLog.warn("[MasterClock setup] obs_route requested VB-Cable but no output_device set — skipping");
        } else {
            // Named before the attempt, so a failed open still reports which device it was for.
            status.device = *cable;
            auto added = add_cable_sink(api, *cable, r.sample_rate, r.buffer_frames, r.shared.stats, bus);
            if (added) {
                status.open = true;
            } else {
                status.error = added.error().message;
                kLog.warn(
                    "[MasterClock setup] VbCableSink for '{}' failed: {} — OBS will receive no audio via "
                    "VB-Cable",
                    *cable, added.error().message);
            }
        }
    }
    (void)stats.cable.with_even_if_poisoned([&](CableStatus& s) { s = status; });
    return status.open;
}

}  // namespace vantor::audio_engine::streams
