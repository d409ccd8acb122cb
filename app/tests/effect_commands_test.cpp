// The built-in effects' commands through the dispatcher: the shared shape once on the
// compressor, then what each effect adds (the reverb's send, the equaliser's and the gate's files).

#include <stdexcept>

#include "dispatcher_fixture.hpp"
#include "temporary_home.hpp"

namespace vantor::app {
namespace {

// Uses the real handlers, so the tests see the effects' actual state in the chains. The helpers
// reach the audio state directly, for changes that must not go through an effect's own commands.
class EffectCommands : public testing::TemporaryHome {
protected:
    /// Runs `fn` on the insert chain, as the generic slot commands do.
    template <class Fn>
    void on_insert_chain(Fn&& fn) {
        (void)core.states.audio().with([&](AppAudioState& p) { return p.insert_chain()->with(fn); });
    }
    // Call this after the effects are in place, since changes to the chain are refused from then
    // on.
    void poison_audio_state() { core.states.audio().poison(); }

    testing::DispatcherFixture core{commands::all_handlers()};
};

// Compared as a whole, key order included. The meters are zero because no sound has passed through
// the effect.
constexpr std::string_view kVCompDefaults =
    R"(ok {"threshold_db":-20.0,"ratio":4.0,"attack_ms":5.0,"release_ms":100.0,"output_gain_db":0.0,)"
    R"("bypass":false,"release_manual":false,"char_punchy":false,"char_warm":false,"input_peak":0.0,)"
    R"("gr_db":0.0,"output_peak":0.0,"limiter_active":false})";

TEST_F(EffectCommands, AnEffectIsAddedSetAndRemovedWithItsDefaultsBack) {
    // With no compressor in the chain, setting, reading and removing all answer null rather than
    // an error.
    EXPECT_EQ(core.call("vcomp_set_params", R"({"ratio":8})"), "ok null");
    EXPECT_EQ(core.call("vcomp_get_state"), "ok null");
    EXPECT_EQ(core.call("vcomp_remove_from_chain"), "ok null");

    EXPECT_EQ(core.call("vcomp_add_to_chain"), "ok null");
    EXPECT_EQ(core.call("vcomp_in_chain"), "ok true");
    // Values outside the range are clamped, not refused: -80 becomes -60, a ratio of 0.5 becomes 1
    // and an output gain of -3 becomes 0.
    EXPECT_EQ(core.call("vcomp_set_params", R"({"thresholdDb":-80,"ratio":0.5,"outputGainDb":-3,"charWarm":true})"),
              "ok null");
    const std::string clamped = core.call("vcomp_get_state");
    EXPECT_NE(clamped.find(R"("threshold_db":-60.0,"ratio":1.0,)"), std::string::npos) << clamped;
    EXPECT_NE(clamped.find(R"("output_gain_db":0.0,)"), std::string::npos) << clamped;
    EXPECT_NE(clamped.find(R"("char_warm":true)"), std::string::npos) << clamped;

    // A search that may match only at position 0 is a prefix test. The valid threshold of -10 must
    // not be applied when the ratio beside it is refused; the comparison with `clamped` below
    // proves that, and also that the refused second add changed nothing.
    EXPECT_EQ(core.call("vcomp_set_params", R"({"thresholdDb":-10,"ratio":"4"})").rfind("err invalid args `ratio`", 0),
              0u);
    EXPECT_EQ(core.call("vcomp_add_to_chain"), "err VComp is already in the chain");
    EXPECT_EQ(core.call("vcomp_get_state"), clamped);

    EXPECT_EQ(core.call("vcomp_remove_from_chain"), "ok null");
    EXPECT_EQ(core.call("vcomp_in_chain"), "ok false");
    EXPECT_EQ(core.call("vcomp_add_to_chain"), "ok null");
    // A compressor that is added again starts from its defaults, not from the settings it had when
    // it was removed.
    EXPECT_EQ(core.call("vcomp_get_state"), kVCompDefaults);
}

TEST_F(EffectCommands, AnEffectWhoseSlotGoesAnotherWayIsAbsent) {
    ASSERT_EQ(core.call("enhancer_add_to_chain"), "ok null");
    ASSERT_EQ(core.call("pitch_tune_add_to_chain"), "ok null");
    // Takes the enhancer, added first and so in slot 0, out behind its commands' back. They must
    // notice from the chain itself that it is gone.
    on_insert_chain([](vst3_host::EffectChain& chain) { return chain.remove(0); });
    EXPECT_EQ(core.call("enhancer_in_chain"), "ok false");
    EXPECT_EQ(core.call("enhancer_get_state"), "ok null");
    EXPECT_EQ(core.call("enhancer_add_to_chain"), "ok null");
    EXPECT_EQ(core.call("pitch_tune_in_chain"), "ok true");
    // The enhancer was added again behind PitchTune, so slot 0 now holds PitchTune. A target of 5
    // in a chain of two means the last place, which leaves the enhancer first.
    EXPECT_EQ(core.call("move_insert_plugin", R"({"fromIndex":0,"toIndex":5})"), "ok null");
    EXPECT_EQ(core.call("get_effect_chain_status"), R"(ok ["[Built-in] Enhancer","[Built-in] PitchTune"])");
    const std::string info = core.call("get_effect_chain_info");
    EXPECT_NE(info.find(R"("is_pitch_tune":true,"is_enhancer":false,"path":"builtin:pitch_tune"})"), std::string::npos)
        << info;
    // The plug-in removal's way: gone by the time it is answered.
    EXPECT_EQ(core.call("remove_vst3_plugin", R"({"index":0})"), "ok null");
    EXPECT_EQ(core.call("get_effect_chain_status"), R"(ok ["[Built-in] PitchTune"])");
    EXPECT_EQ(core.call("enhancer_in_chain"), "ok false");
    EXPECT_EQ(core.call("enhancer_get_state"), "ok null");
}

TEST_F(EffectCommands, APoisonedAudioStateIsReadThroughOnlyByThePresenceQueries) {
    ASSERT_EQ(core.call("vcomp_add_to_chain"), "ok null");
    ASSERT_EQ(core.call("quince_gate_add_to_chain"), "ok null");
    poison_audio_state();
    EXPECT_EQ(core.call("vcomp_in_chain"), "ok true");
    // The two queries differ here: the compressor's reads through the poison, while the gate's
    // answers false although the gate was added above.
    EXPECT_EQ(core.call("quince_gate_in_chain"), "ok false");
    EXPECT_EQ(core.call("vcomp_get_state"), "err poisoned lock: another task failed inside");
    EXPECT_EQ(core.call("vcomp_remove_from_chain"), "err poisoned lock: another task failed inside");
}

TEST_F(EffectCommands, TheChainReadingsAnswerThroughAPoisonedAudioStateAndTheChangesDoNot) {
    ASSERT_EQ(core.call("vcomp_add_to_chain"), "ok null");
    poison_audio_state();
    // Readings that must keep answering with what the chains hold. The bypass switch shows the
    // contrast: it can be read here, but setting it below is refused.
    const std::pair<const char*, const char*> readings[] = {
        {"get_effect_bypass", "ok false"},  {"get_effect_chain_status", R"(ok ["[Built-in] VComp"])"},
        {"get_send_chain_status", "ok []"}, {"get_send2_chain_status", "ok []"},
        {"get_send_chain_info", "ok []"},   {"get_send2_chain_info", "ok []"},
    };
    for (const auto& [name, answer] : readings) EXPECT_EQ(core.call(name), answer) << name;
    EXPECT_NE(core.call("get_effect_chain_info").find(R"("name":"VComp")"), std::string::npos);
    EXPECT_EQ(core.call("set_effect_bypass", R"({"bypass":true})"), "err poisoned lock: another task failed inside");
    EXPECT_EQ(core.call("remove_vst3_plugin", R"({"index":0})"), "err poisoned lock: another task failed inside");
}

TEST_F(EffectCommands, TheEnhancerAndPitchCorrectionClampWhatTheyAreGiven) {
    ASSERT_EQ(core.call("enhancer_add_to_chain"), "ok null");
    ASSERT_EQ(core.call("pitch_tune_add_to_chain"), "ok null");
    // The gain of 30 is limited to 12, and the fields not given keep their values: dry 100, wet
    // 50, compression 40.
    EXPECT_EQ(core.call("enhancer_set_params", R"({"outputGainDb":30,"model":1})"), "ok null");
    EXPECT_EQ(core.call("enhancer_get_state"),
              R"(ok {"bypass":false,"model":1,"dry":100.0,"wet":50.0,"compression":40.0,"output_gain_db":12.0,)"
              R"("input_peak":0.0,"output_peak":0.0,"leveler_db":0.0})");
    // A mask of 65535 comes back as 4095, its twelve lowest bits, and 900 ms is limited to 400.
    EXPECT_EQ(core.call("pitch_tune_set_params", R"({"key":4,"scaleMask":65535,"retuneMs":900,"mix":0.5})"), "ok null");
    const std::string tune = core.call("pitch_tune_get_state");
    EXPECT_NE(tune.find(R"("key":4,"scale":0,"scale_mask":4095,"retune_ms":400.0,"humanize":0.0,"mix":0.5)"),
              std::string::npos)
        << tune;
}

TEST_F(EffectCommands, TheReverbTakesSendOneForItself) {
    EXPECT_EQ(core.call("velour_verb_add_to_send"), "ok null");
    // The colour is given as "1980s" but reported as "Eighties". A bass multiplier of 9 is limited
    // to 4 and a decay of 0 is raised to 0.1.
    EXPECT_EQ(core.call("velour_verb_set_params", R"({"mode":"Plate","color":"1980s","bassMult":9,"decay":0})"),
              "ok null");
    const std::string set = core.call("velour_verb_get_state");
    EXPECT_NE(set.find(R"("mode":"Plate","color":"Eighties","pre_delay_ms":20.0,"size":0.5,"decay":0.1,)"),
              std::string::npos)
        << set;
    EXPECT_NE(set.find(R"("bass_mult":4.0,)"), std::string::npos) << set;

    // Unlike the compressor, adding the reverb again succeeds and puts a fresh one in place of the
    // old: its defaults are back and the slot count below is still one.
    EXPECT_EQ(core.call("velour_verb_add_to_send"), "ok null");
    const std::string fresh = core.call("velour_verb_get_state");
    EXPECT_NE(fresh.find(R"("mode":"ConcertHall","color":"Now")"), std::string::npos) << fresh;
    // Filled through the capture, as the result of with() is dropped. If the lambda did not run,
    // the zero would fail the check.
    std::size_t slots = 0;
    (void)core.states.audio().with(
        [&](AppAudioState& p) { slots = p.send1_chain()->with_even_if_poisoned([](auto& c) { return c.size(); }); });
    EXPECT_EQ(slots, 1u);
    EXPECT_EQ(core.call("velour_verb_remove_from_send"), "ok null");
    EXPECT_EQ(core.call("velour_verb_in_send"), "ok false");
}

}  // namespace
}  // namespace vantor::app
