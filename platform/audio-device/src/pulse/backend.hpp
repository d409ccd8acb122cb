/*
 * Gives the rest of the library its sound server backend.
 */
#pragma once
#include <memory>

#include "vantor/audio-device/device.hpp"

namespace vantor::audio_device::pulse {

[[nodiscard]] std::unique_ptr<Backend> make_backend();

}  // namespace vantor::audio_device::pulse
