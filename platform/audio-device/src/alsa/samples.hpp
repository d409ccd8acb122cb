#pragma once
/// Conversion between one period in a device's sample layout and interleaved stereo float.
/// Real-time safe: no allocation, no locks.

#include "alsa/pcm.hpp"

namespace vantor::audio_device::alsa::samples {

/// A mono device is heard on both channels; channels past the second are left out.
void from_device(const unsigned char* raw, const Setup& setup, float* stereo) noexcept;

/// A mono device gets the mid signal; channels past the second get silence. Integer layouts
/// clip at full scale.
void to_device(const float* stereo, const Setup& setup, unsigned char* raw) noexcept;

}  // namespace vantor::audio_device::alsa::samples
