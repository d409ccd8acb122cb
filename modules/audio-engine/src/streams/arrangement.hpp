#pragma once
// Which devices a start uses, and in which arrangement.

#include <optional>
#include <vector>

#include "vantor/audio-engine/streams/stream_set.hpp"

namespace vantor::audio_engine::streams {

struct Plan {
    Arrangement arrangement = Arrangement::separate_streams;
    audio_device::DeviceInfo input;
    audio_device::DeviceInfo output;                  // the mixing clock's device
    std::optional<audio_device::DeviceInfo> monitor;  // separate streams only
    std::optional<std::string> cable;                 // master clock and duplex: the sink's device
    /// The API whose device the cable is: a JACK start's main output may be another program's
    /// JACK ports or the sound server's cable.
    audio_device::Api cable_api = audio_device::Api::wasapi_shared;
    /// A monitor was named but no such device exists: it is left out, never replaced.
    bool monitor_missing = false;
    /// The microphone is not listed (the one named, or none at all): `input` holds only the name
    /// (empty when none was named), and the start goes on without it. In the duplex `output` is
    /// then empty unless a monitor is there.
    bool input_missing = false;
};

/// Resolves the configured names (absent ones to the system's defaults) against the device list.
/// Fails with "Output device not found: {}" and the like.
Result<Plan> plan_streams(const AudioConfig& config, audio_device::Backend& backend, audio_device::Api api);

/// Opens the cable sink that the route asks for on `cable` and adds it to the bus; a sink that
/// cannot be opened is logged and recorded in the statistics' `CableStatus`, and the start goes on.
/// True when the sink plays.
bool open_cable(const StreamRequest& request, const std::optional<std::string>& cable, audio_device::Api api,
                const SharedBus& bus);
/// Opens the cable sink on `device` and adds it to the bus; fails with the sink's text.
Status add_cable_sink(audio_device::Api api, const std::string& device, std::uint32_t sample_rate,
                      std::uint32_t buffer_frames, const std::shared_ptr<AudioSessionStats>& stats,
                      const SharedBus& bus);

}  // namespace vantor::audio_engine::streams
