// The loudness tools' commands through the dispatcher: clamped setters and states in the records'
// key order, with no stream running.

#include "dispatcher_fixture.hpp"
#include "temporary_home.hpp"

namespace vantor::app {
namespace {

// Each test has a core of its own, so the setters of one never show in the state read by another.
class LoudnessCommands : public testing::TemporaryHome {
protected:
    testing::DispatcherFixture core{commands::all_handlers()};
};

TEST_F(LoudnessCommands, TheNormalizersSettersClampAndItsStateReadsBack) {
    // With no stream running nothing is measured: the levels stay at -120 and the gain at 0 before
    // and after the setters.
    EXPECT_EQ(core.call("oke_norm_get_state"),
              R"(ok {"bypass":true,"target_lufs":-18.0,"max_gain_db":12.0,"speed":0.4,"in_lufs":-120.0,)"
              R"("gain_db":0.0,"out_lufs":-120.0})");
    EXPECT_EQ(core.call("oke_norm_set_bypass", R"({"bypass":false})"), "ok null");
    EXPECT_EQ(core.call("oke_norm_set_target_lufs", R"({"targetLufs":-40})"), "ok null");
    EXPECT_EQ(core.call("oke_norm_set_max_gain_db", R"({"maxGainDb":30})"), "ok null");
    EXPECT_EQ(core.call("oke_norm_set_speed", R"({"speed":0.25})"), "ok null");
    // The target of -40 is raised to -30 and the gain of 30 cut to 24, while 0.25 is in range and
    // kept. The setters answer "ok null" either way, so only the state shows the clamping.
    EXPECT_EQ(core.call("oke_norm_get_state"),
              R"(ok {"bypass":false,"target_lufs":-30.0,"max_gain_db":24.0,"speed":0.25,"in_lufs":-120.0,)"
              R"("gain_db":0.0,"out_lufs":-120.0})");
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(core.call("oke_norm_set_speed", R"({"speed":"fast"})").rfind("err ", 0), 0u);
}

TEST_F(LoudnessCommands, TheLevellersSettersClampAndItsStateReadsBack) {
    EXPECT_EQ(core.call("vocal_leveler_set_target_dbfs", R"({"targetDbfs":0})"), "ok null");
    EXPECT_EQ(core.call("vocal_leveler_set_max_boost_db", R"({"maxBoostDb":-1})"), "ok null");
    EXPECT_EQ(core.call("vocal_leveler_set_max_cut_db", R"({"maxCutDb":8})"), "ok null");
    EXPECT_EQ(core.call("vocal_leveler_set_speed", R"({"speed":2})"), "ok null");
    EXPECT_EQ(core.call("vocal_leveler_set_follow_oke", R"({"followOke":true})"), "ok null");
    EXPECT_EQ(core.call("vocal_leveler_set_oke_offset_db", R"({"okeOffsetDb":-20})"), "ok null");
    EXPECT_EQ(core.call("vocal_leveler_set_bypass", R"({"bypass":false})"), "ok null");
    // Clamped: target 0 to -6, boost -1 to 0, speed 2 to 1, offset -20 to -12. The cut of 8 is in
    // range and stays.
    EXPECT_EQ(core.call("vocal_leveler_get_state"),
              R"(ok {"bypass":false,"target_dbfs":-6.0,"max_boost_db":0.0,"max_cut_db":8.0,"speed":1.0,)"
              R"("follow_oke":true,"oke_offset_db":-12.0,"in_dbfs":-120.0,"gain_db":0.0,"out_dbfs":-120.0})");
}

}  // namespace
}  // namespace vantor::app
