#pragma once
#include "alsa/pcm.hpp"

namespace vantor::audio_device::alsa {

/// A stream on a device of its own thread ("alsa-capture" or "alsa-render"), which waits on the
/// device with a bounded timeout so that pausing and closing never hang.
[[nodiscard]] Result<Stream> open_stream(const Entry& device, const StreamConfig& config, InputCallback input,
                                         OutputCallback output, ErrorCallback error);

}  // namespace vantor::audio_device::alsa
