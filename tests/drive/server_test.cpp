// The pipeline on a real PulseAudio server of the test's own, with null sinks: the monitor of
// "Test Microphone" is the microphone, "Vantor Cable" the virtual cable, "Headphones" the monitor.
// A shared machine drops blocks now and then, so these tests check levels and recovery only.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "capture.hpp"
#include "servers.hpp"
#include "vantor/app/watchdog.hpp"

using namespace vantor;
using namespace vantor::audio_engine;
using vantor::app::PipelineWatchdog;
using vantor::app::WatchdogTiming;
using namespace vantor::audio_device::testing;
using namespace std::chrono_literals;

namespace {

const std::string kMicModule =
    R"(module-null-sink sink_name=mic channels=1 rate=48000 sink_properties=device.description="Test\ Microphone" norewinds=1)";
const std::vector<std::string> kScript = {
    "load-module " + kMicModule,
    "load-module module-null-sink sink_name=headphones rate=48000 sink_properties=device.description=Headphones "
    "norewinds=1",
    R"(load-module module-null-sink sink_name=vantor_cable rate=48000 sink_properties=device.description="Vantor\ Cable" norewinds=1)",
    "set-default-source mic.monitor", "set-default-sink headphones"};

constexpr WatchdogTiming kTiming{50ms, 300ms, 1000ms, 60000ms, 300000ms, 5};

/// The steady clock, counting the watchdog's passes: the waits of one tick that ran out.
class CountingClock final : public vantor::app::WatchdogClock {
public:
    explicit CountingClock(std::atomic<int>& passes) : passes_(passes) {}
    time_point now() override { return steady_->now(); }
    bool wait(std::chrono::milliseconds period) override {
        const bool waited = steady_->wait(period);
        if (waited && period == kTiming.tick) ++passes_;
        return waited;
    }
    void cancel() override { steady_->cancel(); }

private:
    std::unique_ptr<WatchdogClock> steady_ = vantor::app::steady_watchdog_clock();
    std::atomic<int>& passes_;
};

AudioConfig studio() {
    AudioConfig c;
    c.input_device = "Monitor of Test Microphone";
    c.output_device = "Vantor Cable";
    c.monitor_device = "Headphones";
    return c;
}

/// The headphones on the microphone's own card: the cable is a sink of the mix, with a ring.
AudioConfig cable_as_a_sink() {
    AudioConfig config = studio();
    config.monitor_device = "Test Microphone";
    return config;
}

struct Events {
    std::mutex mutex;
    std::vector<std::string> names;
    PipelineWatchdog::Emit emitter() {
        return [this](std::string_view name, std::string_view) {
            std::lock_guard lock(mutex);
            names.emplace_back(name);
        };
    }
    std::size_t size() {
        std::lock_guard lock(mutex);
        return names.size();
    }
    std::string last() {
        std::lock_guard lock(mutex);
        return names.empty() ? "" : names.back();
    }
};

/// The devices of `kScript`, loaded by pactl into a server that reads no script.
void load_devices() {
    const std::pair<std::string_view, std::string_view> sinks[] = {
        {"mic", "Test Microphone"}, {"headphones", "Headphones"}, {"vantor_cable", "Vantor Cable"}};
    for (auto [name, description] : sinks) {
        std::vector<std::string> args{"load-module",
                                      "module-null-sink",
                                      fmt::format("sink_name={}", name),
                                      "rate=48000",
                                      "norewinds=1",
                                      fmt::format(R"(sink_properties="device.description='{}'")", description)};
        if (name == "mic") args.emplace_back("channels=1");
        ASSERT_EQ(pactl(std::move(args)), 0) << name;
    }
}

/// What the running pipeline shows as its latencies, from the microphone to the mix and from the
/// mix to the cable, beside a click measured from the microphone's null sink to the cable's
/// monitor: the middle of five of each, so that a block the machine drops now and then counts for
/// little.
void expect_latency_as_measured(AudioPipeline& p) {
    // The rings settle: the input's fills for about a second after a start, longer on a busy machine.
    std::this_thread::sleep_for(3s);
    // The server's buffers grow on a busy machine, so the path's latency may drift by tens of ms
    // during the test: each click is set against what was shown just before and just after it.
    auto shown_now = [&p]() -> std::optional<double> {
        const PathLatency path = p.latency();
        EXPECT_EQ(path.input, "Monitor of Test Microphone");
        EXPECT_EQ(path.output, "Vantor Cable");
        if (!path.input_ms || !path.output_ms) return std::nullopt;
        return *path.input_ms + *path.output_ms;
    };
    std::vector<double> differences;
    std::string seen;
    for (int i = 0; i < 7; ++i) {
        const auto before = shown_now();
        auto click = click_delay_ms("mic", "mic.monitor", "vantor_cable.monitor");
        const auto after = shown_now();
        ASSERT_TRUE(before && after) << "the server reports the streams' latencies";
        ASSERT_TRUE(click) << "the click is heard on the cable";
        const double shown = (*before + *after) / 2;
        differences.push_back(*click - shown);
        seen += fmt::format(" {:.1f}/{:.1f}", shown, *click);
    }
    std::sort(differences.begin(), differences.end());
    EXPECT_NEAR(differences[3], 0.0, 5.0) << "shown/measured, ms:" << seen;
}

class PulsePipeline : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<PulseServer>(kScript);
        ASSERT_TRUE(server->ready()) << "pulseaudio did not start";
        audio = new_shared_pipeline(studio());
        (void)audio->with([](AudioPipeline& p) {
            p.set_channel_volume(Channel::Vocal, 0.5f);
            p.set_channel_volume(Channel::Master, 0.8f);
        });
    }
    void TearDown() override {
        watchdog.reset();
        audio.reset();
        server.reset();
    }

    Status start() {
        return audio->with([](AudioPipeline& p) { return p.start(); });
    }
    bool running() {
        return audio->with([](AudioPipeline& p) { return p.running(); }).value();
    }
    void watch() {
        stats = audio->with([](AudioPipeline& p) { return p.stats(); }).value();
        watchdog = std::make_unique<PipelineWatchdog>(audio, stats, events.emitter(), kTiming,
                                                      std::make_unique<CountingClock>(passes));
        watchdog->start();
    }

    std::string waiting_microphone() {
        return audio->with([](AudioPipeline& p) { return p.waiting(Rejoinable::input); }).value();
    }
    int bring_back_microphone() {
        return server->pactl({"load-module", "module-null-sink", "sink_name=mic", "channels=1", "rate=48000",
                              R"(sink_properties="device.description='Test Microphone'")", "norewinds=1"});
    }

    /// What the cable carries while a 1 kHz tone at 0.5 plays into the microphone.
    double cable_level() {
        std::thread speaker([this] { (void)server->speak_into("mic", sine(1000, 0.5, 48000, 48000, 1)); });
        auto heard = server->listen_to("vantor_cable.monitor", 1500ms);
        speaker.join();
        return loudest_rms(heard, 0);
    }

    std::unique_ptr<PulseServer> server;
    AppAudioState audio;
    std::shared_ptr<AudioSessionStats> stats;
    Events events;
    std::atomic<int> passes{0};
    std::unique_ptr<PipelineWatchdog> watchdog;
};

}  // namespace

TEST_F(PulsePipeline, AToneComesOutOfTheCableAtTheFadersLevel) {
    ASSERT_TRUE(start());
    EXPECT_NEAR(cable_level(), kToneLevel * 0.5 * 0.8, kToneLevel * 0.4 * 0.11);
}

TEST_F(PulsePipeline, AMicrophoneLostAndBackAtOnceIsTakenBackWithoutARestart) {
    ASSERT_TRUE(start());
    watch();
    ASSERT_EQ(server->pactl({"unload-module", "1"}), 0);
    ASSERT_EQ(bring_back_microphone(), 0);
    ASSERT_TRUE(eventually([&] { return waiting_microphone().empty(); }, 10s));
    ASSERT_TRUE(running());
    EXPECT_NEAR(cable_level(), kToneLevel * 0.4, kToneLevel * 0.4 * 0.11);
    EXPECT_EQ(events.size(), 0u) << "no restart";
}

TEST_F(PulsePipeline, AMicrophoneThatStaysAwayLeavesTheEngineRunningUntilItReturns) {
    ASSERT_TRUE(start());
    watch();
    ASSERT_EQ(server->pactl({"unload-module", "1"}), 0);
    ASSERT_TRUE(eventually([&] { return waiting_microphone() == "Monitor of Test Microphone"; }, 10s));
    // Past the quiet time of a restart, counted in the watchdog's own passes: one that restarted
    // would have said so by then, however slowly the machine let it look.
    const int seen = passes.load();
    const int after_quiet = static_cast<int>((kTiming.quiet + 10 * kTiming.tick) / kTiming.tick);
    ASSERT_TRUE(eventually([&] { return passes.load() >= seen + after_quiet; }, 30s));
    EXPECT_EQ(events.size(), 0u);
    EXPECT_TRUE(running()) << "the outputs play on";

    ASSERT_EQ(bring_back_microphone(), 0);
    ASSERT_TRUE(eventually([&] { return waiting_microphone().empty(); }, 10s)) << "taken back by itself";
    EXPECT_NEAR(cable_level(), kToneLevel * 0.4, kToneLevel * 0.4 * 0.11);
    EXPECT_EQ(events.size(), 0u);
}

TEST_F(PulsePipeline, AMicrophoneMissingAtTheStartIsWaitedForAndTakenBackWithin3s) {
    ASSERT_EQ(server->pactl({"unload-module", "1"}), 0);
    ASSERT_TRUE(start()) << "the outputs start without the microphone";
    EXPECT_EQ(waiting_microphone(), "Monitor of Test Microphone");
    watch();
    EXPECT_TRUE(stats->input.with_even_if_poisoned([](InputStatus& s) { return s.lost; })) << "the singer is told";

    ASSERT_EQ(bring_back_microphone(), 0);
    const auto back = std::chrono::steady_clock::now();
    ASSERT_TRUE(eventually([&] { return waiting_microphone().empty(); }, 10s));
    EXPECT_LT(std::chrono::steady_clock::now() - back, 3s);
    ASSERT_TRUE(running());
    EXPECT_NEAR(cable_level(), kToneLevel * 0.4, kToneLevel * 0.4 * 0.11);
    EXPECT_EQ(events.size(), 0u) << "no restart";
}

TEST_F(PulsePipeline, WithNoMicrophoneAtAllTheCablesMonitorIsNotTakenAndTheFirstMicrophoneToAppearIs) {
    // Only the cable is left, whose monitor is the one source: the broadcast, which the
    // microphone would feed back on air.
    ASSERT_EQ(server->pactl({"unload-module", "1"}), 0);
    ASSERT_EQ(server->pactl({"unload-module", "2"}), 0);
    AudioConfig config = studio();
    config.input_device.reset();
    config.monitor_device.reset();
    audio = new_shared_pipeline(config);
    (void)audio->with([](AudioPipeline& p) { p.set_channel_volume(Channel::Master, 0.8f); });
    ASSERT_TRUE(start()) << "the outputs start without a microphone";
    EXPECT_EQ(waiting_microphone(), kAnyMicrophone);
    watch();
    auto input = stats->input.with_even_if_poisoned([](InputStatus& s) { return s; });
    EXPECT_TRUE(input.lost) << "the singer is told";
    EXPECT_EQ(input.device, std::nullopt);

    ASSERT_EQ(bring_back_microphone(), 0);
    const auto back = std::chrono::steady_clock::now();
    ASSERT_TRUE(eventually([&] { return waiting_microphone().empty(); }, 10s));
    EXPECT_LT(std::chrono::steady_clock::now() - back, 3s);
    EXPECT_EQ(audio->with([](AudioPipeline& p) { return p.running_devices().input; }).value(),
              "Monitor of Test Microphone");
    EXPECT_NEAR(cable_level(), kToneLevel * 0.75 * 0.8, kToneLevel * 0.4 * 0.11);
    EXPECT_EQ(events.size(), 0u) << "no restart";
}

TEST_F(PulsePipeline, AKilledServerEndsInTheFailureEventAndANewServerStartsAgain) {
    ASSERT_TRUE(start());
    watch();
    server->kill();
    ASSERT_TRUE(eventually([&] { return events.size() > 0; }, 20s)) << "no hang";
    EXPECT_EQ(events.last(), "audio:auto-recovery-failed");
    EXPECT_FALSE(running());

    server = std::make_unique<PulseServer>(kScript);
    ASSERT_TRUE(server->ready());
    EXPECT_TRUE(start());
}

TEST_F(PulsePipeline, ShowsTheLatencyThatAClickFromTheMicrophoneToTheCableTakes) {
    ASSERT_TRUE(start());
    (void)audio->with([](AudioPipeline& p) { expect_latency_as_measured(p); });
}

TEST_F(PulsePipeline, ShowsTheLatencyOfAClickToTheCableWhenTheCableIsASinkOfTheMix) {
    audio = new_shared_pipeline(cable_as_a_sink());
    ASSERT_TRUE(start());
    ASSERT_EQ(audio->with([](AudioPipeline& p) { return p.arrangement(); }).value(), Arrangement::master_clock);
    (void)audio->with([](AudioPipeline& p) { expect_latency_as_measured(p); });
}

TEST_F(PulsePipeline, ShowsNoLatencyRatherThanALowOneUntilTheStreamsHaveMeasuredIt) {
    audio = new_shared_pipeline(cable_as_a_sink());
    ASSERT_TRUE(start());
    ASSERT_EQ(audio->with([](AudioPipeline& p) { return p.arrangement(); }).value(), Arrangement::master_clock);
    auto shown = [&] { return audio->with([](AudioPipeline& p) { return p.latency(); }).value(); };
    std::vector<PathLatency> first_second;
    for (const auto until = std::chrono::steady_clock::now() + 1s; std::chrono::steady_clock::now() < until;) {
        first_second.push_back(shown());
        std::this_thread::sleep_for(10ms);
    }
    std::this_thread::sleep_for(2s);
    std::vector<double> settled_out;
    for (int i = 0; i < 10; ++i) {
        const PathLatency path = shown();
        ASSERT_TRUE(path.input_ms && path.output_ms) << "measured by now";
        settled_out.push_back(*path.output_ms);
        std::this_thread::sleep_for(100ms);
    }
    // The input's figure is whatever the server's timing says as it settles (here a sink's monitor,
    // handed its sound ahead of the sink, can even read below 0), so only its being known is checked.
    std::vector<double> early_out;
    for (const PathLatency& path : first_second) {
        EXPECT_NE(path.input_ms.has_value(), path.input_pending);
        EXPECT_NE(path.output_ms.has_value(), path.output_pending);
        if (path.output_ms) early_out.push_back(*path.output_ms);
    }
    // A figure shown before a part of it is measured (the program's ring is about half of the
    // cable's) reads low against what settles. The middle figures are compared: on a busy machine a
    // late block empties the server's buffer now and then, and the true figure drops for a while.
    const auto median = [](std::vector<double> v) {
        std::ranges::nth_element(v, v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2));
        return v[v.size() / 2];
    };
    ASSERT_FALSE(early_out.empty()) << "the cable's figure measured within a second";
    EXPECT_GE(median(early_out), 0.7 * median(settled_out)) << "the first second's cable figures read low";
}

TEST(PipeWirePipeline, ShowsTheLatencyThatAClickFromTheMicrophoneToTheCableTakes) {
    PipeWireServer server;
    ASSERT_TRUE(server.ready()) << "pipewire did not start";
    load_devices();
    AudioPipeline p{studio()};
    ASSERT_TRUE(p.start());
    expect_latency_as_measured(p);
}

TEST(FirstStart, TakesTheCableAndNeverTheMicrophonesNullSinkForTheHeadphones) {
    // The microphone's null sink is the server's default sink, at 44.1 kHz, and there is no cable.
    std::string mic_at_44k = kMicModule;
    mic_at_44k.replace(mic_at_44k.find("rate=48000"), 10, "rate=44100");
    PulseServer server({"load-module " + mic_at_44k, "set-default-source mic.monitor", "set-default-sink mic"});
    ASSERT_TRUE(server.ready()) << "pulseaudio did not start";
    AudioPipeline p{AudioConfig{}};
    p.choose_unnamed_devices();
    EXPECT_EQ(p.config().output_device, "Vantor Cable") << "made, and the main output";
    EXPECT_EQ(p.config().monitor_device, std::nullopt) << "the headphone feed would be sung back";
    ASSERT_TRUE(p.start());
    EXPECT_EQ(p.running_devices().output, "Vantor Cable");
    EXPECT_EQ(p.running_devices().monitor, "");
    EXPECT_TRUE(p.stats()->cable.with_even_if_poisoned([](CableStatus& c) { return c.made; }));
}
