#pragma once
/// The pipeline's start configuration, with every default applied.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vantor/audio-device/api.hpp"

namespace vantor::audio_engine {

/// Where the broadcast mix goes: the virtual cable, or NDI (not built here), or both.
enum class ObsRoute { VbCable, Ndi, NdiAndVbCable };

/// "ndi" → Ndi, "ndi_and_vb_cable" or "ndi+vb_cable" → NdiAndVbCable, anything else → VbCable.
[[nodiscard]] ObsRoute parse_obs_route(std::string_view text) noexcept;
[[nodiscard]] std::string_view obs_route_name(ObsRoute route) noexcept;

/// What a start accepts: no device layer offers a rate or a period outside these, and a value
/// beyond them would only size buffers the machine cannot hold.
inline constexpr std::uint32_t kMinSampleRate = 8000, kMaxSampleRate = 384000;  // Hz
inline constexpr std::uint32_t kMinBufferFrames = 16, kMaxBufferFrames = 8192;  // or 0

struct AudioConfig {
    std::string ndi_source_name;
    std::optional<std::string> input_device, output_device, monitor_device;
    std::uint32_t sample_rate = 48000;  // Hz
    std::uint32_t buffer_size = 256;    // frames; 0 leaves it to the device
    bool exclusive_input = false, exclusive_output = false;
    ObsRoute obs_route = ObsRoute::VbCable;
    audio_device::Api audio_api = audio_device::Api::wasapi_shared;

    friend bool operator==(const AudioConfig&, const AudioConfig&) = default;
};

}  // namespace vantor::audio_engine
