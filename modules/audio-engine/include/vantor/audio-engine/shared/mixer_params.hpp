#pragma once
/// The mixer's parameters: faders, mutes, sends, limiter and routing, written by the commands
/// without a lock and read by the audio thread once per block. Setters clamp to the declared ranges.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "vantor/audio-engine/shared/relaxed.hpp"
#include "vantor/base/dsp/parameter.hpp"

namespace vantor::audio_engine {

enum class Channel : std::size_t { Vocal = 0, Karaoke = 1, Bgm = 2, Master = 3 };

/// "vocal", "karaoke", "bgm", "master"; nullopt for any other text.
[[nodiscard]] std::optional<Channel> parse_channel(std::string_view name) noexcept;

/// The mixer's settings, as the page's controls name them; all gains are linear.
namespace parameters {
/// Each channel's fader, by `Channel`.
inline constexpr std::array<dsp::FloatParameter, 4> volume{
    {{"vocal", 0.75f, 0, 1, ""}, {"karaoke", 0.65f, 0, 1, ""}, {"bgm", 0.4f, 0, 1, ""}, {"master", 0.8f, 0, 1, ""}}};
/// Either effect send's level.
inline constexpr dsp::FloatParameter send_level{"send_level", 0, 0, 1, ""};
inline constexpr dsp::FloatParameter limiter_ceiling{"limiter_ceiling", 0.89f, 0.5f, 1, ""};
/// −24 dB .. 0 dB of drive: the drive is its inverse.
inline constexpr dsp::FloatParameter limiter_threshold{"limiter_threshold", 1, 0.063f, 1, ""};
/// The karaoke bus's transposition.
inline constexpr dsp::FloatParameter semitones{"semitones", 0, -24, 24, "st"};
/// How the karaoke bus is transposed: 0 two-tap, 1 WSOLA; any index but 0 is kept as 1.
inline constexpr dsp::IndexChoice<2> pitch_method{"pitch_method", 1, {0, 1}, 1};

/// Off: the master soft-clips instead.
inline constexpr dsp::Switch limiter_enabled{"limiter_enabled", true};
/// On: the backing track plays into the karaoke bus (while singing), else into the main mix.
inline constexpr dsp::Switch bgm_route_to_oke{"bgm_route_to_oke", false};
inline constexpr std::array switches{&limiter_enabled, &bgm_route_to_oke};
}  // namespace parameters

struct MixerParams {
    std::array<Relaxed<float>, 4> volume{parameters::volume[0].initial, parameters::volume[1].initial,
                                         parameters::volume[2].initial, parameters::volume[3].initial};
    std::array<Relaxed<bool>, 4> muted{false, false, false, false};
    Relaxed<float> send1_level{parameters::send_level.initial}, send2_level{parameters::send_level.initial};
    Relaxed<float> limiter_ceiling{parameters::limiter_ceiling.initial};
    Relaxed<float> limiter_threshold{parameters::limiter_threshold.initial};
    Relaxed<float> limiter_gr_db{0.0f};  // written by the audio thread, 0 or below
    Relaxed<bool> main_output_muted{false};
    Relaxed<bool> send1_pre_insert{false}, send2_pre_insert{false};
    Relaxed<bool> bgm_route_to_oke{parameters::bgm_route_to_oke.initial};
    Relaxed<bool> sends_active{false};
    Relaxed<bool> limiter_enabled{parameters::limiter_enabled.initial};

    [[nodiscard]] float volume_of(Channel c) const noexcept { return volume[static_cast<std::size_t>(c)].load(); }
    [[nodiscard]] bool muted_of(Channel c) const noexcept { return muted[static_cast<std::size_t>(c)].load(); }
    void set_volume(Channel c, float v) noexcept {
        const auto index = static_cast<std::size_t>(c);
        dsp::store_clamped(volume[index], v, parameters::volume[index]);
    }
    void set_muted(Channel c, bool m) noexcept { muted[static_cast<std::size_t>(c)].store(m); }
    void set_send1_level(float v) noexcept { dsp::store_clamped(send1_level, v, parameters::send_level); }
    void set_send2_level(float v) noexcept { dsp::store_clamped(send2_level, v, parameters::send_level); }
    void set_limiter_ceiling(float v) noexcept { dsp::store_clamped(limiter_ceiling, v, parameters::limiter_ceiling); }
    void set_limiter_threshold(float v) noexcept {
        dsp::store_clamped(limiter_threshold, v, parameters::limiter_threshold);
    }
};

/// Karaoke-bus transposition; read by the pitch shifter once it sits on the bus.
struct PitchParams {
    Relaxed<float> semitones{parameters::semitones.initial};
    Relaxed<std::uint32_t> method{parameters::pitch_method.initial};

    void set_semitones(float s) noexcept { dsp::store_clamped(semitones, s, parameters::semitones); }
    void set_method(std::uint32_t m) noexcept { method.store(parameters::pitch_method.clamp(m)); }
};

}  // namespace vantor::audio_engine
