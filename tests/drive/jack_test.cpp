// The duplex API on a real JACK server of the test's own (dummy driver, 48 kHz, 256 frames).

#include <gtest/gtest.h>

#include "servers.hpp"
#include "vantor/app/watchdog.hpp"
#include "vantor/audio-engine/sinks/cable_sink.hpp"

using namespace vantor;
using namespace vantor::audio_engine;
using vantor::app::PipelineWatchdog;
using vantor::app::WatchdogTiming;
using namespace vantor::audio_device::testing;
using namespace std::chrono_literals;

// Starts real JACK and PulseAudio servers and runs the audio pipeline against them, while ports
// vanish and return and when the server dies. The pipeline is reached through `audio->with`, which
// runs a callable on it and hands the result back. Its state is read from copies of the records in
// the shared `stats`, which the tests poll with `eventually`, since ports come and go at other
// programs' pace. Input, monitor and broadcast are followed one by one, because losing one must
// not stop the others.
TEST(JackPipeline, RunsTheDuplexAtTheServersPeriodAndFailsCleanlyWhenItDies) {
    JackServer server(48000, 256);
    ASSERT_TRUE(server.ready()) << "jackd did not start";
    AudioConfig config;
    config.audio_api = audio_device::Api::asio;
    auto audio = new_shared_pipeline(config);
    ASSERT_TRUE(audio->with([](AudioPipeline& p) { return p.start(); }));
    // Both are read in one call, so they describe the same moment. The test set neither a rate nor
    // a buffer size, so the 48000 and 256 below have to match what the server was started with.
    auto [arrangement, effective] =
        audio->with([](AudioPipeline& p) { return std::pair{p.arrangement(), p.config()}; }).value();
    EXPECT_EQ(arrangement, Arrangement::duplex);
    EXPECT_EQ(effective.audio_api, audio_device::Api::asio) << "no fall-back";
    EXPECT_EQ(effective.sample_rate, 48000u);
    EXPECT_EQ(effective.buffer_size, 256u) << "the driver's own period";
    auto asio = audio
                    ->with([](AudioPipeline& p) {
                        return p.stats()->asio.with_even_if_poisoned([](AsioStatus& a) { return a; });
                    })
                    .value();
    EXPECT_TRUE(asio.attempted && asio.active && !asio.fell_back);
    EXPECT_EQ(asio.driver_name, "JACK");
    EXPECT_EQ(asio.buffer_size, 256u);

    // Atomic because the watchdog may report from a thread of its own. Declared before the
    // watchdog, it is also destroyed after it, so a late report still finds it.
    std::atomic<int> failures{0};
    auto stats = audio->with([](AudioPipeline& p) { return p.stats(); }).value();
    PipelineWatchdog watchdog(
        audio, stats,
        [&](std::string_view event, std::string_view) { failures += event == "audio:auto-recovery-failed"; },
        {20ms, 50ms, 200ms, 60000ms, 300000ms, 5});
    // Started before the server is killed, so the watchdog is already watching when a working
    // pipeline fails.
    watchdog.start();
    server.kill();
    ASSERT_TRUE(eventually([&] { return failures.load() == 1; }, 20s)) << "no hang";
    EXPECT_FALSE(audio->with([](AudioPipeline& p) { return p.running(); }).value());
}

TEST(JackPipeline, PlaysTheBroadcastToAnotherProgramsPortsAndFollowsPortsThatGoAndReturn) {
    JackServer server(48000, 256);
    ASSERT_TRUE(server.ready()) << "jackd did not start";
    auto phones = std::make_unique<JackListener>("phones");
    auto recorder = std::make_unique<JackListener>("recorder");
    AudioConfig config;
    config.audio_api = audio_device::Api::asio;
    config.input_device = "system";
    config.monitor_device = "phones";
    config.output_device = "recorder";
    auto audio = new_shared_pipeline(config);
    ASSERT_TRUE(audio->with([](AudioPipeline& p) { return p.start(); }));
    auto stats = audio->with([](AudioPipeline& p) { return p.stats(); }).value();
    // Returns a fresh copy of the record at each call, which is what lets the waits below see a
    // change.
    auto monitor = [&] { return stats->monitor.with_even_if_poisoned([](MonitorResolution& m) { return m; }); };
    auto cable = [&] { return stats->cable.with_even_if_poisoned([](CableStatus& c) { return c; }); };
    EXPECT_TRUE(cable().open) << cable().error.value_or("");
    // The broadcast leaves through a JACK client of its own, `kJackClient`, and the monitor
    // through `Vantor Studio`, so the two connections are checked by different names.
    EXPECT_TRUE(eventually([&] { return recorder->fed_by(CableSink::kJackClient); }, 3s)) << "the broadcast's ports";
    EXPECT_TRUE(eventually([&] { return phones->fed_by("Vantor Studio"); }, 3s));
    EXPECT_EQ(monitor().actual, "phones");

    phones.reset();
    ASSERT_TRUE(eventually([&] { return !monitor().actual; }, 3s)) << "a monitor without its ports is off";
    EXPECT_EQ(monitor().reason, "device_not_found");
    // The name must be the one in `monitor_device`: the pipeline has to take the device up again
    // without a new configuration or a restart.
    phones = std::make_unique<JackListener>("phones");
    // The status alone would not show that the ports are joined again, so the connection is asked
    // for too.
    ASSERT_TRUE(eventually([&] { return monitor().actual == "phones" && phones->fed_by("Vantor Studio"); }, 3s))
        << "back within 3 s";
    EXPECT_FALSE(monitor().fell_back);

    recorder.reset();
    ASSERT_TRUE(eventually([&] { return cable().lost; }, 3s));
    recorder = std::make_unique<JackListener>("recorder");
    ASSERT_TRUE(eventually([&] { return cable().open && recorder->fed_by(CableSink::kJackClient); }, 3s));
    EXPECT_TRUE(audio->with([](AudioPipeline& p) { return p.running(); }).value()) << "no restart needed";
}

TEST(JackPipeline, CarriesTheBroadcastToTheSoundServersCable) {
    JackServer server(48000, 256);
    ASSERT_TRUE(server.ready()) << "jackd did not start";
    // The null sink is chosen below by its description, `Vantor Cable`, not by its `sink_name`.
    PulseServer pulse(
        {R"(load-module module-null-sink sink_name=vantor_cable rate=48000 sink_properties="device.description='Vantor Cable'" norewinds=1)"});
    ASSERT_TRUE(pulse.ready()) << "pulseaudio did not start";
    AudioConfig config;
    config.audio_api = audio_device::Api::asio;
    config.output_device = "Vantor Cable";
    auto audio = new_shared_pipeline(config);
    ASSERT_TRUE(audio->with([](AudioPipeline& p) { return p.start(); }));
    auto cable = audio
                     ->with([](AudioPipeline& p) {
                         return p.stats()->cable.with_even_if_poisoned([](CableStatus& c) { return c; });
                     })
                     .value();
    EXPECT_TRUE(cable.open) << cable.error.value_or("");
    EXPECT_EQ(cable.device, "Vantor Cable");
    // Sending the broadcast to PulseAudio must not move the rest of the pipeline off JACK.
    EXPECT_EQ(audio->with([](AudioPipeline& p) { return p.config().audio_api; }).value(), audio_device::Api::asio);
}

/// A JACK start whose capture ports are not there: the named device's, or any at all.
struct MissingCapture {
    // Becomes the last part of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char* what;
    unsigned system_captures;          // the server's own capture ports
    std::optional<std::string> named;  // the microphone the singer chose
};

class JackWithoutInput : public ::testing::TestWithParam<MissingCapture> {};

TEST_P(JackWithoutInput, TheOutputsRunAndTheInputIsHeardOnceItsPortsAppear) {
    const MissingCapture& c = GetParam();
    JackServer server(48000, 256, c.system_captures);
    ASSERT_TRUE(server.ready()) << "jackd did not start";
    auto phones = std::make_unique<JackListener>("phones");
    auto recorder = std::make_unique<JackListener>("recorder");
    AudioConfig config;
    config.audio_api = audio_device::Api::asio;
    config.input_device = c.named;
    config.monitor_device = "phones";
    config.output_device = "recorder";
    auto audio = new_shared_pipeline(config);
    ASSERT_TRUE(audio->with([](AudioPipeline& p) { return p.start(); })) << "the outputs start without the input";
    EXPECT_EQ(audio->with([](AudioPipeline& p) { return p.config().audio_api; }).value(), audio_device::Api::asio)
        << "no fall-back";
    EXPECT_TRUE(eventually([&] { return recorder->fed_by(CableSink::kJackClient); }, 3s)) << "the broadcast plays";
    EXPECT_TRUE(eventually([&] { return phones->fed_by("Vantor Studio"); }, 3s)) << "the monitor plays";
    auto stats = audio->with([](AudioPipeline& p) { return p.stats(); }).value();
    auto input = [&] { return stats->input.with_even_if_poisoned([](InputStatus& s) { return s; }); };
    // In the first case the server does have two capture ports, but they are not the named `mic`,
    // so the input still counts as lost and is not swapped for them.
    EXPECT_TRUE(input().lost) << "the singer is told";
    EXPECT_EQ(input().device, c.named);

    JackSpeaker microphone("mic");
    // The wait allows 10 s but the limit is 3 s: a slow connection is then reported with its time,
    // and only one that never comes ends the test at the wait.
    const auto appeared = std::chrono::steady_clock::now();
    ASSERT_TRUE(eventually([&] { return microphone.heard_by("Vantor Studio"); }, 10s));
    EXPECT_LT(std::chrono::steady_clock::now() - appeared, 3s);
    EXPECT_TRUE(eventually([&] { return !input().lost; }, 3s));
    EXPECT_TRUE(audio->with([](AudioPipeline& p) { return p.running(); }).value()) << "no restart needed";
}

INSTANTIATE_TEST_SUITE_P(Cases, JackWithoutInput,
                         ::testing::Values(MissingCapture{"NamedPortsMissing", 2, "mic"},
                                           MissingCapture{"NoCapturePortsAtAll", 0, std::nullopt}),
                         [](const ::testing::TestParamInfo<MissingCapture>& p) { return std::string(p.param.what); });
