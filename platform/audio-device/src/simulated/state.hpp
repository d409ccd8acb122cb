#pragma once
/// The inner state of the simulated devices, shared by the device list, its backend and the
/// streams it opens. One mutex guards it; `render` holds it around each callback, so closing a
/// stream from another thread waits for the callback in flight and no callback follows.

#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <vector>

#include "vantor/audio-device/device.hpp"
#include "vantor/audio-device/simulated.hpp"

namespace vantor::audio_device::simulated {

enum class Kind { input, output, duplex };

struct SimStream {
    std::uint64_t order = 0;  ///< opening order: breaks ties between equal clock times
    Kind kind = Kind::output;
    std::string input_device, output_device;  ///< the one that applies, or both for a duplex
    std::uint32_t rate = 48000;
    std::uint32_t frames = 256;
    bool master_clock = false;
    InputCallback on_input;
    OutputCallback on_output;
    DuplexCallback on_duplex;
    ErrorCallback on_error;

    bool started = false;
    bool failed = false;
    double period_s = 0;      ///< render seconds per callback on its device's clock
    double epoch_s = 0;       ///< render time of callback 0
    std::uint64_t block = 0;  ///< callbacks run since the epoch

    std::vector<float> in, out;  ///< sized at open: frames × 2

    [[nodiscard]] double due_s() const noexcept { return epoch_s + static_cast<double>(block) * period_s; }
};

[[nodiscard]] bool is_cable_name(std::string_view name) noexcept;

/// The default frames per callback when a stream asks for none.
inline constexpr std::uint32_t kDefaultFrames = 256;

}  // namespace vantor::audio_device::simulated

namespace vantor::audio_device {

struct SimulatedDevices::State {
    mutable std::mutex mutex;
    std::vector<SimulatedDevice> devices;
    std::list<simulated::SimStream> streams;  ///< stable addresses: each stream handle points at its entry
    std::uint64_t next_order = 0;
    double now_s = 0;  ///< render time reached so far
    std::function<void(std::size_t frames)> before_callback;

    /// The device of that name, or nullptr. Call with the mutex held.
    [[nodiscard]] const SimulatedDevice* find(const std::string& name) const noexcept;
    /// The period of a stream at `rate` with `frames` on the named device's clock.
    [[nodiscard]] double period_s(const std::string& device, std::uint32_t rate, std::uint32_t frames) const;
};

}  // namespace vantor::audio_device
