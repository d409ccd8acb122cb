/*
 * Checks the JSON written for a list of slots as exact text, so key order and spacing count as
 * well as values. The three slots cover a path with its own flag, a path without one, and no path.
 */
#include "vantor/vst3-host/slot_description.hpp"

#include <gtest/gtest.h>

using namespace vantor::vst3_host;

TEST(SlotDescriptionTest, TheKindComesFromThePathAndAPathlessSlotHasNone) {
    // The last two values are the bypass and editor flags. VelourVerb has a built-in path but
    // matches none of the is_ flags, so all stay false. For Loud, the nullopt path leaves the
    // "path" key out rather than writing null.
    const std::vector<ChainSlotInfo> infos{
        {"Tessel EQ", "Built-in", "builtin:tessel_eq", true, false},
        {"VelourVerb", "Built-in", "builtin:velour_verb", false, false},
        {"Loud", "VST3", std::nullopt, false, true},
    };
    EXPECT_EQ(vantor::json::write(describe_slots(infos)),
              R"([{"index":0,"format":"Built-in","name":"Tessel EQ","bypassed":true,"has_editor":false,)"
              R"("is_vcomp":false,"is_tessel_eq":true,"is_quince_gate":false,"is_pitch_tune":false,)"
              R"("is_enhancer":false,"path":"builtin:tessel_eq"},)"
              R"({"index":1,"format":"Built-in","name":"VelourVerb","bypassed":false,"has_editor":false,)"
              R"("is_vcomp":false,"is_tessel_eq":false,"is_quince_gate":false,"is_pitch_tune":false,)"
              R"("is_enhancer":false,"path":"builtin:velour_verb"},)"
              R"({"index":2,"format":"VST3","name":"Loud","bypassed":false,"has_editor":true,)"
              R"("is_vcomp":false,"is_tessel_eq":false,"is_quince_gate":false,"is_pitch_tune":false,)"
              R"("is_enhancer":false}])");
}
