#pragma once
#include <memory>

#include "vantor/audio-device/simulated.hpp"

namespace vantor::audio_device::simulated {

/// The shared API's backend over the simulated devices.
[[nodiscard]] std::unique_ptr<Backend> make_backend(std::shared_ptr<SimulatedDevices::State> state);

/// A backend with no devices: what the exclusive API and ASIO offer on the simulated devices.
[[nodiscard]] std::unique_ptr<Backend> make_empty_backend(Api api);

}  // namespace vantor::audio_device::simulated
