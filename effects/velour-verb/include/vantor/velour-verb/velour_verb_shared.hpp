#pragma once
/// The reverb's shared record, every field one relaxed 32-bit value or one byte. Commands write
/// single fields; the processor reads all of them once per block and writes the two meters.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vantor/base/dsp/parameter.hpp"

namespace vantor::velour_verb {

/// The reverb's settings, by the names its commands and preset files use.
namespace parameters {
inline constexpr dsp::FloatParameter pre_delay_ms{"pre_delay_ms", 20, 0, 250, "ms"};
inline constexpr dsp::FloatParameter size{"size", 0.5f, 0, 1, ""};
inline constexpr dsp::FloatParameter decay{"decay", 1.5f, 0.1f, 30, "s"};
inline constexpr dsp::FloatParameter bass_freq{"bass_freq", 200, 100, 10000, "Hz"};
inline constexpr dsp::FloatParameter bass_mult{"bass_mult", 1, 0.25f, 4, "×"};
inline constexpr dsp::FloatParameter high_freq{"high_freq", 4000, 500, 16000, "Hz"};
inline constexpr dsp::FloatParameter high_mult{"high_mult", 0.5f, 0.1f, 1, ""};
inline constexpr dsp::FloatParameter mod_depth{"mod_depth", 0.5f, 0, 1, ""};
inline constexpr dsp::FloatParameter mod_rate{"mod_rate", 0.5f, 0.01f, 10, "Hz"};
inline constexpr dsp::FloatParameter diffusion{"diffusion", 0.75f, 0, 1, ""};
inline constexpr dsp::FloatParameter attack{"attack", 0, 0, 1, ""};
inline constexpr dsp::FloatParameter mix{"mix", 1, 0, 1, ""};
inline constexpr std::array all{&pre_delay_ms, &size,      &decay,    &bass_freq, &bass_mult, &high_freq,
                                &high_mult,    &mod_depth, &mod_rate, &diffusion, &attack,    &mix};

inline constexpr dsp::Switch bypass{"bypass", false};
inline constexpr std::array switches{&bypass};

/// The 26 modes in index order; the last, Nonlin, is a gate rather than a space.
inline constexpr dsp::NamedChoice<26> mode{
    "mode",
    "ConcertHall",
    {"ConcertHall",  "BrightHall",     "LargeHall",      "DirtyHall", "SmoothHall", "Plate",       "DirtyPlate",
     "SmoothPlate",  "LargePlate",     "Room",           "DirtyRoom", "SmoothRoom", "LargeRoom",   "Chamber",
     "DirtyChamber", "SmoothChamber",  "LargeChamber",   "Cathedral", "Palace",     "RandomSpace", "SmoothRandom",
     "ChaoticHall",  "ChaoticChamber", "ChaoticNeutral", "Sanctuary", "Nonlin"},
    "ConcertHall"};
/// The era colouring, by index; a command also takes "80s", "1980s", "70s" and "1970s".
inline constexpr dsp::NamedChoice<3> color{"color", "Now", {"Now", "Eighties", "Seventies"}, "Now"};
}  // namespace parameters

inline constexpr std::uint32_t kModeCount = parameters::mode.values.size();
inline constexpr std::uint32_t kNonlinMode = 25;

/// The mode names in index order, "ConcertHall" … "Nonlin".
[[nodiscard]] std::string_view velour_verb_mode_name(std::uint32_t mode) noexcept;
/// The index of the mode named exactly `name` (case counts); any other text gives 0, ConcertHall.
[[nodiscard]] std::uint32_t parse_velour_verb_mode(std::string_view name) noexcept;
/// 1 for "80s", "1980s", "Eighties"; 2 for "70s", "1970s", "Seventies"; nullopt for any other text.
[[nodiscard]] std::optional<std::uint32_t> find_velour_verb_color(std::string_view name) noexcept;
/// As `find_velour_verb_color`, with 0 ("Now") for any other text.
[[nodiscard]] std::uint32_t parse_velour_verb_color(std::string_view name) noexcept;
/// "Now", "Eighties", "Seventies"; any other index reads as "Now".
[[nodiscard]] std::string_view velour_verb_color_name(std::uint32_t color) noexcept;

/// A copy of every field: the reply of the state command.
struct VelourVerbState {
    std::string mode{parameters::mode.initial}, color{parameters::color.initial};
    float pre_delay_ms = parameters::pre_delay_ms.initial, size = parameters::size.initial,
          decay = parameters::decay.initial, bass_freq = parameters::bass_freq.initial,
          bass_mult = parameters::bass_mult.initial, high_freq = parameters::high_freq.initial,
          high_mult = parameters::high_mult.initial, mod_depth = parameters::mod_depth.initial,
          mod_rate = parameters::mod_rate.initial, diffusion = parameters::diffusion.initial,
          attack = parameters::attack.initial, mix = parameters::mix.initial;
    bool bypass = parameters::bypass.initial;
    float input_peak = 0, output_peak = 0;

    friend bool operator==(const VelourVerbState&, const VelourVerbState&) = default;
};

struct VelourVerbShared {
    dsp::SharedIndex mode{*parameters::mode.position(parameters::mode.initial)};     ///< above 25 counts as 0
    dsp::SharedIndex color{*parameters::color.position(parameters::color.initial)};  ///< others count as 0
    dsp::SharedFloat pre_delay_ms{parameters::pre_delay_ms.initial};                 ///< ms
    dsp::SharedFloat size{parameters::size.initial};                                 ///< the hold time in Nonlin
    dsp::SharedFloat decay{parameters::decay.initial};                               ///< s to fall by 60 dB
    dsp::SharedFloat bass_freq{parameters::bass_freq.initial};  ///< corner of the low band in the loops
    dsp::SharedFloat bass_mult{parameters::bass_mult.initial};  ///< gain of the low band per pass
    dsp::SharedFloat high_freq{parameters::high_freq.initial};  ///< damping corner
    dsp::SharedFloat high_mult{parameters::high_mult.initial};  ///< scales the damping corner
    dsp::SharedFloat mod_depth{parameters::mod_depth.initial};
    dsp::SharedFloat mod_rate{parameters::mod_rate.initial};
    dsp::SharedFloat diffusion{parameters::diffusion.initial};  ///< scales the input allpasses
    dsp::SharedFloat attack{parameters::attack.initial};        ///< swell time 2 × attack s; the gate shape in Nonlin
    dsp::SharedFloat mix{parameters::mix.initial};              ///< 0 dry … 1 wet
    dsp::SharedFloat input_peak{0};                             ///< meter, linear
    dsp::SharedFloat output_peak{0};                            ///< meter, linear
    dsp::SharedFlag bypass{parameters::bypass.initial};

    void set_mode(std::uint32_t index) noexcept { mode.store(index); }
    void set_color(std::uint32_t index) noexcept { color.store(index); }
    void set_bypass(bool on) noexcept { bypass.store(on); }
    void set_pre_delay_ms(float ms) noexcept { dsp::store_clamped(pre_delay_ms, ms, parameters::pre_delay_ms); }
    void set_size(float value) noexcept { dsp::store_clamped(size, value, parameters::size); }
    void set_decay(float seconds) noexcept { dsp::store_clamped(decay, seconds, parameters::decay); }
    void set_bass_freq(float hz) noexcept { dsp::store_clamped(bass_freq, hz, parameters::bass_freq); }
    void set_bass_mult(float factor) noexcept { dsp::store_clamped(bass_mult, factor, parameters::bass_mult); }
    void set_high_freq(float hz) noexcept { dsp::store_clamped(high_freq, hz, parameters::high_freq); }
    void set_high_mult(float factor) noexcept { dsp::store_clamped(high_mult, factor, parameters::high_mult); }
    void set_mod_depth(float value) noexcept { dsp::store_clamped(mod_depth, value, parameters::mod_depth); }
    void set_mod_rate(float hz) noexcept { dsp::store_clamped(mod_rate, hz, parameters::mod_rate); }
    void set_diffusion(float value) noexcept { dsp::store_clamped(diffusion, value, parameters::diffusion); }
    void set_attack(float value) noexcept { dsp::store_clamped(attack, value, parameters::attack); }
    void set_mix(float value) noexcept { dsp::store_clamped(mix, value, parameters::mix); }

    [[nodiscard]] VelourVerbState snapshot() const;
};

}  // namespace vantor::velour_verb
