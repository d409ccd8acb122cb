// Plug-ins of our own that throw when the rate changes, and one that ended the last run, taken
// through the real core: the audio state answers whatever a plug-in throws, a device's rate is
// held to the bounds a user's is, and a saved chain does not bring back the plug-in that ended
// the program.

#include <gtest/gtest.h>

#include <fstream>

#include "audio_fixtures.hpp"
#include "running_core.hpp"
#include "vantor/app/data_folder.hpp"
#include "vantor/audio-device/simulated.hpp"
#include "vantor/vst3-host/add_policy.hpp"

namespace vantor {
namespace {

const std::filesystem::path kFixtures = VANTOR_FIXTURES;

class PluginFailure : public ::testing::Test {
protected:
    void SetUp() override {
        devices_ = &audio_device::use_simulated_devices();
        ASSERT_TRUE(devices_->set_devices(audio_device::default_simulated_devices()));
    }

    /// Every device at `rate` by default.
    void devices_at(std::uint32_t rate) {
        auto devices = audio_device::default_simulated_devices();
        for (auto& device : devices) device.rate = rate;
        ASSERT_TRUE(devices_->set_devices(devices));
    }

    /// The controls the singer reaches for, each answered and none refused.
    static void controls_answer(testing::RunningCore& core) {
        for (auto [name, args] : {std::pair{"get_rehearsal_mode", "{}"},
                                  {"set_channel_mute", R"({"channel":"vocal","muted":true})"},
                                  {"stop_audio", "{}"},
                                  {"start_audio", R"({"config":{"sample_rate":48000}})"}}) {
            EXPECT_TRUE(core.call(name, args).starts_with("ok ")) << name << ": " << core.call(name, args);
        }
    }

    static std::string slots(testing::RunningCore& core) { return core.call("get_effect_chain_info"); }

    /// Leaves the fault record that a run which died inside `fixture` would have; the plug-in's path.
    std::string ended_last_run(std::string_view fixture) {
        ::setenv("XDG_DATA_HOME", (folder_ / "share").c_str(), 1);
        record_ = app::app_data_dir() / "plugin_fault.txt";
        std::filesystem::create_directories(record_.parent_path());
        const auto plugin = (kFixtures / fixture).string();
        std::ofstream(record_) << plugin;
        return plugin;
    }

    testing::TempDir folder_;
    std::filesystem::path record_;
    audio_device::SimulatedDevices* devices_ = nullptr;
};

TEST_F(PluginFailure, APluginThatThrowsAtANewRateIsBypassedAndTheAudioStateAnswers) {
    testing::RunningCore core(folder_ / "share", folder_ / "key");
    const auto plugin = (kFixtures / "rate_throw.so").string();
    ASSERT_TRUE(core.call("add_vst3_plugin", R"({"path":")" + plugin + R"("})").starts_with("ok "));
    devices_at(96000);
    std::string started = core.call("start_audio", R"({"config":{"sample_rate":96000}})");
    EXPECT_TRUE(started.starts_with("ok ")) << started;
    EXPECT_NE(started.find("96000"), std::string::npos) << started;
    std::string info = slots(core);
    EXPECT_NE(info.find(R"("bypassed":true)"), std::string::npos) << "kept in the list, out of the sound: " << info;
    controls_answer(core);
}

TEST_F(PluginFailure, ADeviceThatReportsARateOutOfBoundsIsNotRunAtIt) {
    testing::RunningCore core(folder_ / "share", folder_ / "key");
    devices_at(4294967295u);
    std::string started = core.call("start_audio", R"({"config":{"sample_rate":48000}})");
    EXPECT_TRUE(started.starts_with("ok ")) << started;
    EXPECT_NE(started.find("48000Hz"), std::string::npos) << "the rate asked for, not the device's: " << started;
    std::string reverb = core.call("velour_verb_add_to_send");
    EXPECT_TRUE(reverb.starts_with("ok ")) << reverb;
    controls_answer(core);
}

TEST_F(PluginFailure, ThePluginTheProgramEndedInsideIsNotRestoredUnasked) {
    const auto plugin = ended_last_run("good.so");
    testing::RunningCore core(folder_ / "share", folder_ / "key");

    for (std::string_view add : {"add_vst3_plugin", "add_send_plugin", "add_send2_plugin"}) {
        EXPECT_EQ(core.call(add, R"({"path":")" + plugin + R"(","fromRestore":true})"),
                  "err " + std::string(vst3_host::kEndedLastRun));
    }
    EXPECT_TRUE(std::filesystem::exists(record_)) << "kept for the next start";
    // The user's own add loads it and forgives it.
    EXPECT_TRUE(core.call("add_vst3_plugin", R"({"path":")" + plugin + R"("})").starts_with("ok "));
    EXPECT_FALSE(std::filesystem::exists(record_));
    EXPECT_TRUE(core.call("add_send_plugin", R"({"path":")" + plugin + R"(","fromRestore":true})").starts_with("ok "));
}

/// The refused plug-in keeps its place in each chain, bypassed and not loaded, so that the chain
/// shows it and is saved with it; the singer may remove it, or add it again into that place.
TEST_F(PluginFailure, APluginNotRestoredKeepsItsPlaceUntilTheSingerRemovesItOrAddsItAgain) {
    const auto plugin = ended_last_run("good.so");
    testing::RunningCore core(folder_ / "share", folder_ / "key");
    const std::string restore = R"({"path":")" + plugin + R"(","fromRestore":true})";

    ASSERT_TRUE(core.call("add_vst3_plugin", restore).starts_with("err "));
    ASSERT_TRUE(core.call("vcomp_add_to_chain").starts_with("ok "));
    ASSERT_TRUE(core.call("add_send_plugin", restore).starts_with("err "));
    const std::string held = R"({"index":0,"format":"VST3","name":"good","bypassed":true,"has_editor":false,)"
                             R"("is_vcomp":false,"is_tessel_eq":false,"is_quince_gate":false,"is_pitch_tune":false,)"
                             R"("is_enhancer":false,"path":")" +
                             plugin + R"(","held":true})";
    EXPECT_TRUE(slots(core).starts_with("ok [" + held + ",")) << slots(core);
    EXPECT_EQ(core.call("get_send_chain_info"), "ok [" + held + "]");
    const std::string refused = "err good は読み込まれていないため、オンにできません。もう一度追加すると読み込みます。";
    EXPECT_EQ(core.call("set_plugin_bypass", R"({"index":0,"bypass":false})"), refused);
    EXPECT_EQ(core.call("set_send_plugin_bypass", R"({"index":0,"bypass":false})"), refused);
    EXPECT_EQ(core.call("remove_send_plugin", R"({"index":0})"), "ok null");
    EXPECT_EQ(core.call("get_send_chain_info"), "ok []");

    // Added again, it loads into its own place, ahead of the effect restored after it.
    EXPECT_EQ(core.call("add_vst3_plugin", R"({"path":")" + plugin + R"("})"), "ok 0");
    const std::string info = slots(core);
    EXPECT_EQ(info.find(R"("held")"), std::string::npos) << info;
    EXPECT_NE(info.find(R"("index":0,"format":"VST3","name":"Fixture Effect","bypassed":false)"), std::string::npos)
        << info;
    EXPECT_NE(info.find(R"("index":1,"format":"Built-in","name":"VComp")"), std::string::npos) << info;
}

}  // namespace
}  // namespace vantor
