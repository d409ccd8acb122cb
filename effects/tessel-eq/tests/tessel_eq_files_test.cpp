/*
 * Checks the stored files through the public functions, each test in a temporary folder of its
 * own. Some tests save and read back, others write text by hand to show what happens with
 * duplicates, broken files and missing fields. The names and their order in the merged list are
 * compared as whole vectors, so an extra or misplaced preset fails too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "temporary_files.hpp"
#include "vantor/base/files.hpp"
#include "vantor/effects/testing/temp_folder.hpp"
#include "vantor/tessel-eq/tessel_eq_files.hpp"

namespace fs = std::filesystem;
using namespace vantor;
using namespace vantor::tessel_eq;

namespace {

class TesselEqFilesTest : public ::testing::Test {
protected:
    void write(std::string_view file, std::string_view text) { folder_.write(file, text); }
    std::string read(std::string_view file) { return files::read(dir_ / file).value(); }

    // One peak band is enough here; the gain serves as a mark that tells two versions of a name
    // apart.
    static TesselEqPreset preset(std::string name, float gain_db) {
        return {std::move(name),
                {.bands = {{1000, gain_db, 1, FilterType::peak, true}}, .output_gain_db = 0, .auto_gain = false}};
    }
    static std::vector<std::string> names(const std::vector<TesselEqPreset>& list) {
        std::vector<std::string> out;
        for (const auto& p : list) out.push_back(p.name);
        return out;
    }

    effects::testing::TempFolder folder_{"eq"};
    // Refers into folder_, which therefore has to be declared first.
    const fs::path& dir_ = folder_.path();
};

const std::string kB1 = "オススメ1 標準ボーカル", kB2 = "オススメ2 男性ボーカル", kB3 = "オススメ3 女性ボーカル",
                  kB4 = "オススメ4 トーク・実況";

}  // namespace

// Follows one built-in through being replaced and restored, and one user preset through being
// saved twice.
TEST_F(TesselEqFilesTest, UserPresetsFollowTheBuiltInsAndHideOnesOfTheSameName) {
    EXPECT_EQ(names(list_tessel_eq_presets(dir_)), (std::vector<std::string>{kB1, kB2, kB3, kB4}));
    // The name exists as a built-in but not in the user's file, so nothing is deleted and the
    // result is false rather than an error.
    EXPECT_EQ(delete_tessel_eq_preset(dir_, kB2).value(), false);
    EXPECT_FALSE(fs::exists(tessel_eq_presets_path(dir_))) << "nothing to delete writes nothing";

    ASSERT_TRUE(save_tessel_eq_preset(dir_, preset("Mine", 3)));
    ASSERT_TRUE(save_tessel_eq_preset(dir_, preset(kB2, -4)));
    // The replaced built-in leaves its second place and shows up last, since it was saved after
    // "Mine".
    EXPECT_EQ(names(list_tessel_eq_presets(dir_)), (std::vector<std::string>{kB1, kB3, kB4, "Mine", kB2}));
    EXPECT_EQ(find_tessel_eq_preset(dir_, kB2).value().data.bands[0].gain_db, -4.0f);

    ASSERT_TRUE(save_tessel_eq_preset(dir_, preset("Mine", 5)));
    const auto user = load_tessel_eq_presets(dir_);
    ASSERT_EQ(names(user), (std::vector<std::string>{"Mine", kB2}));
    EXPECT_EQ(user[0].data.bands[0].gain_db, 5.0f) << "same name: new data, same place";

    // With the replacement gone, the built-in is back in second place.
    EXPECT_EQ(delete_tessel_eq_preset(dir_, kB2).value(), true);
    EXPECT_EQ(names(list_tessel_eq_presets(dir_)), (std::vector<std::string>{kB1, kB2, kB3, kB4, "Mine"}));
}

// Saving never creates two equal names, so the file is written by hand to get them.
TEST_F(TesselEqFilesTest, HandEditedDuplicatesAreFoundFirstReplacedFirstAndDeletedTogether) {
    write("tessel_eq_presets.json",
          R"([{"name":"A","data":{"bands":[]}},{"name":"A","data":{"bands":[],"output_gain_db":2}},)"
          R"({"name":"B","data":{"bands":[]}}])");
    // The first "A" has no output gain and reads as 0, which sets it apart from the second with 2.
    EXPECT_EQ(find_tessel_eq_preset(dir_, "A").value().data.output_gain_db, 0.0f);
    ASSERT_TRUE(save_tessel_eq_preset(dir_, preset("A", 1)));
    auto user = load_tessel_eq_presets(dir_);
    ASSERT_EQ(user.size(), 3u);
    // Only the first "A" took the new data with its one band; the second still has its gain of 2.
    EXPECT_EQ(user[0].data.bands.size(), 1u);
    EXPECT_EQ(user[1].data.output_gain_db, 2.0f);
    EXPECT_EQ(delete_tessel_eq_preset(dir_, "A").value(), true);
    EXPECT_EQ(names(load_tessel_eq_presets(dir_)), (std::vector<std::string>{"B"}));
}

TEST_F(TesselEqFilesTest, AnUnreadablePresetsFileIsSetAsideNotOverwritten) {
    // The first entry is fine, but the band in the second lacks four required members, which makes
    // the whole list unreadable.
    const std::string broken = R"([{"name":"Kept","data":{"bands":[]}},{"name":"Bad","data":{"bands":[{"freq":1}]}}])";
    write("tessel_eq_presets.json", broken);
    // Listing still works with an unreadable file and shows the built-ins alone.
    EXPECT_EQ(names(list_tessel_eq_presets(dir_)), (std::vector<std::string>{kB1, kB2, kB3, kB4}));
    ASSERT_TRUE(save_tessel_eq_preset(dir_, preset("New", 1)));
    EXPECT_EQ(read("tessel_eq_presets.json.unreadable"), broken);
    // "Kept" is not carried over, although its entry was well formed; it survives only in the file
    // set aside.
    EXPECT_EQ(names(load_tessel_eq_presets(dir_)), (std::vector<std::string>{"New"}));

    // A second broken file must get a name of its own, or it would replace the first one set
    // aside.
    write("tessel_eq_presets.json", "[");
    ASSERT_TRUE(save_tessel_eq_preset(dir_, preset("Newer", 1)));
    EXPECT_EQ(read("tessel_eq_presets.json.unreadable"), broken) << "an earlier file set aside stays";
    EXPECT_EQ(read("tessel_eq_presets.json.unreadable-2"), "[");
}

TEST_F(TesselEqFilesTest, StateFileReadsWhatItMayAndRefusesTheRestWhole) {
    struct Case {
        const char* text;
        bool readable;
    };
    // The readable cases show that an unknown key such as "bypass" is skipped and that missing
    // gains are filled in. The others fail for an unknown type, a repeated key, no bands, a band
    // without "enabled", and text that is not JSON.
    const Case cases[] = {
        {R"({"bands":[{"freq":80,"gain_db":-3,"q":0.71,"filter_type":"lowshelf","enabled":true}]})", true},
        {R"({"bands":[],"bypass":true,"output_gain_db":3})", true},
        {R"({"bands":[{"freq":80,"gain_db":-3,"q":0.71,"filter_type":"notch","enabled":true}]})", false},
        {R"({"bands":[],"bands":[]})", false},
        {R"({"output_gain_db":3})", false},
        {R"({"bands":[{"freq":80,"gain_db":-3,"q":0.71,"filter_type":"peak"}]})", false},
        {"not json", false},
    };
    for (const auto& c : cases) {
        write("tessel_eq_state.json", c.text);
        EXPECT_EQ(load_tessel_eq_state(dir_).has_value(), c.readable) << c.text;
    }
    write("tessel_eq_state.json", R"({"bands":[]})");
    const auto defaults = load_tessel_eq_state(dir_).value();
    EXPECT_EQ(defaults.output_gain_db, 0.0f);
    EXPECT_FALSE(defaults.auto_gain);
}

// Compares the exact text, so key order, indentation and number format are all fixed by this test.
// 0.71f must appear as 0.71, not with the digits of its double value.
TEST_F(TesselEqFilesTest, StateIsWrittenPrettyWithFloatsInTheirShortestForm) {
    PresetData data{.bands = {{80, -3, 0.71f, FilterType::lowshelf, true}}, .output_gain_db = 0, .auto_gain = true};
    ASSERT_TRUE(save_tessel_eq_state(dir_, data));
    const std::string text = read("tessel_eq_state.json");
    EXPECT_EQ(text,
              "{\n  \"bands\": [\n    {\n      \"freq\": 80.0,\n      \"gain_db\": -3.0,\n      \"q\": 0.71,\n"
              "      \"filter_type\": \"lowshelf\",\n      \"enabled\": true\n    }\n  ],\n"
              "  \"output_gain_db\": 0.0,\n  \"auto_gain\": true\n}");
    EXPECT_FALSE(vantor::testing::holds_temporary_file(dir_));
    // The short form still has to read back to the very same floats.
    EXPECT_EQ(load_tessel_eq_state(dir_).value(), data);
}

// Each save reads the list, adds to it and writes it back, so two saves that overlapped could lose
// an entry. The prefixes keep the names apart, which makes 2 × 40 = 80 presets the only right
// count.
TEST_F(TesselEqFilesTest, SavesFromTwoThreadsAtOnceLoseNoPreset) {
    auto save_many = [this](const char* prefix) {
        for (int i = 0; i < 40; ++i) ASSERT_TRUE(save_tessel_eq_preset(dir_, preset(prefix + std::to_string(i), 1)));
    };
    std::thread first(save_many, "a"), second(save_many, "b");
    first.join();
    second.join();
    EXPECT_EQ(load_tessel_eq_presets(dir_).size(), 80u) << "each read, change and write runs alone";
}
