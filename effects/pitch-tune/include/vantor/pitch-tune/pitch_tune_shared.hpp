#pragma once
/// Pitch correction's shared record, every field one relaxed 32-bit value or one byte.

#include <array>
#include <cstdint>

#include "vantor/base/dsp/parameter.hpp"

namespace vantor::pitch_tune {

/// The `scale` index of a custom set of notes.
inline constexpr std::uint32_t kCustomScale = 255;

/// Pitch correction's settings, by the names its commands and preset files use.
namespace parameters {
inline constexpr dsp::IndexParameter key{"key", 0, 0, 11, "", 1};
inline constexpr dsp::FloatParameter retune_ms{"retune_ms", 0, 0, 400, "ms", 100};
inline constexpr dsp::FloatParameter humanize{"humanize", 0, 0, 1, "", 0.25f};
inline constexpr dsp::FloatParameter mix{"mix", 1, 0, 1, ""};
inline constexpr std::array all{&retune_ms, &humanize, &mix};

inline constexpr dsp::Switch bypass{"bypass", false};
inline constexpr std::array switches{&bypass};

/// The scale presets 0..12, or a custom set of notes; for the user interface only. Any other index
/// is kept as 12.
inline constexpr dsp::IndexChoice<14> scale{"scale", 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, kCustomScale}, 12};
/// The detector variant; any index but 0 is kept as 1.
inline constexpr dsp::IndexChoice<2> engine{"engine", 0, {0, 1}, 1};
}  // namespace parameters

/// Every pitch class allowed (bit k = pitch class k, C = bit 0).
inline constexpr std::uint32_t kAllNotes = 0xFFF;

/// A copy of every field: the reply of the state command.
struct PitchTuneState {
    bool bypass = parameters::bypass.initial;
    std::uint32_t key = parameters::key.initial, scale = parameters::scale.initial, scale_mask = kAllNotes;
    float retune_ms = parameters::retune_ms.initial, humanize = parameters::humanize.initial,
          mix = parameters::mix.initial;
    std::uint32_t engine = parameters::engine.initial;
    float detected_hz = 0, target_midi = 0;
    bool voiced = false;

    friend bool operator==(const PitchTuneState&, const PitchTuneState&) = default;
};

struct PitchTuneShared {
    dsp::SharedFlag bypass{parameters::bypass.initial};
    dsp::SharedIndex key{parameters::key.initial};              ///< root pitch class, for the user interface only
    dsp::SharedIndex scale{parameters::scale.initial};          ///< for the user interface only
    dsp::SharedIndex scale_mask{kAllNotes};                     ///< the notes the correction may aim at
    dsp::SharedFloat retune_ms{parameters::retune_ms.initial};  ///< glide to the target, 0 = instant
    dsp::SharedFloat humanize{parameters::humanize.initial};    ///< relaxes the correction on held notes
    dsp::SharedFloat mix{parameters::mix.initial};              ///< share of the corrected voice
    dsp::SharedIndex engine{parameters::engine.initial};
    dsp::SharedFloat detected_hz{0};  ///< meter, 0 when unvoiced
    dsp::SharedFloat target_midi{0};  ///< meter: the note aimed at, 0 when unvoiced
    dsp::SharedFlag voiced{false};    ///< meter

    void set_key(std::uint32_t pitch_class) noexcept { dsp::store_clamped(key, pitch_class, parameters::key); }
    void set_scale(std::uint32_t index) noexcept { scale.store(parameters::scale.clamp(index)); }
    void set_scale_mask(std::uint32_t mask) noexcept { scale_mask.store(mask & kAllNotes); }
    void set_retune_ms(float ms) noexcept { dsp::store_clamped(retune_ms, ms, parameters::retune_ms); }
    void set_humanize(float amount) noexcept { dsp::store_clamped(humanize, amount, parameters::humanize); }
    void set_mix(float share) noexcept { dsp::store_clamped(mix, share, parameters::mix); }
    void set_engine(std::uint32_t variant) noexcept { engine.store(parameters::engine.clamp(variant)); }

    [[nodiscard]] PitchTuneState snapshot() const noexcept {
        return {bypass.load(), key.load(),    scale.load(),       scale_mask.load(),  retune_ms.load(), humanize.load(),
                mix.load(),    engine.load(), detected_hz.load(), target_midi.load(), voiced.load()};
    }
};

}  // namespace vantor::pitch_tune
