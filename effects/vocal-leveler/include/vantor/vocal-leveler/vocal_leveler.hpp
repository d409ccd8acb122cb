#pragma once
/// Keeps the voice at a steady level: a 60 ms running power of the mid signal, a voice detector
/// with 5 dB of hysteresis (on above −45 dB, off below −50 dB) that holds the gain for 180 ms
/// after each onset, a gain slewed towards the target within −max_cut … +max_boost, and the
/// −1 dBFS peak guard. The target is fixed, or in follow mode the karaoke bus's level plus an
/// offset. Adds no delay; `process` never allocates, waits or logs.

#include <array>
#include <cstdint>
#include <memory>

#include "vantor/base/dsp/parameter.hpp"
#include "vantor/effects/level_stages.hpp"

namespace vantor::vocal_leveler {

/// The leveller's settings, by the names of its commands' arguments.
namespace parameters {
inline constexpr dsp::FloatParameter target_dbfs{"target_dbfs", -16, -30, -6, "dBFS"};
inline constexpr dsp::FloatParameter max_boost_db{"max_boost_db", 12, 0, 24, "dB"};
inline constexpr dsp::FloatParameter max_cut_db{"max_cut_db", 6, 0, 24, "dB"};
inline constexpr dsp::FloatParameter speed{"speed", 0.5f, 0, 1, ""};
inline constexpr dsp::FloatParameter oke_offset_db{"oke_offset_db", 4, -12, 12, "dB"};
inline constexpr std::array all{&target_dbfs, &max_boost_db, &max_cut_db, &speed, &oke_offset_db};

/// Off until the user turns it on.
inline constexpr dsp::Switch bypass{"bypass", true};
/// The target follows the karaoke bus's level, offset by `oke_offset_db`.
inline constexpr dsp::Switch follow_oke{"follow_oke", false};
inline constexpr std::array switches{&bypass, &follow_oke};
}  // namespace parameters

struct VocalLevelerState {
    bool bypass = parameters::bypass.initial;
    float target_dbfs = parameters::target_dbfs.initial, max_boost_db = parameters::max_boost_db.initial,
          max_cut_db = parameters::max_cut_db.initial, speed = parameters::speed.initial;
    bool follow_oke = parameters::follow_oke.initial;
    float oke_offset_db = parameters::oke_offset_db.initial;
    float in_dbfs = -120, gain_db = 0, out_dbfs = -120;
};

struct VocalLevelerShared {
    dsp::SharedFloat target_dbfs{parameters::target_dbfs.initial}, max_boost_db{parameters::max_boost_db.initial},
        max_cut_db{parameters::max_cut_db.initial}, speed{parameters::speed.initial},
        oke_offset_db{parameters::oke_offset_db.initial};
    dsp::SharedFloat in_dbfs{-120.0f}, gain_db{0.0f}, out_dbfs{-120.0f};
    dsp::SharedFlag bypass{parameters::bypass.initial}, follow_oke{parameters::follow_oke.initial};

    void set_target_dbfs(float v) noexcept { dsp::store_clamped(target_dbfs, v, parameters::target_dbfs); }
    void set_max_boost_db(float v) noexcept { dsp::store_clamped(max_boost_db, v, parameters::max_boost_db); }
    void set_max_cut_db(float v) noexcept { dsp::store_clamped(max_cut_db, v, parameters::max_cut_db); }
    void set_speed(float v) noexcept { dsp::store_clamped(speed, v, parameters::speed); }
    void set_oke_offset_db(float v) noexcept { dsp::store_clamped(oke_offset_db, v, parameters::oke_offset_db); }
    void set_bypass(bool b) noexcept { bypass.store(b); }
    void set_follow_oke(bool b) noexcept { follow_oke.store(b); }
    [[nodiscard]] VocalLevelerState snapshot() const noexcept;
};

class VocalLeveler {
public:
    VocalLeveler(std::shared_ptr<VocalLevelerShared> shared, std::uint32_t sample_rate);

    /// A block of voice, in place; `karaoke_db` is the karaoke bus's RMS level in dBFS in the
    /// previous block (−120 when muted or silent).
    void process(dsp::StereoBlock block, float karaoke_db) noexcept;
    /// Starts the measurement, the gain (0 dB), the voice detector and the peak guard afresh.
    void reset() noexcept;

private:
    /// The desired gain of one frame at running power `power`, or the current gain to hold.
    float desired_gain(double power, float target, float boost, float cut) noexcept;

    std::shared_ptr<VocalLevelerShared> shared_;
    double power_ = 0, smoothing_;
    effects::PeakGuard guard_;
    float rate_;
    float gain_db_ = 0;
    std::uint32_t hold_ = 0, hold_frames_;
    bool voice_ = false;
};

}  // namespace vantor::vocal_leveler
