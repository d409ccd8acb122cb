#pragma once
/// The sound server's sinks and sources as this program lists them: under the descriptions the
/// desktop's sound settings show, monitors included (a null sink's monitor is how a program is
/// recorded), with the card as the interface.

#include <cstdint>
#include <string>
#include <vector>

#include "pulse/connection.hpp"
#include "vantor/audio-device/device.hpp"

namespace vantor::audio_device::pulse {

struct Endpoint {
    DeviceInfo info;
    std::string pulse_name;        ///< the sink's or source's own name
    std::uint64_t latency_us = 0;  ///< configured latency, 0 when the server has none
};

struct Listing {
    std::vector<Endpoint> endpoints;  ///< inputs, then outputs
    DefaultNames defaults;            ///< by display name
};

/// One consistent listing. The default input is never a cable's monitor: recording the
/// broadcast mix as the microphone would feed it back.
[[nodiscard]] Result<Listing> list(Connection& connection);

[[nodiscard]] const Endpoint* find(const Listing& listing, std::string_view name, Direction direction) noexcept;

/// The sink name of the cable the program makes.
inline constexpr const char* kCableSink = "vantor_cable";

/// Loads a null sink. Its description is quoted so that PulseAudio and PipeWire's PulseAudio
/// service both show it as written: an escaped space keeps its backslash on the latter.
[[nodiscard]] Status load_null_sink(Connection& connection, std::string_view sink_name, std::string_view description,
                                    std::uint32_t rate);

}  // namespace vantor::audio_device::pulse
