#pragma once
/// The mixer's parameters: faders, mutes, sends, limiter and routing, written by the commands
/// without a lock and read by the audio thread once per block. Setters clamp to the ranges below.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "vantor/audio-engine/shared/relaxed.hpp"

namespace vantor::audio_engine {

enum class Channel : std::size_t { Vocal = 0, Karaoke = 1, Bgm = 2, Master = 3 };

/// "vocal", "karaoke", "bgm", "master"; nullopt for any other text.
[[nodiscard]] std::optional<Channel> parse_channel(std::string_view name) noexcept;

struct MixerParams {
    static constexpr float kCeilingMin = 0.5f, kCeilingMax = 1.0f;
    static constexpr float kThresholdMin = 0.063f, kThresholdMax = 1.0f;  // -24 dB .. 0 dB of drive

    std::array<Relaxed<float>, 4> volume{0.75f, 0.65f, 0.4f, 0.8f};  // linear, by Channel
    std::array<Relaxed<bool>, 4> muted{false, false, false, false};
    Relaxed<float> send1_level{0.0f}, send2_level{0.0f};
    Relaxed<float> limiter_ceiling{0.89f};   // linear
    Relaxed<float> limiter_threshold{1.0f};  // linear; the drive is its inverse
    Relaxed<float> limiter_gr_db{0.0f};      // written by the audio thread, 0 or below
    Relaxed<bool> main_output_muted{false};
    Relaxed<bool> send1_pre_insert{false}, send2_pre_insert{false};
    Relaxed<bool> bgm_route_to_oke{false};
    Relaxed<bool> sends_active{false};
    Relaxed<bool> limiter_enabled{true};

    [[nodiscard]] float volume_of(Channel c) const noexcept { return volume[static_cast<std::size_t>(c)].load(); }
    [[nodiscard]] bool muted_of(Channel c) const noexcept { return muted[static_cast<std::size_t>(c)].load(); }
    void set_volume(Channel c, float v) noexcept {
        volume[static_cast<std::size_t>(c)].store(clamp_setting(v, 0.0f, 1.0f));
    }
    void set_muted(Channel c, bool m) noexcept { muted[static_cast<std::size_t>(c)].store(m); }
    void set_send1_level(float v) noexcept { send1_level.store(clamp_setting(v, 0.0f, 1.0f)); }
    void set_send2_level(float v) noexcept { send2_level.store(clamp_setting(v, 0.0f, 1.0f)); }
    void set_limiter_ceiling(float v) noexcept { limiter_ceiling.store(clamp_setting(v, kCeilingMin, kCeilingMax)); }
    void set_limiter_threshold(float v) noexcept {
        limiter_threshold.store(clamp_setting(v, kThresholdMin, kThresholdMax));
    }
};

/// Karaoke-bus transposition; read by the pitch shifter once it sits on the bus.
struct PitchParams {
    Relaxed<float> semitones{0.0f};    // -24..24
    Relaxed<std::uint32_t> method{1};  // 0 two-tap, 1 WSOLA

    void set_semitones(float s) noexcept { semitones.store(clamp_setting(s, -24.0f, 24.0f)); }
    void set_method(std::uint32_t m) noexcept { method.store(m != 0 ? 1u : 0u); }
};

}  // namespace vantor::audio_engine
