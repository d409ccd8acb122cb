#pragma once
/// `AudioSessionStats`: what the audio threads report to the commands, shared by the pipeline,
/// every stream set and the poll state for the whole run. Counters are atomic increments on the
/// audio threads and are zeroed by each start and by the user; meters and loudness are single
/// stores; the start diagnostics sit behind their own locks and are written only by the start path.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vantor/audio-engine/shared/relaxed.hpp"
#include "vantor/base/guarded.hpp"
#include "vantor/lufs-meter/lufs_meter.hpp"

namespace vantor::audio_engine {

enum class Counter : std::size_t {
    vb_cable_underrun,
    vb_cable_overflow,
    vb_cable_drift_corrections,
    monitor_vocal_overflow,
    main_input_underrun,
    yt_ring_underrun,
    yt_ring_overflow,
    yt_active_callbacks,
};
inline constexpr std::size_t kCounterCount = 8;
[[nodiscard]] std::string_view counter_name(Counter c) noexcept;

/// Where the monitor feed went at the last start.
struct MonitorResolution {
    std::optional<std::string> requested, actual;
    std::string mode;
    bool fell_back = false;
    std::optional<std::string> reason;
};

/// The duplex API's start diagnostics.
struct AsioStatus {
    bool attempted = false, active = false, fell_back = false;
    std::optional<std::string> driver_name;
    std::vector<std::string> available_drivers;
    std::optional<std::string> input_format, output_format;
    bool format_supported = false;
    std::uint32_t sample_rate = 0, buffer_size = 0, input_channels = 0, output_channels = 0;
    std::optional<std::string> fail_reason;
};

/// The virtual cable of the broadcast route: whether the stream gets audio at all.
struct CableStatus {
    std::optional<std::string> device;  // requested cable; absent when the route opens none
    bool open = false;                  // the sink plays
    std::optional<std::string> error;   // why it could not be opened, or how it was lost
    bool lost = false;                  // its device went while it played; it comes back with it
    bool made = false;                  // the program made the cable for this start: it was missing
};

/// The microphone: whether its device has gone while the rest plays on, and which device it waits
/// for to come back.
struct InputStatus {
    std::optional<std::string> device;  // the device waited for; absent while the input plays
    bool lost = false;
};

/// Linear RMS and peak of the four strips.
struct AudioLevels {
    float vocal_rms = 0, vocal_peak = 0, karaoke_rms = 0, karaoke_peak = 0;
    float bgm_rms = 0, bgm_peak = 0, master_rms = 0, master_peak = 0;
};

class AudioSessionStats {
public:
    void count(Counter c, std::uint64_t n = 1) noexcept { counters_[static_cast<std::size_t>(c)].add(n); }
    [[nodiscard]] std::uint64_t counter(Counter c) const noexcept {
        return counters_[static_cast<std::size_t>(c)].load();
    }
    void reset_counters() noexcept;

    [[nodiscard]] AudioLevels levels() const noexcept;
    /// The meters of the strips a block left alone keep their last values.
    Relaxed<float>& level(std::size_t index) noexcept { return levels_[index]; }

    void set_loudness(const lufs_meter::LoudnessReadings& r) noexcept;
    [[nodiscard]] lufs_meter::LoudnessReadings loudness() const noexcept;

    Relaxed<std::uint32_t> sample_rate{48000};
    Relaxed<bool> streams_active{false};
    Relaxed<bool> monitor_vocal{true};
    Relaxed<bool> stream_error{false};
    Relaxed<bool> audio_api_fell_back{false};
    /// Set by the cable's error callback: the broadcast no longer reaches the stream. The
    /// watchdog takes the sink off the bus and brings it back when the device returns.
    Relaxed<bool> cable_lost{false};
    /// Set by the monitor's error callback: its device has gone and the monitor is silent. The
    /// watchdog closes the stream and brings the monitor back when the device returns.
    Relaxed<bool> monitor_lost{false};
    /// Set by the input's error callback: the microphone has gone and the voice is silent while
    /// every output plays on. The watchdog closes the stream and opens it again when the device
    /// returns.
    Relaxed<bool> input_lost{false};
    /// Slots each chain (insert, send 1, send 2) has bypassed by itself, copied from the chain by
    /// the output block; they only grow, and a start does not reset them.
    std::array<Relaxed<std::uint32_t>, 3> auto_bypassed_slots{};
    /// The program's own delay, ms, in the ring from the microphone to the mix and in the one from
    /// the mix to the cable, as their readers last found it; negative until a reader has measured
    /// it, which the figure shown waits for.
    Relaxed<float> input_ring_ms{-1.0f};
    Relaxed<float> cable_ring_ms{-1.0f};

    Guarded<MonitorResolution> monitor;
    Guarded<AsioStatus> asio;
    Guarded<CableStatus> cable;
    Guarded<InputStatus> input;

private:
    std::array<Relaxed<std::uint64_t>, kCounterCount> counters_{};
    std::array<Relaxed<float>, 8> levels_{};
    std::array<Relaxed<double>, 5> loudness_{
        lufs_meter::LoudnessReadings::kUnmeasured, lufs_meter::LoudnessReadings::kUnmeasured,
        lufs_meter::LoudnessReadings::kUnmeasured, lufs_meter::LoudnessReadings::kUnmeasured, 0.0};
};

}  // namespace vantor::audio_engine
