#pragma once
/// The equaliser's shared record: six bands, the output gain, two flags and three meters, every
/// field one relaxed 32-bit value or one byte. Commands write it without a lock; the processor
/// reads it once per block.

#include <array>

#include "vantor/base/dsp/relaxed.hpp"
#include "vantor/tessel-eq/records.hpp"

namespace vantor::tessel_eq {

struct TesselEqBandParams {
    dsp::SharedFloat freq{parameters::freq.initial};
    dsp::SharedFloat gain_db{parameters::gain_db.initial};  ///< ignored by the pass types
    dsp::SharedFloat q{parameters::q.initial};              ///< ignored by the 24 dB types
    dsp::SharedIndex filter_type{0};
    dsp::SharedFlag enabled{true};

    void set_freq(float hz) noexcept { dsp::store_clamped(freq, hz, parameters::freq); }
    void set_gain_db(float db) noexcept { dsp::store_clamped(gain_db, db, parameters::gain_db); }
    void set_q(float value) noexcept { dsp::store_clamped(q, value, parameters::q); }
    void set_filter_type(FilterType type) noexcept { filter_type.store(static_cast<std::uint32_t>(type)); }
    void set_enabled(bool on) noexcept { enabled.store(on); }

    /// The band as a value; a stored type outside 0..6 reads as peak.
    [[nodiscard]] BandState load() const noexcept;
    /// Stores a band with the setters' limits.
    void apply(const BandState& band) noexcept;
};

struct TesselEqShared {
    /// Band defaults: 80 Hz low shelf, peaks at 250, 1000, 3000, 8000 Hz, 12 kHz high shelf,
    /// all at 0 dB and enabled, so that nothing filters at first.
    TesselEqShared() noexcept;
    TesselEqShared(const TesselEqShared&) = delete;
    TesselEqShared& operator=(const TesselEqShared&) = delete;

    std::array<TesselEqBandParams, kBandCount> bands;
    dsp::SharedFloat output_gain_db{parameters::output_gain_db.initial};
    dsp::SharedFloat input_peak{0};    ///< meter, linear
    dsp::SharedFloat output_peak{0};   ///< meter, linear
    dsp::SharedFloat auto_gain_db{0};  ///< meter: the automatic gain of the last block
    dsp::SharedFlag bypass{parameters::bypass.initial};
    dsp::SharedFlag auto_gain{parameters::auto_gain.initial};

    void set_output_gain_db(float db) noexcept { dsp::store_clamped(output_gain_db, db, parameters::output_gain_db); }

    [[nodiscard]] TesselEqState snapshot() const;
    [[nodiscard]] PresetData to_preset_data() const;
    /// Applies the first six bands of `data` (bands beyond its count keep their values), the
    /// output gain and the automatic gain, each within its limits; the bypass stays.
    void apply_preset_data(const PresetData& data) noexcept;
};

}  // namespace vantor::tessel_eq
