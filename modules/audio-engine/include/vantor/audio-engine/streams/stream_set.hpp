#pragma once
/// The device streams of one pipeline start, in one of two arrangements:
///
/// - master clock: the monitor is the input's own interface (or none is named and that interface
///   has an output) and the output is another device. The interface runs input and monitor on
///   one clock, its output callback mixes, and the output device becomes the broadcast bus's
///   virtual-cable sink on its own clock.
/// - separate streams: input, output (the mixing clock) and an optional monitor, each on its own
///   device and clock; no bus.
///
/// A named monitor device that is missing is never replaced by another output: the set runs as
/// separate streams with the monitor's feed prepared but silent, and `rejoin_monitor` plays it
/// once the device is back. A monitor that fails while running goes silent the same way. A
/// virtual cable that fails while running leaves the bus and comes back to it the same way, and so
/// does a microphone that fails or is missing at the build: the voice is silent meanwhile and every
/// output plays on. Without a microphone named and none on the machine, the first that appears is
/// taken.
///
/// The duplex API runs input and mix in one callback, with the cable sink beside it.
/// Streams are built paused; `start` plays them together. Destruction closes the streams first
/// (their callbacks and contexts end), then the bus, which shuts its sinks down.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vantor/audio-device/device.hpp"
#include "vantor/audio-engine/blocks/input_block.hpp"
#include "vantor/audio-engine/blocks/monitor_block.hpp"
#include "vantor/audio-engine/blocks/output_block.hpp"
#include "vantor/audio-engine/pipeline/audio_config.hpp"

namespace vantor::audio_engine {

enum class Arrangement { master_clock, separate_streams, duplex };

/// The outputs that may go while the rest plays on, and come back when their device returns.
enum class Rejoinable { monitor, cable, input };

/// What `waiting(Rejoinable::input)` reads while no microphone was named and none is there: the
/// first that appears is taken.
inline constexpr std::string_view kAnyMicrophone = "(any microphone)";

/// The microphone that a start with none named takes: the system's default input, else the first
/// that hears no cable. nullopt while there is none or the system cannot be asked.
[[nodiscard]] std::optional<std::string> unnamed_microphone(audio_device::Backend& backend);

/// What a sample spends on its way through the running streams, ms: from the microphone to the
/// mix, and from the mix to the main output (the cable), each the sound server's latency of the
/// streams plus the program's own rings. nullopt where the system does not say, the stream waits,
/// or it has not measured its figure yet (for a moment after a start).
struct PathLatency {
    std::string input, output;  // the microphone and the main output
    std::optional<double> input_ms, output_ms;
    /// The streams report that side's figure but have not measured it yet: none is to be shown,
    /// rather than the device's own, which reads low.
    bool input_pending = false, output_pending = false;
};

struct StreamRequest {
    const AudioConfig* config = nullptr;
    std::uint32_t sample_rate = 48000;
    std::uint32_t buffer_frames = 256;  // 0: the device's default
    audio_device::Api api = audio_device::Api::wasapi_shared;
    OutputShared shared;  // gate_control is made by the build
    gate_engine::GateConfig gate_config;
};

/// The device names a start resolved, for the pipeline to note.
struct ResolvedDevices {
    std::string input, output, monitor;  // monitor empty when there is none
    std::uint32_t input_default_rate = 0, monitor_default_rate = 0;
};

class StreamSet {
public:
    ~StreamSet();

    /// Plays every stream; sets streams_active. Logs "Audio streams started".
    Status start();
    /// Pauses every stream; clears streams_active. Logs "Audio streams stopped".
    Status stop();

    [[nodiscard]] std::uint32_t sample_rate() const noexcept { return sample_rate_; }
    [[nodiscard]] std::uint32_t buffer_frames() const noexcept { return buffer_frames_; }
    [[nodiscard]] Arrangement arrangement() const noexcept { return arrangement_; }
    [[nodiscard]] const std::shared_ptr<GateControl>& gate_control() const noexcept { return gate_control_; }
    [[nodiscard]] const ResolvedDevices& devices() const noexcept { return devices_; }

    /// The device that `output` waits for: a named monitor missing at the build, or either
    /// output failed since. Empty while it plays or when there is none.
    [[nodiscard]] const std::string& waiting(Rejoinable output) const noexcept {
        return output == Rejoinable::monitor ? waiting_monitor_
               : output == Rejoinable::cable ? waiting_cable_
                                             : waiting_input_;
    }
    /// Asks the sound server afresh; a round trip to it for each stream.
    [[nodiscard]] PathLatency latency();
    /// Plays the waiting output on its device again (the monitor fading in). Fails with the
    /// device layer's text, and the output goes on waiting.
    Status rejoin(Rejoinable output);
    /// Closes the output after its device has gone: the monitor's feed waits, silent; the cable
    /// leaves the bus. The rest plays on.
    void release_lost(Rejoinable output);

private:
    friend Result<std::unique_ptr<StreamSet>> build_stream_set(const StreamRequest& request);
    StreamSet() = default;

    Status open_monitor();
    void note_monitor(bool playing);
    Status rejoin_monitor();
    void release_lost_monitor();
    Status rejoin_cable();
    void release_lost_cable();
    /// Opens the stream with `open` and plays it; one that will not play is closed again.
    Status play_anew(audio_device::Stream& stream, Status (StreamSet::*open)());
    Status open_input();
    void note_input(bool playing);
    Status rejoin_input();
    void release_lost_input();

    std::vector<audio_device::Stream> streams_;
    // The input of the arrangements that open it as a stream of its own; closed in the duplex.
    std::shared_ptr<InputProcessContext> input_;
    audio_device::Stream input_stream_;
    MonitorLink input_link_;
    std::string input_name_, waiting_input_;
    bool input_on_master_clock_ = false;
    audio_device::Backend* backend_ = nullptr;
    std::shared_ptr<MonitorProcessContext> monitor_;  // null when no separate monitor is named
    MonitorLink monitor_link_;
    audio_device::Stream monitor_stream_;
    std::string monitor_name_, waiting_monitor_;
    std::optional<std::string> requested_monitor_;
    std::uint32_t requested_buffer_ = 0;  // 0: the device's default
    SharedBus bus_;
    std::string cable_name_, waiting_cable_;  // cable_name_ empty when no cable sink opened
    std::shared_ptr<GateControl> gate_control_;
    std::shared_ptr<AudioSessionStats> stats_;
    std::uint32_t sample_rate_ = 0, buffer_frames_ = 0;
    Arrangement arrangement_ = Arrangement::separate_streams;
    ResolvedDevices devices_;
};

/// Builds one attempt's streams; fails with the device layer's text.
Result<std::unique_ptr<StreamSet>> build_stream_set(const StreamRequest& request);

}  // namespace vantor::audio_engine
