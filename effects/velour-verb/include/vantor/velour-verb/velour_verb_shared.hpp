#pragma once
/// The reverb's shared record, every field one relaxed 32-bit value or one byte. Commands write
/// single fields; the processor reads all of them once per block and writes the two meters.

#include <cstdint>
#include <string>
#include <string_view>

#include "vantor/base/dsp/relaxed.hpp"

namespace vantor::velour_verb {

inline constexpr std::uint32_t kModeCount = 26;
inline constexpr std::uint32_t kNonlinMode = 25;

/// The mode names in index order, "ConcertHall" … "Nonlin".
[[nodiscard]] std::string_view velour_verb_mode_name(std::uint32_t mode) noexcept;
/// The index of the mode named exactly `name` (case counts); any other text gives 0, ConcertHall.
[[nodiscard]] std::uint32_t parse_velour_verb_mode(std::string_view name) noexcept;
/// 1 for "80s", "1980s", "Eighties"; 2 for "70s", "1970s", "Seventies"; 0 ("Now") for any other text.
[[nodiscard]] std::uint32_t parse_velour_verb_color(std::string_view name) noexcept;
/// "Now", "Eighties", "Seventies"; any other index reads as "Now".
[[nodiscard]] std::string_view velour_verb_color_name(std::uint32_t color) noexcept;

/// A copy of every field: the reply of the state command.
struct VelourVerbState {
    std::string mode = "ConcertHall", color = "Now";
    float pre_delay_ms = 20, size = 0.5f, decay = 1.5f, bass_freq = 200, bass_mult = 1, high_freq = 4000,
          high_mult = 0.5f, mod_depth = 0.5f, mod_rate = 0.5f, diffusion = 0.75f, attack = 0, mix = 1;
    bool bypass = false;
    float input_peak = 0, output_peak = 0;

    friend bool operator==(const VelourVerbState&, const VelourVerbState&) = default;
};

struct VelourVerbShared {
    dsp::SharedIndex mode{0};           ///< `VelourVerbMode` index; above 25 counts as 0
    dsp::SharedIndex color{0};          ///< 0 Now, 1 Eighties, 2 Seventies; others count as 0
    dsp::SharedFloat pre_delay_ms{20};  ///< 0..250 ms
    dsp::SharedFloat size{0.5f};        ///< 0..1; the hold time in Nonlin
    dsp::SharedFloat decay{1.5f};       ///< 0.1..30 s to fall by 60 dB
    dsp::SharedFloat bass_freq{200};    ///< 100..10000 Hz, corner of the low band in the loops
    dsp::SharedFloat bass_mult{1};      ///< 0.25..4, gain of the low band per pass
    dsp::SharedFloat high_freq{4000};   ///< 500..16000 Hz, damping corner
    dsp::SharedFloat high_mult{0.5f};   ///< 0.1..1, scales the damping corner
    dsp::SharedFloat mod_depth{0.5f};   ///< 0..1
    dsp::SharedFloat mod_rate{0.5f};    ///< 0.01..10 Hz
    dsp::SharedFloat diffusion{0.75f};  ///< 0..1, scales the input allpasses
    dsp::SharedFloat attack{0};         ///< 0..1: swell time 2 × attack s; the gate shape in Nonlin
    dsp::SharedFloat mix{1};            ///< 0 dry … 1 wet
    dsp::SharedFloat input_peak{0};     ///< meter, linear
    dsp::SharedFloat output_peak{0};    ///< meter, linear
    dsp::SharedFlag bypass{false};

    void set_mode(std::uint32_t index) noexcept { mode.store(index); }
    void set_color(std::uint32_t index) noexcept { color.store(index); }
    void set_bypass(bool on) noexcept { bypass.store(on); }
    void set_pre_delay_ms(float ms) noexcept { dsp::store_clamped(pre_delay_ms, ms, 0, 250); }
    void set_size(float value) noexcept { dsp::store_clamped(size, value, 0, 1); }
    void set_decay(float seconds) noexcept { dsp::store_clamped(decay, seconds, 0.1f, 30); }
    void set_bass_freq(float hz) noexcept { dsp::store_clamped(bass_freq, hz, 100, 10000); }
    void set_bass_mult(float factor) noexcept { dsp::store_clamped(bass_mult, factor, 0.25f, 4); }
    void set_high_freq(float hz) noexcept { dsp::store_clamped(high_freq, hz, 500, 16000); }
    void set_high_mult(float factor) noexcept { dsp::store_clamped(high_mult, factor, 0.1f, 1); }
    void set_mod_depth(float value) noexcept { dsp::store_clamped(mod_depth, value, 0, 1); }
    void set_mod_rate(float hz) noexcept { dsp::store_clamped(mod_rate, hz, 0.01f, 10); }
    void set_diffusion(float value) noexcept { dsp::store_clamped(diffusion, value, 0, 1); }
    void set_attack(float value) noexcept { dsp::store_clamped(attack, value, 0, 1); }
    void set_mix(float value) noexcept { dsp::store_clamped(mix, value, 0, 1); }

    [[nodiscard]] VelourVerbState snapshot() const;
};

}  // namespace vantor::velour_verb
