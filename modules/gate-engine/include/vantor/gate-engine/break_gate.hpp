#pragma once
/// The break gate: follows the singer's microphone level block by block and tells whether a song
/// is being sung (Playing), paused between phrases (Break), not going on (Idle) or held by hand
/// (Locked). It changes no audio. One gate lives in each running output block; only the audio
/// thread touches it: constant time, no allocation, no lock.

#include <cstdint>
#include <string_view>

namespace vantor::gate_engine {

struct GateConfig {
    float max_break_sec = 30;            // s; a Break whose silence reaches this ends in Idle
    float remaining_threshold_sec = 15;  // s; a Break ends in Idle when the song has this left
    float energy_threshold = 0.015f;     // linear RMS; at or above counts as voice
    float energy_smoothing = 0.95f;      // weight of the previous smoothed level, per block
    float max_lock_sec = 300;            // s; a lock ends by itself after this

    friend bool operator==(const GateConfig&, const GateConfig&) = default;
};

/// `config` with each value brought into the range where it means something: the smoothing to
/// 0..1 (above 1 the level would grow without bound), times and the threshold to 0 or more; a
/// value that is not a number takes the lower bound. The gate keeps only such settings.
[[nodiscard]] GateConfig within_range(const GateConfig& config) noexcept;

enum class GateState : std::uint8_t { Idle = 0, Playing = 1, Break = 2, Locked = 3 };

[[nodiscard]] std::string_view state_name(GateState state) noexcept;

/// What held the gate in the last block; cleared at every update.
struct GateLayers {
    bool l1_break_guard = false;      // Break held: silence shorter than max_break_sec
    bool l2_remaining_guard = false;  // Break held: more than remaining_threshold_sec left
    bool l3_phrase_guard = false;     // voice in Playing, or the return from Break
    bool l4_manual_lock = false;      // Locked
    bool l5_auto_timeout = false;     // the lock expired in this block

    friend bool operator==(const GateLayers&, const GateLayers&) = default;
};

struct GateStatus {
    float silence_duration_sec = 0;
    float lock_duration_sec = 0;
    float smoothed_energy = 0;
    GateState state = GateState::Idle;
    GateLayers active_layers;
};

class BreakGate {
public:
    BreakGate(const GateConfig& config, std::uint32_t sample_rate) noexcept
        : config_(within_range(config)), sample_rate_(sample_rate) {}

    /// New settings, brought within range; state, counters and the smoothed level stay.
    void set_config(const GateConfig& config) noexcept { config_ = within_range(config); }

    /// One block: `energy` is the RMS of the raw microphone block, `remaining_sec` the time left
    /// in the song (the largest float when unknown), `frames` the block's length.
    GateState update(float energy, float remaining_sec, std::uint32_t frames) noexcept;

    /// Enters Locked, or leaves it for the state it was entered from.
    void toggle_lock() noexcept;

    [[nodiscard]] GateStatus status() const noexcept;
    [[nodiscard]] GateState state() const noexcept { return state_; }

private:
    void smooth(float energy) noexcept;
    [[nodiscard]] float seconds(std::uint64_t frames) const noexcept;

    std::uint64_t silence_frames_ = 0;
    std::uint64_t lock_frames_ = 0;
    GateConfig config_;
    std::uint32_t sample_rate_;
    float smoothed_energy_ = 0;
    GateState state_ = GateState::Idle;
    GateState saved_state_ = GateState::Idle;
    GateLayers layers_;
};

}  // namespace vantor::gate_engine
