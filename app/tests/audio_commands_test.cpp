// The audio commands through the dispatcher, on the simulated devices.

#include <future>
#include <thread>
#include <vector>

#include "dispatcher_fixture.hpp"
#include "temporary_home.hpp"
#include "vantor/audio-device/simulated.hpp"
#include "vantor/audio-device/system.hpp"

namespace vantor::app {
namespace {

// Gives each test a fresh home folder, the default simulated devices and a dispatcher with all the
// commands. Calls answer as text: "ok " and the JSON result, or "err " and the message.
class AudioCommands : public testing::TemporaryHome {
protected:
    void SetUp() override {
        (void)audio_device::use_simulated_devices().set_devices(audio_device::default_simulated_devices());
        auto handles = core.states.audio().with([](AppAudioState& p) {
            // Both pauses are set to zero so the tests do not spend time in them.
            p.set_pauses(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
            return audio_engine::commands::poll_handles(p);
        });
        // The poll state is built from handles taken out of the pipeline, so it has to be
        // registered after they are made and before a test calls a command that reads it.
        core.states.register_poll(std::make_unique<Guarded<AppPollState>>(AppPollState{*handles}));
    }
    testing::DispatcherFixture core{commands::all_handlers()};
};

TEST_F(AudioCommands, FadersMutesAndTheLimiter) {
    EXPECT_EQ(core.call("set_channel_volume", R"({"channel":"master","volume":2})"), "ok null");
    // An unknown channel is refused while the arguments are read, and the message lists the names
    // that are accepted.
    EXPECT_EQ(core.call("set_channel_mute", R"({"channel":"drums","muted":true})"),
              "err invalid args `channel` for command `set_channel_mute`: unknown variant `drums`, expected one of "
              "`vocal`, `karaoke`, `bgm`, `master`");
    // A ceiling of 0.2 is accepted but not kept as given: the state read next reports 0.5.
    EXPECT_EQ(core.call("master_limiter_set_ceiling", R"({"ceiling":0.2})"), "ok null");
    EXPECT_EQ(core.call("master_limiter_get_state"),
              R"(ok {"enabled":true,"ceiling":0.5,"threshold":1.0,"gr_db":0.0})");
    EXPECT_EQ(core.call("fx_send2_set_level", R"({"level":0.25})"), "ok null");
    EXPECT_EQ(core.call("fx_send2_get_level"), "ok 0.25");
    EXPECT_EQ(core.call("set_rehearsal_mode", R"({"enabled":true,"outputInRehearsal":false})"), "ok null");
    EXPECT_EQ(core.call("get_rehearsal_mode"), "ok true");
}

// Starts on a named output with no input named, then checks the devices and rate in effect and not
// just the ones asked for.
TEST_F(AudioCommands, StartWithAConfigurationAndReadWhatRuns) {
    EXPECT_EQ(core.call("start_audio", R"({"config":{"output_device":"Virtual Cable","audio_api":"wasapi_shared"}})"),
              R"(ok "Audio pipeline started: 48000Hz, 256 samples buffer")");
    std::string effective = core.call("get_effective_audio_config");
    EXPECT_NE(effective.find(R"("running":true,"audio_api":"wasapi_shared","sample_rate":48000)"), std::string::npos)
        << effective;
    // The request named no input, so "Interface" here was filled in by the start.
    EXPECT_NE(effective.find(R"("arrangement":"master_clock","input_device":"Interface")"), std::string::npos)
        << effective;
    EXPECT_EQ(core.call("start_audio"), R"(ok "Audio pipeline started: 48000Hz, 256 samples buffer")")
        << "a start while running succeeds";
    EXPECT_EQ(core.call("stop_audio"), R"(ok "Audio pipeline stopped")");
}

// A refused configuration must be turned down before it touches the streams that already run.
TEST_F(AudioCommands, RatesAndBufferSizesOutOfRangeAreArgumentErrorsThatLeaveTheStreamsRunning) {
    const std::string start = R"({"config":{"output_device":"Interface","audio_api":"wasapi_shared"}})";
    // An assertion and not an expectation, because the cases below mean nothing without running
    // streams.
    ASSERT_EQ(core.call("start_audio", start), R"(ok "Audio pipeline started: 48000Hz, 256 samples buffer")");
    struct Case {
        const char* field;
        const char* says;
    };
    const std::string refused = "err invalid args `config` for command `start_audio`: invalid field ";
    // Each case pairs one bad field with the start of its message. 8193 is one more than the 8192
    // accepted below, and 4000000000 still fits an unsigned 32-bit number, so it must be refused
    // by the range and not by the type.
    for (const Case& c : {Case{R"("buffer_size":50000000)", "`buffer_size` of the audio configuration: 50000000"},
                          Case{R"("buffer_size":8193)", "`buffer_size` of the audio configuration: 8193"},
                          Case{R"("buffer_size":8)", "`buffer_size` of the audio configuration: 8"},
                          Case{R"("sample_rate":1)", "`sample_rate` of the audio configuration: 1"},
                          Case{R"("sample_rate":4000000000)", "`sample_rate` of the audio configuration: 4000000000"},
                          Case{R"("sample_rate":384001)", "`sample_rate` of the audio configuration: 384001"}}) {
        std::string answer =
            core.call("start_audio", std::string(R"({"config":{"output_device":"Interface",)") + c.field + "}}");
        // Only the text up to "is outside" is compared, which leaves the wording of the limits
        // free.
        EXPECT_TRUE(answer.starts_with(refused + c.says + " is outside ")) << answer;
        // Asked after every case, so a failure names the field that stopped the streams.
        EXPECT_NE(core.call("get_effective_audio_config").find(R"("running":true)"), std::string::npos) << c.field;
    }
    // A valid configuration is taken up while streams run: the answer gives 8192 samples where the
    // first start gave 256.
    EXPECT_EQ(core.call("start_audio", R"({"config":{"output_device":"Interface","buffer_size":8192}})"),
              R"(ok "Audio pipeline started: 48000Hz, 8192 samples buffer")");
    // A buffer size of 0 is accepted although 8 is refused. Only the "ok " at the front is
    // checked, not the size that was chosen.
    EXPECT_EQ(core.call("start_audio", R"({"config":{"output_device":"Interface","buffer_size":0}})").rfind("ok ", 0),
              0u);
}

// Reads the meters and counters with no stream started, so the levels and the underrun count are
// zero and the cable has no device.
TEST_F(AudioCommands, PollAndDiagnosticsThroughThePollState) {
    std::string poll = core.call("poll_all");
    EXPECT_TRUE(poll.starts_with(R"(ok {"levels":{"vocal_rms":0.0)")) << poll;
    EXPECT_NE(poll.find(R"("gate":{"state":"Idle")"), std::string::npos);
    std::string stats = core.call("get_audio_session_stats");
    EXPECT_NE(stats.find(R"("main_input_underrun":0)"), std::string::npos) << stats;
    EXPECT_NE(stats.find(R"("cable":{"device":null,"open":false,"lost":false,"error":null,"made":false})"),
              std::string::npos);
    EXPECT_EQ(core.call("reset_audio_session_stats"), "ok null");
}

// The singer's controls must not need the audio state's lock. One thread holds the lock throughout
// while another sends the controls and reads them back; if a command waited for the lock, the
// answers would not arrive in time.
TEST_F(AudioCommands, TheSingersControlsAnswerWhileTheAudioStateIsHeld) {
    std::promise<void> held, release;
    std::thread holder([&] {
        (void)core.states.audio().with([&](AppAudioState&) {
            held.set_value();
            release.get_future().wait();
        });
    });
    // Makes sure the lock is held before the first control is sent; otherwise the test could pass
    // without testing anything.
    held.get_future().wait();
    // The singer's controls: each stores one value that the next block reads.
    const std::pair<const char*, const char*> controls[] = {
        {"set_channel_volume", R"({"channel":"master","volume":0.5})"},
        {"set_channel_mute", R"({"channel":"vocal","muted":true})"},
        {"set_monitor_vocal", R"({"enabled":false})"},
        {"set_send_active", R"({"active":true})"},
        {"fx_send_set_level", R"({"level":0.25})"},
        {"fx_send2_set_pre_insert", R"({"pre":true})"},
        {"set_oke_pitch_semitones", R"({"semitones":-3})"},
        {"master_limiter_set_ceiling", R"({"ceiling":0.7})"},
    };
    // Run on a thread of its own so that a blocked command shows as a timeout and does not hang
    // the test.
    auto moved = std::async(std::launch::async, [&] {
        std::vector<std::string> answers;
        for (auto [command, args] : controls) answers.push_back(core.call(command, args));
        for (const char* read : {"get_channel_volumes", "get_monitor_vocal", "fx_send_get_level",
                                 "fx_send2_is_pre_insert", "get_oke_pitch_semitones", "master_limiter_get_state"}) {
            answers.push_back(core.call(read));
        }
        return answers;
    });
    const bool answered = moved.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // The lock is released and the holder joined before the assertion. A failed assertion returns
    // from the test at once, which would destroy a thread that is still joinable and end the
    // process, while the future would wait for a command that stays blocked.
    release.set_value();
    holder.join();
    ASSERT_TRUE(answered) << "a control waited for the audio state's lock";
    const std::vector<std::string> answers = moved.get();
    for (std::size_t i = 0; i < std::size(controls); ++i) EXPECT_EQ(answers[i], "ok null") << controls[i].first;
    // Answers 0 to 7 belong to the eight controls and 8 to 13 to the six reads, in the order they
    // were called. Only the master volume was set; the other three are the values the channels
    // start with.
    EXPECT_EQ(answers[8], R"(ok {"vocal":0.75,"karaoke":0.65,"bgm":0.4,"master":0.5})");
    EXPECT_EQ(answers[9], "ok false");
    EXPECT_EQ(answers[10], "ok 0.25");
    EXPECT_EQ(answers[11], "ok true");
    // The whole number -3 that was sent comes back as the floating-point value -3.0.
    EXPECT_EQ(answers[12], "ok -3.0");
    EXPECT_EQ(answers[13], R"(ok {"enabled":true,"ceiling":0.7,"threshold":1.0,"gr_db":0.0})");
}

}  // namespace
}  // namespace vantor::app
