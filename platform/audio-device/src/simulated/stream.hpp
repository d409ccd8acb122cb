#pragma once
#include <memory>

#include "simulated/state.hpp"

namespace vantor::audio_device::simulated {

/// Registers a stream (paused) and returns its handle. Sizes its buffers here, not in `render`.
[[nodiscard]] Stream open_stream(const std::shared_ptr<SimulatedDevices::State>& state, SimStream stream);

}  // namespace vantor::audio_device::simulated
