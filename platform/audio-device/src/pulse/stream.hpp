#pragma once
#include <memory>
#include <string>

#include "pulse/connection.hpp"
#include "vantor/audio-device/device.hpp"

namespace vantor::audio_device::pulse {

struct StreamRequest {
    Direction direction = Direction::output;
    std::string pulse_device;  ///< the sink's or source's own name
    std::string display_name;  ///< for error texts
    std::uint32_t rate = 48000;
    std::uint32_t frames = 0;  ///< 0: 10 ms
};

/// Opens a stream on its own connection, paused. It never moves: PA_STREAM_DONT_MOVE makes the
/// server kill it when its device goes, and the error callback says so.
[[nodiscard]] Result<Stream> open_stream(const StreamRequest& request, InputCallback input, OutputCallback output,
                                         ErrorCallback error);

}  // namespace vantor::audio_device::pulse
