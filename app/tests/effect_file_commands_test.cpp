// The equaliser's and the gate's state and preset files through their commands, in a temporary
// data folder.

#include <cmath>
#include <vector>

#include "dispatcher_fixture.hpp"
#include "temporary_home.hpp"

namespace vantor::app {
namespace {

class EffectFileCommands : public testing::TemporaryHome {
protected:
    /// Runs one second and a half of low noise through the insert chain, as the audio thread would.
    void play_noise() {
        (void)core.states.audio().with([](AppAudioState& p) {
            return p.insert_chain()->with([](vst3_host::EffectChain& chain) {
                // The gate can learn only from blocks that reach it, so the chain is switched on
                // whatever its setting was.
                chain.set_bypass(false);
                // 512 interleaved samples are 256 stereo frames; 300 blocks make 76800 frames, or
                // 1.6 s at 48 kHz.
                std::vector<float> block(512);
                // A fixed seed gives the same noise on every run.
                std::uint32_t seed = 1;
                for (int i = 0; i < 300; ++i) {
                    for (float& x : block) {
                        // Relies on unsigned arithmetic wrapping at 32 bits.
                        seed = seed * 1664525u + 1013904223u;
                        // The upper 24 bits divided by 2^24 lie in [0, 1), so the samples stay
                        // between -0.005 and 0.005.
                        x = 0.01f * (static_cast<float>(seed >> 8) / 16777216.0f - 0.5f);
                    }
                    chain.process({block.data(), block.size() / 2});
                }
            });
        });
    }

    testing::DispatcherFixture core{commands::all_handlers()};
};

TEST_F(EffectFileCommands, TheEqualiserComesBackAsSavedAndALoadAnswersWhatItHolds) {
    // Saving needs the equaliser in the chain, and its absence is an error here, not a null
    // answer.
    ASSERT_EQ(core.call("tessel_eq_save_state"), "err Tessel EQ not in chain");
    ASSERT_EQ(core.call("tessel_eq_add_to_chain"), "ok null");
    // The gain of 40 is held at 18, and the filter type given as "highPass" is reported as
    // "highpass".
    EXPECT_EQ(core.call("tessel_eq_set_band", R"({"bandIndex":2,"gainDb":40,"filterType":"highPass"})"), "ok null");
    EXPECT_EQ(core.call("tessel_eq_set_band", R"({"bandIndex":9,"gainDb":3})"), "ok null");
    // Has to come before the removal: the equaliser added again below is expected to hold these
    // settings.
    EXPECT_EQ(core.call("tessel_eq_save_state"), "ok null");
    EXPECT_EQ(core.call("tessel_eq_remove_from_chain"), "ok null");
    ASSERT_EQ(core.call("tessel_eq_add_to_chain"), "ok null");
    const std::string restored = core.call("tessel_eq_get_state");
    EXPECT_NE(restored.find(R"({"freq":1000.0,"gain_db":18.0,"q":1.0,"filter_type":"highpass","enabled":true})"),
              std::string::npos)
        << restored;

    // Written by hand so that the preset can hold values beyond the equaliser's limits.
    write(data() / "tessel_eq_presets.json",
          R"([{"name":"Loud","data":{"bands":[{"freq":5,"gain_db":90,"q":1,"filter_type":"peak","enabled":true}],)"
          R"("output_gain_db":30,"auto_gain":false}}])");
    const std::string loaded = core.call("tessel_eq_load_preset", R"({"name":"Loud"})");
    // The reply is the preset as its file holds it; the equaliser itself keeps to its limits.
    EXPECT_EQ(loaded.rfind(R"(ok {"bands":[{"freq":5.0,"gain_db":90.0,)", 0), 0u) << loaded;
    EXPECT_NE(loaded.find(R"("output_gain_db":30.0)"), std::string::npos) << loaded;
    // What was applied differs from what the load answered: 5 Hz became 20, a gain of 90 became 18
    // and the output gain of 30 became 12.
    const std::string applied = core.call("tessel_eq_get_state");
    EXPECT_NE(applied.find(R"({"freq":20.0,"gain_db":18.0,)"), std::string::npos) << applied;
    EXPECT_NE(applied.find(R"("output_gain_db":12.0)"), std::string::npos) << applied;
    EXPECT_EQ(core.call("tessel_eq_load_preset", R"({"name":"None"})"), "err Preset 'None' not found");
    // U+3000 is the ideographic space, so a name made only of blanks counts as empty even when
    // they are not ASCII.
    EXPECT_EQ(core.call("tessel_eq_save_preset", R"({"name":"\u3000 "})"), "err Preset name cannot be empty");
}

TEST_F(EffectFileCommands, AGateLoadAnswersThePresetAsItsFileHoldsIt) {
    write(
        data() / "quincegate_presets.json",
        R"([{"name":"Deep","data":{"master_threshold_db":-40,"reduction_db":90,"attack_ms":5,"release_ms":100,)"
        R"("sensitivity":0.5,"noise_mode":"manual","optimize_mode":"dialogue","profile_db":[],"has_profile":false}}])");
    // First without a gate, then with one: the answer comes from the file both times. The order
    // matters, as the second pass leaves in the chain the gate that is read after the loop.
    for (bool present : {false, true}) {
        if (present) {
            ASSERT_EQ(core.call("quince_gate_add_to_chain"), "ok null");
        }
        const std::string loaded = core.call("quince_gate_load_preset", R"({"name":"Deep"})");
        EXPECT_NE(loaded.find(R"("reduction_db":90.0)"), std::string::npos) << present << " " << loaded;
    }
    const std::string applied = core.call("quince_gate_get_state");
    // The gate itself limits the preset's 90 dB to 60.
    EXPECT_NE(applied.find(R"("reduction_db":60.0)"), std::string::npos) << applied;
}

TEST_F(EffectFileCommands, ASaveSetsAnUnreadablePresetFileAsideInsteadOfLosingIt) {
    // Cut off inside the second entry. The first is complete, yet the listing below is empty, so
    // one break makes the whole file unreadable.
    const std::string broken = R"([{"name":"Kept","data":{"bands":[]}}, {"name":)";
    write(data() / "quincegate_presets.json", broken);
    ASSERT_EQ(core.call("quince_gate_add_to_chain"), "ok null");
    EXPECT_EQ(core.call("quince_gate_list_presets"), "ok []");
    EXPECT_EQ(core.call("quince_gate_save_preset", R"({"name":"Room"})"), "ok null");
    // The old content must survive byte for byte under the new name, while the preset file starts
    // over with "Room" alone.
    EXPECT_EQ(read(data() / "quincegate_presets.json.unreadable"), broken);
    const std::string listed = core.call("quince_gate_list_presets");
    EXPECT_EQ(listed.rfind(R"(ok [{"name":"Room","data":{)", 0), 0u) << listed;
    // The answer tells whether there was a preset to delete, so repeating the call gives false.
    EXPECT_EQ(core.call("quince_gate_delete_preset", R"({"name":"Room"})"), "ok true");
    EXPECT_EQ(core.call("quince_gate_delete_preset", R"({"name":"Room"})"), "ok false");
}

TEST_F(EffectFileCommands, ALearnedGateProfileIsSavedWhenAStateReadSeesTheLearnEnd) {
    ASSERT_EQ(core.call("quince_gate_add_to_chain"), "ok null");
    ASSERT_EQ(core.call("quince_gate_set_params", R"({"noiseMode":"manual","reductionDb":90})"), "ok null");
    // Learning must be running before the noise is played, since the profile is taken from that
    // sound.
    ASSERT_EQ(core.call("quince_gate_start_learn"), "ok null");
    play_noise();
    // This read does more than report: it notices that learning has ended and writes the state
    // file, so it must come before the file is opened below.
    const std::string state = core.call("quince_gate_get_state");
    ASSERT_NE(state.find(R"("learn_active":false,"learn_progress")"), std::string::npos) << state;
    ASSERT_NE(state.find(R"("has_profile":true)"), std::string::npos) << state;
    const std::string saved = read(data() / "quincegate_state.json");
    // The file puts a space after the colon and writes 60 without a decimal, unlike the command
    // replies, so the searched texts differ.
    EXPECT_NE(saved.find(R"("has_profile": true)"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"("reduction_db": 60)"), std::string::npos) << saved;

    EXPECT_EQ(core.call("quince_gate_remove_from_chain"), "ok null");
    ASSERT_EQ(core.call("quince_gate_add_to_chain"), "ok null");
    // The gate added anew has learned nothing itself, so its profile can only come from the saved
    // state.
    EXPECT_NE(core.call("quince_gate_get_state").find(R"("has_profile":true)"), std::string::npos);
}

}  // namespace
}  // namespace vantor::app
