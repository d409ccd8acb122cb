#pragma once
/// Simulated devices: the devices of `vantor-drive` and of tests that span modules.
///
/// Device time stands still except inside `render`, which runs every open stream's callbacks in
/// the order of their device clocks, as fast as it can, on the calling thread. Each device's clock
/// runs off by its `ppm`, so a stream of 48000 Hz on a device at +100 ppm delivers 48004.8 frames
/// per second of render time. Nothing depends on the wall clock: a run repeats sample for sample.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vantor/audio-device/device.hpp"

namespace vantor::audio_device {

struct SimulatedDevice {
    std::string name;
    bool input = false;
    bool output = false;
    std::uint32_t rate = 48000;  ///< default rate, Hz; a stream opens at any rate
    double ppm = 0;              ///< clock error, parts per million (positive: runs fast)
};

/// A simulated device whose name holds "Cable" is a virtual cable. The first device with an
/// input is the default input; the first output that is no cable is the default output.

/// "Interface" (input and output, the default of both), "Headphones" (output) and "Virtual Cable"
/// (output, a cable), all at 48000 Hz without clock error.
[[nodiscard]] std::vector<SimulatedDevice> default_simulated_devices();

struct RenderRequest {
    double seconds = 0;  ///< of render time
    bool loop = false;   ///< play files start again at their end; otherwise silence follows
    /// Raw interleaved stereo f32 files at the stream's rate, by device name.
    std::map<std::string, std::string> play;    ///< fed to the device's input streams
    std::map<std::string, std::string> record;  ///< written from the device's output streams
};

struct RenderReport {
    std::uint64_t blocks = 0;       ///< callbacks of the master-clock stream
    double mean_us = 0;             ///< its callback's mean time, µs
    double p999_us = 0;             ///< its 99.9th percentile, µs
    std::uint64_t allocations = 0;  ///< made inside all audio callbacks during the render
};

class SimulatedDevices {
public:
    SimulatedDevices();
    ~SimulatedDevices();
    SimulatedDevices(const SimulatedDevices&) = delete;
    SimulatedDevices& operator=(const SimulatedDevices&) = delete;

    /// Replaces the list. Every open stream on a device that has gone (or lost that direction)
    /// gets its error callback, here on the caller's thread, and runs no more. Fails on a list
    /// with an empty or repeated name or a rate of 0; nothing changes then.
    Status set_devices(std::vector<SimulatedDevice> devices);
    [[nodiscard]] std::vector<SimulatedDevice> devices() const;

    /// Runs the open, started streams for `seconds` of render time. Fails (before anything runs)
    /// on a play file that cannot be read, a record file that cannot be written, or a name that
    /// is no device; the record files are written when the render ends.
    Result<RenderReport> render(const RenderRequest& request);

    /// Called on the render thread before each callback with the frames it is about to move,
    /// outside the real-time mark and the devices' lock, so that a helper thread (a decoder) can
    /// be waited for: device time does not move meanwhile. Empty by default.
    void set_before_callback(std::function<void(std::size_t frames)> hook);

    /// The backend that lists these devices and opens streams on them.
    [[nodiscard]] Backend& backend() noexcept;

    struct State;

private:
    std::shared_ptr<State> state_;
    std::unique_ptr<Backend> backend_;
};

}  // namespace vantor::audio_device
