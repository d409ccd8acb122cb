// The duplex API on a real JACK server of the test's own (dummy driver, 48 kHz, 256 frames).

#include <gtest/gtest.h>

#include "servers.hpp"
#include "vantor/app/watchdog.hpp"

using namespace vantor;
using namespace vantor::audio_engine;
using vantor::app::PipelineWatchdog;
using vantor::app::WatchdogTiming;
using namespace vantor::audio_device::testing;
using namespace std::chrono_literals;

TEST(JackPipeline, RunsTheDuplexAtTheServersPeriodAndFailsCleanlyWhenItDies) {
    JackServer server(48000, 256);
    ASSERT_TRUE(server.ready()) << "jackd did not start";
    AudioConfig config;
    config.audio_api = audio_device::Api::asio;
    auto audio = new_shared_pipeline(config);
    ASSERT_TRUE(audio->with([](AudioPipeline& p) { return p.start(); }));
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

    std::atomic<int> failures{0};
    auto stats = audio->with([](AudioPipeline& p) { return p.stats(); }).value();
    PipelineWatchdog watchdog(
        audio, stats,
        [&](std::string_view event, std::string_view) { failures += event == "audio:auto-recovery-failed"; },
        {20ms, 50ms, 200ms, 60000ms, 300000ms, 5});
    watchdog.start();
    server.kill();
    ASSERT_TRUE(eventually([&] { return failures.load() == 1; }, 20s)) << "no hang";
    EXPECT_FALSE(audio->with([](AudioPipeline& p) { return p.running(); }).value());
}
