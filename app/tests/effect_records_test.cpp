// The effects' state records as their commands answer them.

#include <gtest/gtest.h>

#include "commands/effect_records.hpp"
#include "vantor/quincegate/quincegate_shared.hpp"

using namespace vantor;
using namespace vantor::quincegate;

// Turns a snapshot into JSON directly, with no command or chain involved. The start and the end
// are compared as text, which also fixes the key order.
TEST(QuinceGateStateTest, TheStateReplyCarriesModesAsTextsAndSixteenValuesPerList) {
    QuinceGateShared gate;
    // The setters take flags but the reply carries words: false here gives "manual", and true
    // below gives "music".
    gate.set_noise_mode(false);
    gate.set_optimize_mode(true);
    const std::string text = json::write(commands::records::effect_state(gate.snapshot()));
    EXPECT_TRUE(
        text.starts_with(R"({"bypass":false,"master_threshold_db":0.0,"reduction_db":18.0,"attack_ms":5.0,)"
                         R"("release_ms":80.0,"sensitivity":50.0,"noise_mode":"manual","optimize_mode":"music",)"
                         R"("learn_active":false,"learn_progress":0.0,"has_profile":false,"band_centers":[117.625,)"))
        << text;
    EXPECT_TRUE(text.ends_with(R"(,"input_peak":0.0,"output_peak":0.0,"avg_gr_db":0.0})")) << text;
    const auto parsed = json::parse(text).value();
    for (const char* list : {"band_centers", "profile_db", "live_noise_db", "band_gr_db"}) {
        // Asserted first because the next line dereferences the pointer. The lists have sixteen
        // values even though this gate has no profile.
        ASSERT_NE(parsed.find(list), nullptr) << list;
        EXPECT_EQ(parsed.find(list)->as_array().size(), 16u) << list;
    }
}
