/*
 * Keeps session counters, levels and loudness in atomics, so they can be written and read without
 * a lock. Each value is loaded or stored by itself, so a reading taken during an update can mix
 * old and new values.
 */
#include "vantor/audio-engine/shared/session_stats.hpp"

namespace vantor::audio_engine {

std::string_view counter_name(Counter c) noexcept {
    // Indexed by the enum's value, so the names must stay in the order of Counter.
    static constexpr std::string_view kNames[] = {
        "vb_cable_underrun",   "vb_cable_overflow", "vb_cable_drift_corrections", "monitor_vocal_overflow",
        "main_input_underrun", "yt_ring_underrun",  "yt_ring_overflow",           "yt_active_callbacks",
    };
    return kNames[static_cast<std::size_t>(c)];
}

void AudioSessionStats::reset_counters() noexcept {
    for (auto& c : counters_) c.store(0);
}

AudioLevels AudioSessionStats::levels() const noexcept {
    return {levels_[0].load(), levels_[1].load(), levels_[2].load(), levels_[3].load(),
            levels_[4].load(), levels_[5].load(), levels_[6].load(), levels_[7].load()};
}

// The slot order here must match the one loudness() reads back.
void AudioSessionStats::set_loudness(const lufs_meter::LoudnessReadings& r) noexcept {
    loudness_[0].store(r.momentary);
    loudness_[1].store(r.short_term);
    loudness_[2].store(r.integrated);
    loudness_[3].store(r.true_peak);
    loudness_[4].store(r.lra);
}

lufs_meter::LoudnessReadings AudioSessionStats::loudness() const noexcept {
    return {loudness_[0].load(), loudness_[1].load(), loudness_[2].load(), loudness_[3].load(), loudness_[4].load()};
}

}  // namespace vantor::audio_engine
