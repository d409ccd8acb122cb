// Recovery from lost devices on the simulated devices, with the watchdog's times shortened.

#include "vantor/app/watchdog.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <map>

#include "sim_fixture.hpp"

using namespace vantor;
using namespace vantor::audio_engine;
using vantor::app::PipelineWatchdog;
using vantor::app::WatchdogTiming;
using namespace vantor::drive_test;
using namespace std::chrono_literals;

namespace {

struct EventLog {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<std::string, std::string>> events;

    PipelineWatchdog::Emit emitter() {
        return [this](std::string_view event, std::string_view payload) {
            std::lock_guard lock(mutex);
            events.emplace_back(event, payload);
            changed.notify_all();
        };
    }
    bool wait_for(std::size_t count, std::chrono::milliseconds limit = 5000ms) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, limit, [&] { return events.size() >= count; });
    }
    std::size_t size() {
        std::lock_guard lock(mutex);
        return events.size();
    }
};

constexpr WatchdogTiming kQuick{10ms, 20ms, 100ms, 2000ms, 3000ms, 5};

class Recovery : public SimulatedPipeline {
protected:
    void start_pipeline(AudioConfig config = {}, WatchdogTiming timing = kQuick) {
        config.output_device = config.output_device.value_or("Virtual Cable");
        audio = new_shared_pipeline(config);
        (void)audio->with([](AudioPipeline& p) { p.set_pauses(0ms, 0ms); });
        ASSERT_TRUE(audio->with([](AudioPipeline& p) { return p.start(); }));
        stats = audio->with([](AudioPipeline& p) { return p.stats(); }).value();
        watchdog = std::make_unique<PipelineWatchdog>(audio, stats, log.emitter(), timing);
        watchdog->start();
    }
    std::string waiting_monitor() {
        return audio->with([](AudioPipeline& p) { return p.waiting_monitor(); }).value();
    }
    /// Polls until the pipeline waits (or no longer waits) for `device`; the time it took.
    std::optional<std::chrono::milliseconds> until_waiting(const std::string& device, std::chrono::milliseconds limit) {
        auto from = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - from < limit) {
            if (waiting_monitor() == device) {
                return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - from);
            }
            std::this_thread::sleep_for(10ms);
        }
        return std::nullopt;
    }
    /// Polls until the cable's sink plays on its device again; false after `limit`.
    bool until_cable_plays(std::chrono::milliseconds limit) {
        auto from = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - from < limit) {
            auto cable = stats->cable.with_even_if_poisoned([](CableStatus& c) { return c; });
            if (cable.open && !stats->cable_lost.load()) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }
    Result<audio_device::RenderReport> render_voice(float level, const std::map<std::string, std::string>& record) {
        audio_device::RenderRequest request;
        request.seconds = 1;
        request.loop = true;  // a steady voice across renders
        request.play["Interface"] = write_track("mic.f32", std::vector<float>(2 * 48000, level));
        for (const auto& [device, file] : record) request.record[device] = path(file);
        return devices_->render(request);
    }
    void TearDown() override {
        watchdog.reset();
        audio.reset();
        SimulatedPipeline::TearDown();
    }
    bool running() {
        return audio->with([](AudioPipeline& p) { return p.running(); }).value();
    }

    EventLog log;
    AppAudioState audio;
    std::shared_ptr<AudioSessionStats> stats;
    std::unique_ptr<PipelineWatchdog> watchdog;
};

}  // namespace

TEST_F(Recovery, ADeviceBackBeforeTheRestartEndsInSoundAgain) {
    start_pipeline();
    ASSERT_TRUE(devices_->set_devices({{"Headphones", false, true, 48000, 0}}));
    ASSERT_TRUE(devices_->set_devices(audio_device::default_simulated_devices()));
    ASSERT_TRUE(log.wait_for(1));
    EXPECT_EQ(log.events[0].first, "audio:auto-recovered");
    ASSERT_TRUE(running());

    std::vector<float> tone(2 * 2 * 48000, 0.25f);  // longer than the render, whose last block ends past 1 s
    audio_device::RenderRequest request;
    request.seconds = 1;
    request.play["Interface"] = write_track("mic.f32", tone);
    request.record["Interface"] = path("out.f32");
    ASSERT_TRUE(devices_->render(request));
    auto out = read_track(path("out.f32"));
    ASSERT_FALSE(out.empty());
    EXPECT_FLOAT_EQ(out[out.size() - 2], 0.25f * 0.75f * 0.8f);
}

TEST_F(Recovery, ADeviceThatStaysAwayEndsInTheFailureEventAndALaterStartWorks) {
    start_pipeline();
    ASSERT_TRUE(devices_->set_devices({{"Headphones", false, true, 48000, 0}}));
    ASSERT_TRUE(log.wait_for(1));
    EXPECT_EQ(log.events[0].first, "audio:auto-recovery-failed");
    EXPECT_FALSE(running());
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(log.size(), 1u) << "stopped: nothing more happens";

    ASSERT_TRUE(devices_->set_devices(audio_device::default_simulated_devices()));
    EXPECT_TRUE(audio->with([](AudioPipeline& p) { return p.start(); }));
    EXPECT_TRUE(running());
}

TEST_F(Recovery, AStreamErrorAfterTheUserStoppedDoesNotStartTheAudio) {
    start_pipeline();
    watchdog->stop();
    ASSERT_TRUE(devices_->set_devices({{"Headphones", false, true, 48000, 0}}));
    ASSERT_TRUE(stats->stream_error.load());
    ASSERT_TRUE(audio->with([](AudioPipeline& p) { return p.stop(); }));
    ASSERT_TRUE(devices_->set_devices(audio_device::default_simulated_devices()));
    watchdog = std::make_unique<PipelineWatchdog>(audio, stats, log.emitter(), kQuick);
    watchdog->start();
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(running());
    EXPECT_EQ(log.size(), 0u);
    EXPECT_FALSE(stats->stream_error.load()) << "the sign is dropped";
}

TEST_F(Recovery, EachDeviceIsComparedWithItsOwnRate) {
    ASSERT_TRUE(devices_->set_devices({{"Mic", true, false, 44100, 0},
                                       {"Speakers", false, true, 48000, 0},
                                       {"Virtual Cable", false, true, 48000, 0}}));
    AudioConfig config;
    config.input_device = "Mic";
    config.output_device = "Speakers";
    config.monitor_device = "Speakers";
    start_pipeline(config);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(log.size(), 0u) << "a 44.1 kHz microphone beside a 48 kHz output is no change";

    ASSERT_TRUE(devices_->set_devices({{"Mic", true, false, 48000, 0},
                                       {"Speakers", false, true, 48000, 0},
                                       {"Virtual Cable", false, true, 48000, 0}}));
    ASSERT_TRUE(log.wait_for(1));
    EXPECT_EQ(log.events[0],
              (std::pair<std::string, std::string>{"audio:auto-recovered", "vendor-driver SR change (poll)"}));
}

TEST_F(Recovery, TheThirdRestartWithinTheWindowStartsABackOff) {
    start_pipeline();
    for (std::size_t i = 1; i <= 3; ++i) {
        std::this_thread::sleep_for(150ms);  // past the quiet period
        stats->stream_error.store(true);
        ASSERT_TRUE(log.wait_for(i)) << i;
    }
    std::this_thread::sleep_for(150ms);
    stats->stream_error.store(true);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(log.size(), 3u) << "signs during the back-off are dropped";
    EXPECT_FALSE(stats->stream_error.load());
}

TEST_F(Recovery, ALostMonitorIsOffWithoutARestartAndComesBackOnItsDeviceWithoutAClick) {
    AudioConfig config;
    config.monitor_device = "Headphones";
    start_pipeline(config, WatchdogTiming{});  // the real pace: a pass every 500 ms
    ASSERT_TRUE(render_voice(0.25f, {}));
    const float voice = 0.25f * 0.75f * 0.8f;

    ASSERT_TRUE(devices_->set_devices({{"Interface", true, true, 48000, 0}, {"Virtual Cable", false, true, 48000, 0}}));
    ASSERT_TRUE(until_waiting("Headphones", 3000ms)) << "the lost monitor is released";
    auto monitor = stats->monitor.with_even_if_poisoned([](MonitorResolution& m) { return m; });
    EXPECT_TRUE(monitor.fell_back);
    EXPECT_EQ(monitor.actual, std::nullopt) << "the monitor is off, on no other device";
    EXPECT_EQ(monitor.reason, "device_not_found");
    ASSERT_TRUE(render_voice(0.25f, {{"Interface", "interface.f32"}, {"Virtual Cable", "cable.f32"}}));
    EXPECT_TRUE(read_track(path("interface.f32")).empty()) << "nothing is played on the interface";
    auto cable = read_track(path("cable.f32"));
    ASSERT_GT(cable.size(), 2u * 47000);
    EXPECT_EQ(std::count(cable.begin(), cable.end(), voice), static_cast<std::ptrdiff_t>(cable.size()))
        << "the broadcast goes on without a gap";

    ASSERT_TRUE(devices_->set_devices(audio_device::default_simulated_devices()));
    auto back = until_waiting("", 3000ms);
    ASSERT_TRUE(back) << "the monitor returns within 3 s";
    ASSERT_TRUE(render_voice(0.25f, {{"Headphones", "heard.f32"}}));
    auto heard = read_track(path("heard.f32"));
    ASSERT_FALSE(heard.empty());
    EXPECT_FLOAT_EQ(heard.back(), voice);
    float largest_step = 0;
    for (std::size_t i = 2; i < heard.size(); ++i)
        largest_step = std::max(largest_step, std::abs(heard[i] - heard[i - 2]));
    EXPECT_LT(largest_step, voice / 100) << "the monitor fades in";
    monitor = stats->monitor.with_even_if_poisoned([](MonitorResolution& m) { return m; });
    EXPECT_FALSE(monitor.fell_back);
    EXPECT_EQ(monitor.actual, "Headphones");
    EXPECT_EQ(log.size(), 0u) << "no restart, no event";
    EXPECT_TRUE(running());
}

TEST_F(Recovery, ALostCableComesBackWithItsDeviceWhileTheMonitorPlaysOn) {
    start_pipeline({}, WatchdogTiming{});  // the real pace: a pass every 500 ms
    const float voice = 0.25f * 0.75f * 0.8f;
    ASSERT_TRUE(render_voice(0.25f, {}));

    ASSERT_TRUE(devices_->set_devices({{"Interface", true, true, 48000, 0}, {"Headphones", false, true, 48000, 0}}));
    ASSERT_TRUE(render_voice(0.25f, {{"Interface", "heard.f32"}}));
    auto heard = read_track(path("heard.f32"));
    ASSERT_FALSE(heard.empty());
    EXPECT_FLOAT_EQ(heard.back(), voice) << "the singer goes on hearing the voice";

    ASSERT_TRUE(devices_->set_devices(audio_device::default_simulated_devices()));
    ASSERT_TRUE(until_cable_plays(3000ms)) << "the cable returns within 3 s";
    ASSERT_TRUE(render_voice(0.25f, {{"Virtual Cable", "cable.f32"}}));
    auto cable = read_track(path("cable.f32"));
    ASSERT_GT(cable.size(), 2u * 47000);
    EXPECT_FLOAT_EQ(cable.back(), voice) << "the stream carries the voice again";
    const auto from = cable.begin() + static_cast<std::ptrdiff_t>(cable.size() / 2);
    EXPECT_EQ(std::count(from, cable.end(), voice), cable.end() - from) << "and keeps carrying it";
    EXPECT_EQ(log.size(), 0u) << "no restart, no event";
    EXPECT_TRUE(running());
}

TEST_F(Recovery, ARestartKeepsTheDefaultOutputItRanOnRatherThanFollowingANewDefault) {
    AudioConfig config;
    config.output_device = std::nullopt;
    audio = new_shared_pipeline(config);
    (void)audio->with([](AudioPipeline& p) { p.set_pauses(0ms, 0ms); });
    ASSERT_TRUE(audio->with([](AudioPipeline& p) { return p.start(); }));
    ASSERT_EQ(audio->with([](AudioPipeline& p) { return p.running_devices().output; }).value(), "Interface");
    stats = audio->with([](AudioPipeline& p) { return p.stats(); }).value();
    watchdog = std::make_unique<PipelineWatchdog>(audio, stats, log.emitter(), kQuick);
    watchdog->start();

    // The interface's output goes; the headphones become the default output.
    ASSERT_TRUE(devices_->set_devices({{"Interface", true, false, 48000, 0}, {"Headphones", false, true, 48000, 0}}));
    ASSERT_TRUE(log.wait_for(1));
    EXPECT_EQ(log.events[0].first, "audio:auto-recovery-failed");
    EXPECT_FALSE(running()) << "the main mix is not moved onto the headphones";
}
