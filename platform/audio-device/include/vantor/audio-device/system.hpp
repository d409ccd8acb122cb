#pragma once
/// The devices the program runs on: the real ones (sound server, ALSA, JACK), or the simulated
/// devices of `vantor-drive`. The choice is made once at start, before any stream opens.

#include <cstdint>
#include <memory>

#include "vantor/audio-device/api.hpp"
#include "vantor/audio-device/device.hpp"

namespace vantor::audio_device {

class SimulatedDevices;

/// The backend that serves `api` in the current selection. With the simulated devices selected,
/// the shared API lists them and the other two list nothing and open nothing.
[[nodiscard]] Backend& backend(Api api);

/// Selects the simulated devices for the rest of the run and returns them (the same object on
/// every call). Call before any stream opens.
SimulatedDevices& use_simulated_devices();

/// The simulated devices when selected, else nullptr.
[[nodiscard]] SimulatedDevices* simulated_devices() noexcept;

/// Physical memory of the machine, bytes; 32 GiB on the simulated devices; nullopt when the
/// system does not say.
[[nodiscard]] std::optional<std::uint64_t> physical_memory_bytes();

/// Raises a small buffer on a machine with little memory: at least 512 frames with at most
/// 8 GiB, at least 256 with at most 16 GiB (16 GiB assumed when memory is unknown), else the
/// request unchanged. Logs "Buffer size auto-adjusted: {} → {} (system RAM: {}GB)" on change.
[[nodiscard]] std::uint32_t auto_adjust_buffer_size(std::uint32_t frames);

/// The rule of `auto_adjust_buffer_size` for a given memory size, without logging.
[[nodiscard]] std::uint32_t adjusted_buffer_size(std::uint32_t frames, std::uint64_t memory_bytes) noexcept;

}  // namespace vantor::audio_device
