#pragma once
/// The audio device layer: one `Backend` per API, device lists, defaults, latencies, and streams
/// with data and error callbacks.
///
/// Every stream carries interleaved stereo 32-bit floats at the rate it was opened with; a mono
/// microphone arrives on both channels. A stream whose device goes away fails (its error callback
/// runs) and is never moved to another device: that could put the headphone feed on air.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vantor/audio-device/api.hpp"
#include "vantor/base/result.hpp"

namespace vantor::audio_device {

enum class Direction { input, output };

/// One direction of one device: a card with a microphone and headphones is listed twice, once
/// as input and once as output, with the same `interface_id`.
struct DeviceInfo {
    std::string name;          ///< as a person sees it in the system's sound settings; unique per direction
    std::string interface_id;  ///< equal for the input and the output of one card
    Direction direction = Direction::output;
    std::uint16_t max_channels = 2;
    std::vector<std::uint32_t> sample_rates;  ///< rates it opens at, Hz, ascending
    std::uint32_t default_rate = 48000;       ///< Hz
    bool is_default = false;                  ///< the system's default for this direction
    bool is_cable = false;                    ///< a virtual cable: a null sink whose name holds "Cable"
    bool is_virtual = false;                  ///< plays to no one but its monitor: a null sink, cables included
};

/// The name of the virtual cable the program makes on the sound server when none is there.
inline constexpr std::string_view kCableName = "Vantor Cable";

struct DefaultNames {
    std::optional<std::string> input;
    std::optional<std::string> output;
};

/// Buffer sizes a device accepts, frames.
struct BufferRange {
    std::uint32_t min = 0;
    std::uint32_t max = 0;
};

/// A device's current default stream configuration.
struct DeviceConfig {
    std::string name;
    std::uint32_t sample_rate = 48000;  ///< Hz
    std::uint16_t channels = 2;
    std::optional<BufferRange> buffer_size_default;  ///< nullopt when the device does not say
    std::uint32_t preferred_buffer_frames = 0;       ///< the device's own period; 0 when unknown
};

/// Runs off the audio threads when the ports that a stream plays to or hears go away (`present`
/// false), and when they are back and connected again (true). Only JACK streams call it: such a
/// stream runs on the server's clock, which outlives another program's ports, and connects to
/// them again by itself. A stream of another backend fails instead.
using RouteCallback = std::function<void(Direction side, bool present)>;

struct StreamConfig {
    std::string device;                 ///< exact name from the list; empty opens the system default
    std::uint32_t sample_rate = 48000;  ///< Hz; the stream runs at exactly this rate or fails to open
    std::uint32_t buffer_frames = 0;    ///< frames per callback; 0 leaves it to the device
    /// Marks the stream whose callback is the pipeline's clock. Only the simulated devices read
    /// it: their `render` counts and times this stream's callbacks.
    bool master_clock = false;
    /// What the stream is called where other programs connect to it (a JACK client's name);
    /// empty: "Vantor Studio".
    std::string client_name{};
    RouteCallback on_route{};
};

struct DuplexConfig {
    std::string input_device;  ///< empty: the default (or only) input
    std::string output_device;
    std::uint32_t sample_rate = 48000;
    std::uint32_t buffer_frames = 0;
    bool master_clock = true;
    RouteCallback on_route{};
    /// The input's ports may be missing: the stream runs on the server's clock without them and
    /// hears them once they appear (with an empty `input_device`, the first capture ports that
    /// appear). An empty `output_device` then feeds no ports. Only JACK streams wait.
    bool input_waits = false;
};

/// Callbacks run on the stream's own thread with its real-time mark set. They must not throw,
/// block or allocate; `frames` never exceeds the buffer the stream sized at open. Each is a plain
/// function object: the stream owns it, and whatever it captures, until the stream is closed.
using InputCallback = std::function<void(const float* interleaved, std::size_t frames)>;
using OutputCallback = std::function<void(float* interleaved, std::size_t frames)>;
using DuplexCallback = std::function<void(const float* in, float* out, std::size_t frames)>;
/// Runs once when the stream fails for good (device lost, server gone); no data callback follows.
/// It runs on a device-layer thread, often the stream's own: it may log and set flags, but must
/// not close or reopen its stream (that waits for the very thread it runs on).
using ErrorCallback = std::function<void(std::string_view what)>;

/// What a backend implements for each open stream. Streams open paused.
class StreamImpl {
public:
    virtual ~StreamImpl() = default;
    virtual Status start() = 0;
    virtual Status pause() = 0;
    /// Stops the callbacks and joins the stream's threads; no callback runs once it returns.
    virtual void close() noexcept = 0;
    [[nodiscard]] virtual std::uint32_t sample_rate() const noexcept = 0;
    /// Frames per callback as the device runs it (may differ from the request; 0 when it varies).
    [[nodiscard]] virtual std::uint32_t buffer_frames() const noexcept = 0;
    /// How long a sample spends between the device and the callback, ms, as the system reports it
    /// now: from capture to the input callback, or from the output callback to the device. Asks the
    /// system afresh; never from a stream's own callbacks. nullopt when the system does not say.
    [[nodiscard]] virtual std::optional<double> latency_ms() { return std::nullopt; }
    /// Whether `latency_ms` gives figures once the stream has moved its first block: before that
    /// its nullopt means "not yet".
    [[nodiscard]] virtual bool reports_latency() const noexcept { return false; }
};

/// A move-only handle on an open stream. Destruction closes it: callbacks have stopped and the
/// stream's threads are joined when the destructor returns.
class Stream {
public:
    Stream() = default;
    explicit Stream(std::unique_ptr<StreamImpl> impl) noexcept : impl_(std::move(impl)) {}
    Stream(Stream&&) noexcept = default;
    Stream& operator=(Stream&& other) noexcept;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() { close(); }

    [[nodiscard]] bool is_open() const noexcept { return impl_ != nullptr; }
    Status start();
    Status pause();
    void close() noexcept;
    [[nodiscard]] std::uint32_t sample_rate() const noexcept;
    [[nodiscard]] std::uint32_t buffer_frames() const noexcept;
    [[nodiscard]] std::optional<double> latency_ms();
    [[nodiscard]] bool reports_latency() const noexcept { return impl_ != nullptr && impl_->reports_latency(); }

private:
    std::unique_ptr<StreamImpl> impl_;
};

/// One audio API's devices. Methods may be called from any thread but the audio threads; each
/// call talks to the system afresh (no cached list), so a device plugged in shows at once.
class Backend {
public:
    virtual ~Backend() = default;

    [[nodiscard]] virtual Api api() const noexcept = 0;
    /// What serves the API here: "PulseAudio / PipeWire", "ALSA", "JACK", "Simulated".
    [[nodiscard]] virtual std::string_view served_by() const noexcept = 0;

    /// Inputs first, then outputs. Fails with a clear text when the system cannot be reached.
    [[nodiscard]] virtual Result<std::vector<DeviceInfo>> list_devices() = 0;
    [[nodiscard]] virtual Result<DefaultNames> default_device_names() = 0;
    /// nullopt when no device has that exact name in that direction.
    [[nodiscard]] virtual Result<std::optional<DeviceConfig>> default_config(std::string_view name,
                                                                             Direction direction) = 0;
    /// The device's own latency, ms; nullopt when unknown or no such device.
    [[nodiscard]] virtual std::optional<float> latency_ms(std::string_view name, Direction direction) = 0;

    [[nodiscard]] virtual Result<Stream> open_input(const StreamConfig& config, InputCallback data,
                                                    ErrorCallback error) = 0;
    [[nodiscard]] virtual Result<Stream> open_output(const StreamConfig& config, OutputCallback data,
                                                     ErrorCallback error) = 0;
    /// One callback that both captures and renders on one clock. Only the JACK and simulated
    /// backends offer it; the others fail with a text saying so.
    [[nodiscard]] virtual Result<Stream> open_duplex(const DuplexConfig& config, DuplexCallback data,
                                                     ErrorCallback error) = 0;

    /// Makes the virtual cable `kCableName` unless an output of that name is listed: a null sink
    /// at 48 kHz, which lasts until the sound server ends. True when it made one. Only a sound
    /// server makes one; the other backends fail with a text saying so.
    [[nodiscard]] virtual Result<bool> make_cable();
};

/// Finds a device of the list by exact name and direction.
[[nodiscard]] const DeviceInfo* find_device(const std::vector<DeviceInfo>& devices, std::string_view name,
                                            Direction direction) noexcept;

}  // namespace vantor::audio_device
