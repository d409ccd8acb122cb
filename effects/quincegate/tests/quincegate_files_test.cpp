/*
 * Checks how the gate's state and presets survive the trip through JSON files, and what a loaded
 * state does to a live QuinceGateShared. Each test works in a temporary folder: it writes raw text
 * or calls a save function, then loads and compares. Loading itself applies no limits; those take
 * effect in apply_preset_data.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "vantor/base/files.hpp"
#include "vantor/effects/testing/temp_folder.hpp"
#include "vantor/quincegate/quincegate_files.hpp"

namespace fs = std::filesystem;
using namespace vantor;
using namespace vantor::quincegate;

namespace {

class QuinceGateFilesTest : public ::testing::Test {
protected:
    void write(std::string_view file, std::string_view text) { folder_.write(file, text); }

    effects::testing::TempFolder folder_{"gate"};
    // Refers into folder_, so it must be declared after it: members are initialised in order of
    // declaration.
    const fs::path& dir_ = folder_.path();
};

// Readable, yet off in several ways: the threshold and attack lie outside their ranges, "Adaptive"
// has a capital, "extra" is an unknown member, and there is no profile.
constexpr const char* kState =
    R"({"master_threshold_db":30,"reduction_db":18,"attack_ms":0.1,"release_ms":80,"sensitivity":50,)"
    R"("noise_mode":"Adaptive","optimize_mode":"Music","extra":1})";

}  // namespace

TEST_F(QuinceGateFilesTest, StateAppliesWithinLimitsAndKeepsTheProfileUnlessSixteenAreGiven) {
    write("quincegate_state.json", kState);
    const auto data = load_quincegate_state(dir_);
    ASSERT_TRUE(data.has_value());
    QuinceGateShared gate;
    // Marks the record with a level and a flag that differ from a fresh one, so that keeping them
    // can be told from resetting them.
    gate.profile_db[2].store(-50);
    gate.has_profile.store(true);
    gate.apply_preset_data(*data);
    // The file's 30 comes down to the upper limit of 20, and the attack of 0.1 goes up to 0.5.
    EXPECT_EQ(gate.master_threshold_db.load(), 20.0f);
    EXPECT_EQ(gate.attack_ms.load(), 0.5f);
    EXPECT_EQ(gate.noise_mode.load(), 0u) << "\"Adaptive\" is not \"adaptive\": manual";
    EXPECT_EQ(gate.optimize_mode.load(), 0u);
    EXPECT_EQ(gate.profile_db[2].load(), -50.0f);
    EXPECT_TRUE(gate.has_profile.load());

    auto full = gate.to_preset_data();
    // Now the count equals the number of bands, so the levels are taken and the false flag with
    // them.
    full.profile_db.assign(16, -70.0f);
    full.has_profile = false;
    gate.apply_preset_data(full);
    EXPECT_EQ(gate.profile_db[2].load(), -70.0f);
    EXPECT_FALSE(gate.has_profile.load());
}

TEST_F(QuinceGateFilesTest, AStateMissingARequiredMemberOrRepeatingOneIsUnreadable) {
    // Lacks optimize_mode; the unknown member of kState is tolerated, a missing one is not.
    write("quincegate_state.json", R"({"master_threshold_db":0,"reduction_db":18,"attack_ms":5,"release_ms":80,)"
                                   R"("sensitivity":50,"noise_mode":"adaptive"})");
    EXPECT_FALSE(load_quincegate_state(dir_).has_value());
    write("quincegate_state.json", R"({"master_threshold_db":0,"master_threshold_db":1})");
    EXPECT_FALSE(load_quincegate_state(dir_).has_value());
    EXPECT_FALSE(load_quincegate_state(dir_ / "absent").has_value());
}

TEST_F(QuinceGateFilesTest, TheWrittenStateReadsBackAndUsesPointZeroForWholeNumbers) {
    QuinceGateShared gate;
    const auto data = gate.to_preset_data();
    ASSERT_TRUE(save_quincegate_state(dir_, data));
    const std::string text = files::read(quincegate_state_path(dir_)).value();
    EXPECT_NE(text.find("\"reduction_db\": 18.0,"), std::string::npos);
    // A profile level stands on its own line, indented by four spaces; the comma shows that
    // another follows.
    EXPECT_NE(text.find("    -100.0,\n"), std::string::npos);
    EXPECT_NE(text.back(), '\n');
    EXPECT_EQ(load_quincegate_state(dir_).value(), data);
}

TEST_F(QuinceGateFilesTest, PresetsKeepTheirPlaceAndAnUnreadableFileIsSetAside) {
    EXPECT_TRUE(load_quincegate_presets(dir_).empty());
    // Deleting from a missing file succeeds with false, and must not create the file as a side
    // effect.
    EXPECT_EQ(delete_quincegate_preset(dir_, "Vocal").value(), false);
    EXPECT_FALSE(fs::exists(quincegate_presets_path(dir_)));

    ASSERT_TRUE(save_quincegate_preset(dir_, {"Vocal", {}}));
    // Names differ by case, so this is a second preset. The third save matches the first exactly
    // and replaces its data in place: still two entries, "Vocal" first, now with 30 dB.
    ASSERT_TRUE(save_quincegate_preset(dir_, {"vocal", {}}));
    PresetData deeper;
    deeper.reduction_db = 30;
    ASSERT_TRUE(save_quincegate_preset(dir_, {"Vocal", deeper}));
    auto presets = load_quincegate_presets(dir_);
    ASSERT_EQ(presets.size(), 2u);
    EXPECT_EQ(presets[0].name, "Vocal");
    EXPECT_EQ(presets[0].data.reduction_db, 30.0f);
    EXPECT_EQ(find_quincegate_preset(dir_, "vocal").value().data.reduction_db, 18.0f);

    // The first entry is sound but the second has no data. One bad entry makes the whole file
    // unreadable, so "Kept" is not listed either.
    const std::string broken = R"([{"name":"Kept","data":)" + std::string(kState) + R"(},{"name":"Bad"}])";
    write("quincegate_presets.json", broken);
    EXPECT_TRUE(load_quincegate_presets(dir_).empty());
    ASSERT_TRUE(save_quincegate_preset(dir_, {"New", {}}));
    // The save moved the old text aside unchanged and began a new file, which holds "New" alone.
    EXPECT_EQ(files::read(dir_ / "quincegate_presets.json.unreadable").value(), broken);
    ASSERT_EQ(load_quincegate_presets(dir_).size(), 1u);
}
