/*
 * Pins down the exact JSON text that effect chain slots and scanned plugins are turned into. The
 * comparison is made on written text, so the order of the fields counts as much as their values.
 */
#include "commands/plugin_records.hpp"

#include <gtest/gtest.h>

using vantor::vst3_host::ChainSlotInfo;
namespace records = vantor::commands::records;

// The `is_` flags follow the path, not the name. VelourVerb has no flag of its own, so all of its
// flags are false and its path alone identifies it.
TEST(SlotDescriptionTest, TheKindComesFromThePathAndAPathlessSlotHasNone) {
    // The values after the path are bypassed, has_editor and held. A slot without a path has the
    // key left out, not null, and `held` is written just for the last slot, where it is true.
    const std::vector<ChainSlotInfo> infos{
        {"Tessel EQ", "Built-in", "builtin:tessel_eq", true, false},
        {"VelourVerb", "Built-in", "builtin:velour_verb", false, false},
        {"Loud", "VST3", std::nullopt, false, true},
        {"Verb", "VST3", "/p/Verb.vst3", true, false, true},
    };
    EXPECT_EQ(vantor::json::write(records::chain_slots(infos)),
              R"([{"index":0,"format":"Built-in","name":"Tessel EQ","bypassed":true,"has_editor":false,)"
              R"("is_vcomp":false,"is_tessel_eq":true,"is_quince_gate":false,"is_pitch_tune":false,)"
              R"("is_enhancer":false,"path":"builtin:tessel_eq"},)"
              R"({"index":1,"format":"Built-in","name":"VelourVerb","bypassed":false,"has_editor":false,)"
              R"("is_vcomp":false,"is_tessel_eq":false,"is_quince_gate":false,"is_pitch_tune":false,)"
              R"("is_enhancer":false,"path":"builtin:velour_verb"},)"
              R"({"index":2,"format":"VST3","name":"Loud","bypassed":false,"has_editor":true,)"
              R"("is_vcomp":false,"is_tessel_eq":false,"is_quince_gate":false,"is_pitch_tune":false,)"
              R"("is_enhancer":false},)"
              R"({"index":3,"format":"VST3","name":"Verb","bypassed":true,"has_editor":false,)"
              R"("is_vcomp":false,"is_tessel_eq":false,"is_quince_gate":false,"is_pitch_tune":false,)"
              R"("is_enhancer":false,"path":"/p/Verb.vst3","held":true}])");
}

// Empty texts are written as "", in contrast to a slot's missing path, and the format appears by
// its name.
TEST(PluginRecordsTest, APluginsFieldsInOrderAndItsFormatByName) {
    const std::vector<vantor::vst3_host::VstPluginInfo> plugins{
        {"Verb", "/usr/lib/vst3/Verb.vst3", "Maker", "Fx", "Reverb", vantor::vst3_host::PluginFormat::Vst3, true},
        {"Old", "/usr/lib/vst/old.so", "", "", "", vantor::vst3_host::PluginFormat::Vst2, false},
    };
    EXPECT_EQ(vantor::json::write(records::plugins(plugins)),
              R"([{"name":"Verb","path":"/usr/lib/vst3/Verb.vst3","vendor":"Maker","category":"Fx",)"
              R"("sub_categories":"Reverb","format":"Vst3","has_dll":true},)"
              R"({"name":"Old","path":"/usr/lib/vst/old.so","vendor":"","category":"","sub_categories":"",)"
              R"("format":"Vst2","has_dll":false}])");
}
