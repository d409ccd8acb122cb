/*
 * Builds the built-in presets from a table of frequency, gain and Q per band, with the filter type
 * taken from the band's position. The list is made anew on each call, so callers may erase from or
 * add to their copy.
 */
#include <array>

#include "vantor/tessel-eq/tessel_eq_files.hpp"

namespace vantor::tessel_eq {

std::vector<TesselEqPreset> builtin_tessel_eq_presets() {
    struct Cell {
        float freq, gain_db, q;
    };
    auto preset = [](const char* name, std::array<Cell, kBandCount> cells) {
        TesselEqPreset p{.name = name, .data = {.bands = {}, .output_gain_db = 0, .auto_gain = true}};
        for (std::size_t i = 0; i < kBandCount; ++i) {
            // The ends of the row are shelves and the rest are peaks. The literal 5 is the last
            // index of a six-band row and has to follow kBandCount.
            const FilterType type = i == 0 ? FilterType::lowshelf : i == 5 ? FilterType::highshelf : FilterType::peak;
            p.data.bands.push_back({cells[i].freq, cells[i].gain_db, cells[i].q, type, true});
        }
        return p;
    };
    // Names act as keys: a user preset hides the built-in of exactly the same name, so renaming
    // one here makes it show beside a user's older version.
    return {
        preset("オススメ1 標準ボーカル",
               {{{80, -3, 0.71f}, {250, -2, 1}, {1000, 0, 1}, {3000, 2, 1}, {8000, 1, 1.2f}, {12000, 2, 0.71f}}}),
        preset("オススメ2 男性ボーカル",
               {{{100, 1, 0.71f}, {250, 1, 1}, {1000, -1, 1.5f}, {3000, 2, 1.2f}, {8000, 0, 1}, {12000, 1, 0.71f}}}),
        preset(
            "オススメ3 女性ボーカル",
            {{{100, -5, 0.71f}, {250, -3, 1.2f}, {1000, 0, 1}, {3000, 3, 1.2f}, {8000, 2, 1.5f}, {12000, 3, 0.71f}}}),
        preset("オススメ4 トーク・実況", {{{120, -6, 0.71f},
                                           {250, -3, 1.5f},
                                           {1000, 1, 1.5f},
                                           {3000, 4, 1.2f},
                                           {8000, 2, 1.2f},
                                           {12000, 1, 0.71f}}}),
    };
}

}  // namespace vantor::tessel_eq
