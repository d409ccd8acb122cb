// The equaliser's band designs against the coefficient table that the page's curve drawing is
// tested with too, so that the curve shows what the core runs. With VANTOR_WRITE_BAND_VECTORS set,
// the test writes the designs of the table's bands into it instead.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "vantor/base/files.hpp"
#include "vantor/base/json.hpp"
#include "vantor/tessel-eq/band_filter.hpp"

namespace vantor::tessel_eq {
namespace {

// Builds a band from a table row. The row must hold all five fields and a known type name, as the
// lookups are used without a check. Numbers are narrowed to float, the type the core designs with.
BandState band_from(const json::Value& value) {
    auto number = [&](std::string_view field) { return static_cast<float>(value.find(field)->as_double()); };
    return {.freq = number("freq"),
            .gain_db = number("gain_db"),
            .q = number("q"),
            .filter_type = parse_filter_type(value.find("filter_type")->as_string()).value(),
            .enabled = value.find("enabled")->as_bool()};
}

// Lists the coefficients as b0, b1, b2, a1, a2, the column order of the table. Inactive sections
// add no entry, so a flat peak gives an empty list and a 24 dB pass filter gives two rows.
json::Array sections_of(const BandDesign& design) {
    auto section = [](const dsp::BiquadCoefficients<float>& c) { return json::Array{c.b0, c.b1, c.b2, c.a1, c.a2}; };
    json::Array sections;
    if (design.first_active) sections.emplace_back(section(design.first));
    if (design.second_active) sections.emplace_back(section(design.second));
    return sections;
}

TEST(TesselEqBandVectors, EachBandIsDesignedAsTheTableSays) {
    auto text = files::read(VANTOR_BAND_VECTORS);
    ASSERT_TRUE(text) << text.error().message;
    auto table = json::parse(*text);
    ASSERT_TRUE(table) << table.error().text();
    const auto rate = static_cast<float>(table->find("sample_rate")->as_double());

    // This mode takes only the rate and the bands from the table, so a new band can be added
    // without working out its sections first. It returns before the comparison, so a pass here
    // says nothing about the old coefficients.
    if (std::getenv("VANTOR_WRITE_BAND_VECTORS") != nullptr) {
        json::Array rows;
        for (const json::Value& row : table->find("bands")->as_array()) {
            rows.emplace_back(
                json::object({{"band", *row.find("band")},
                              {"sections", sections_of(design_band(band_from(*row.find("band")), rate))}}));
        }
        const json::Value written = json::object({{"sample_rate", rate}, {"bands", std::move(rows)}});
        ASSERT_TRUE(files::replace(VANTOR_BAND_VECTORS, json::write(written, json::Layout::pretty) + "\n"));
        return;
    }

    for (const json::Value& row : table->find("bands")->as_array()) {
        const json::Value& band = *row.find("band");
        const json::Array designed = sections_of(design_band(band_from(band), rate));
        const json::Array& expected = row.find("sections")->as_array();
        // Stops the test on a mismatch, as the loop below indexes both lists by the designed size.
        ASSERT_EQ(designed.size(), expected.size()) << json::write(band);
        for (std::size_t s = 0; s < designed.size(); ++s) {
            for (std::size_t i = 0; i < 5; ++i) {
                // Both sides are narrowed to float before comparing, and the macro accepts a
                // difference of a few units in the last place, which absorbs small rounding
                // differences between platforms.
                EXPECT_FLOAT_EQ(static_cast<float>(designed[s].as_array()[i].as_double()),
                                static_cast<float>(expected[s].as_array()[i].as_double()))
                    << json::write(band) << " section " << s << " coefficient " << i;
            }
        }
    }
}

}  // namespace
}  // namespace vantor::tessel_eq
