// Recovery from lost devices on the simulated devices, with the watchdog's time moved by the test.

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

// Collects what the watchdog emits on its own thread. The mutex guards the list; tests that index
// it directly do so after wait_for, while the watchdog sleeps on the manual clock.
struct EventLog {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<std::string, std::string>> events;

    // The callback holds the address of this log, so the log has to outlive the watchdog. The
    // views are copied into strings, as their text need not last beyond the call.
    PipelineWatchdog::Emit emitter() {
        return [this](std::string_view event, std::string_view payload) {
            std::lock_guard lock(mutex);
            events.emplace_back(event, payload);
            changed.notify_all();
        };
    }
    // Counts events since the log was made, not since the call: one that came earlier satisfies
    // the predicate at once. The limit is real time, unlike the watchdog's.
    bool wait_for(std::size_t count, std::chrono::milliseconds limit = 5000ms) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, limit, [&] { return events.size() >= count; });
    }
    std::size_t size() {
        std::lock_guard lock(mutex);
        return events.size();
    }
};

// Short spans, so that a few hundred milliseconds of manual time cover many passes. The last value
// is rate_check_every, a number of ticks: the rates are due for another look after five of them.
constexpr WatchdogTiming kQuick{10ms, 20ms, 100ms, 2000ms, 3000ms, 5};

/// The watchdog's time, moved by the test alone: `advance` lets the watchdog make every pass that
/// falls due on the way, and returns once it waits again. So the outcome of a span does not hang
/// on how busy the machine is.
class ManualClock final : public app::WatchdogClock {
public:
    time_point now() override {
        std::lock_guard lock(mutex_);
        return now_;
    }
    // Runs on the watchdog's thread and sleeps until advance moves now_ to the deadline; no real
    // time counts. The deadline and the raised count are published under the mutex before the
    // sleep, which is how advance learns that the previous pass is over. False means cancelled.
    bool wait(std::chrono::milliseconds period) override {
        std::unique_lock lock(mutex_);
        const time_point until = now_ + period;
        deadline_ = until;
        ++waits_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return cancelled_ || now_ >= until; });
        return !cancelled_;
    }
    // Final: the flag is not reset, so a sleeping wait returns false and so does a later one at
    // once. It also releases a test inside advance.
    void cancel() override {
        std::lock_guard lock(mutex_);
        cancelled_ = true;
        changed_.notify_all();
    }
    /// False when the watchdog did not come back to its wait (it ended, or a pass hangs).
    bool advance(std::chrono::milliseconds span) {
        // The lock is given up only inside the two wait_for calls, so the watchdog can run its
        // pass there while the time stands still.
        std::unique_lock lock(mutex_);
        // Fixed once, so that the steps cannot add up past the span. With passes 10 ms apart and a
        // span of 25 from 0, time stops at 10 and 20 for a pass each; the next deadline, 30, lies
        // beyond, so now_ becomes 25 and the call returns.
        const time_point target = now_ + span;
        for (;;) {
            // May be read as 0 before the watchdog has reached its first wait. If that wait then
            // arrives during the check below, the comparison at the end of the loop passes at
            // once, but the next round's check still holds until the pass is done, since deadline_
            // equals now_ until then.
            const std::uint64_t waits = waits_;
            if (!changed_.wait_for(lock, kHang, [&] { return cancelled_ || (waits_ > 0 && deadline_ > now_); }))
                return false;
            if (cancelled_) return false;
            // Strictly later: a deadline that falls exactly on the target is still run before the
            // call returns.
            if (deadline_ > target) {
                now_ = target;
                return true;
            }
            // Jumps to the deadline and no further, so the pass reads the very time it was due.
            now_ = deadline_;
            changed_.notify_all();
            if (!changed_.wait_for(lock, kHang, [&] { return cancelled_ || waits_ != waits; })) return false;
        }
    }

private:
    static constexpr std::chrono::seconds kHang{10};
    std::mutex mutex_;
    std::condition_variable changed_;
    time_point now_{};
    time_point deadline_{};
    std::uint64_t waits_ = 0;
    bool cancelled_ = false;
};

// Runs a pipeline and a watchdog side by side on the simulated devices. A test changes the device
// list or sets a sign in the stats, moves the manual clock, and then reads the log, the stats or a
// recording. Because advance returns when the watchdog sleeps again, its work is finished by the
// time the test looks.
class Recovery : public SimulatedPipeline {
protected:
    void start_pipeline(AudioConfig config = {}, WatchdogTiming timing = kQuick) {
        // With no output named the cable is used, so a test that needs the system's default output
        // has to build its pipeline itself.
        config.output_device = config.output_device.value_or("Virtual Cable");
        audio = new_shared_pipeline(config);
        (void)audio->with([](AudioPipeline& p) { p.set_pauses(0ms, 0ms); });
        ASSERT_TRUE(audio->with([](AudioPipeline& p) { return p.start(); }));
        watch(timing);
    }
    /// A watchdog of its own clock over the running pipeline.
    void watch(WatchdogTiming timing = kQuick) {
        stats = audio->with([](AudioPipeline& p) { return p.stats(); }).value();
        auto owned = std::make_unique<ManualClock>();
        // Taken before the move, since the watchdog owns the clock; the pointer is valid until
        // that watchdog is replaced or reset.
        clock = owned.get();
        timing_ = timing;
        watchdog = std::make_unique<PipelineWatchdog>(audio, stats, log.emitter(), timing, std::move(owned));
        watchdog->start();
    }
    /// The watchdog's time to notice a sign and act on it.
    bool next_restart() { return clock->advance(timing_.tick + timing_.settle); }
    /// Moves the watchdog's time a pass at a time until `done`; false when `limit` went by first.
    template <typename Done>
    bool within(std::chrono::milliseconds limit, Done done) {
        // Checks before each step and once more at the end. At 500 ms a pass, a limit of 3000 ms
        // gives at most six passes and seven checks; a clock that fails to advance also ends it
        // with false.
        for (auto spent = 0ms; spent < limit; spent += timing_.tick) {
            if (done()) return true;
            if (!clock->advance(timing_.tick)) return false;
        }
        return done();
    }
    std::string waiting_monitor() {
        return audio->with([](AudioPipeline& p) { return p.waiting_monitor(); }).value();
    }
    bool cable_plays() {
        auto cable = stats->cable.with_even_if_poisoned([](CableStatus& c) { return c; });
        return cable.open && !stats->cable_lost.load();
    }
    // Plays a constant level into the Interface for one second: 2 * 48000 samples are 48000 stereo
    // frames. The map goes from device to file name; an empty one renders without recording, to
    // move the streams along.
    Result<audio_device::RenderReport> render_voice(float level, const std::map<std::string, std::string>& record) {
        audio_device::RenderRequest request;
        request.seconds = 1;
        request.loop = true;  // a steady voice across renders
        request.play["Interface"] = write_track("mic.f32", std::vector<float>(2 * 48000, level));
        for (const auto& [device, file] : record) request.record[device] = path(file);
        return devices_->render(request);
    }
    // The watchdog goes first, as it works on the pipeline and writes to the log; the folder goes
    // last.
    void TearDown() override {
        watchdog.reset();
        audio.reset();
        SimulatedPipeline::TearDown();
    }
    bool running() {
        return audio->with([](AudioPipeline& p) { return p.running(); }).value();
    }
    /// Plays a steady track and renders a second without a microphone: the cable and the
    /// headphones carry the track alone, and no underrun is counted for the microphone away.
    void expect_the_track_alone();

    // Declared ahead of the watchdog and so destroyed after it, because the emitter points here.
    EventLog log;
    AppAudioState audio;
    std::shared_ptr<AudioSessionStats> stats;
    std::unique_ptr<PipelineWatchdog> watchdog;
    ManualClock* clock = nullptr;  ///< the watchdog's
    WatchdogTiming timing_;
};

}  // namespace

TEST_F(Recovery, ADeviceBackBeforeTheRestartEndsInSoundAgain) {
    start_pipeline();
    // The Interface and the cable vanish and return with the clock standing still, so no pass
    // falls due between. What the watchdog acts on is the sign the loss left behind, not the
    // absence itself.
    ASSERT_TRUE(devices_->set_devices({{"Headphones", false, true, 48000, 0}}));
    ASSERT_TRUE(devices_->set_devices(audio_device::default_simulated_devices()));
    ASSERT_TRUE(next_restart());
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
    // The left sample of the last frame. The input passes two gains, 0.75 and the master's 0.8,
    // which gives 0.15.
    EXPECT_FLOAT_EQ(out[out.size() - 2], 0.25f * 0.75f * 0.8f);
}

TEST_F(Recovery, ADeviceThatStaysAwayEndsInTheFailureEventAndALaterStartWorks) {
    start_pipeline();
    ASSERT_TRUE(devices_->set_devices({{"Headphones", false, true, 48000, 0}}));
    ASSERT_TRUE(next_restart());
    ASSERT_TRUE(log.wait_for(1));
    EXPECT_EQ(log.events[0].first, "audio:auto-recovery-failed");
    EXPECT_FALSE(running());
    ASSERT_TRUE(clock->advance(300ms));
    EXPECT_EQ(log.size(), 1u) << "stopped: nothing more happens";

    ASSERT_TRUE(devices_->set_devices(audio_device::default_simulated_devices()));
    EXPECT_TRUE(audio->with([](AudioPipeline& p) { return p.start(); }));
    EXPECT_TRUE(running());
}

TEST_F(Recovery, AStreamErrorAfterTheUserStoppedDoesNotStartTheAudio) {
    start_pipeline();
    // Stopped first so that it cannot consume the sign, which changing the devices sets straight
    // away. The new watchdog then meets an old error on a pipeline that is not running.
    watchdog->stop();
    ASSERT_TRUE(devices_->set_devices({{"Headphones", false, true, 48000, 0}}));
    ASSERT_TRUE(stats->stream_error.load());
    ASSERT_TRUE(audio->with([](AudioPipeline& p) { return p.stop(); }));
    ASSERT_TRUE(devices_->set_devices(audio_device::default_simulated_devices()));
    watch();
    ASSERT_TRUE(clock->advance(300ms));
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
    ASSERT_TRUE(clock->advance(300ms));
    EXPECT_EQ(log.size(), 0u) << "a 44.1 kHz microphone beside a 48 kHz output is no change";

    // The sound server moves an idle device to the rate of the stream opened on it: the
    // program's own doing, no driver's.
    ASSERT_TRUE(devices_->set_devices({{"Mic", true, false, 48000, 0},
                                       {"Speakers", false, true, 48000, 0},
                                       {"Virtual Cable", false, true, 48000, 0}}));
    ASSERT_TRUE(clock->advance(kQuick.tick * kQuick.rate_check_every + kQuick.settle)) << "the next look at the rates";
    EXPECT_EQ(log.size(), 0u) << "a device moved to the streams' own rate is no driver's change";

    // 96000 matches neither the rate the microphone had nor the rate of the streams, which makes
    // it count as a change.
    ASSERT_TRUE(devices_->set_devices({{"Mic", true, false, 96000, 0},
                                       {"Speakers", false, true, 48000, 0},
                                       {"Virtual Cable", false, true, 48000, 0}}));
    ASSERT_TRUE(clock->advance(kQuick.tick * kQuick.rate_check_every + kQuick.settle)) << "the next look at the rates";
    ASSERT_TRUE(log.wait_for(1));
    EXPECT_EQ(log.events[0],
              (std::pair<std::string, std::string>{"audio:auto-recovered", "vendor-driver SR change (poll)"}));
}

TEST_F(Recovery, TheThirdRestartWithinTheWindowStartsABackOff) {
    start_pipeline();
    // The index is also the number of events expected so far. The devices stay in place and the
    // sign is set by hand, so a restart finds all it needs, and three rounds of 150 ms plus one
    // tick and settle lie close enough together to fall in one window.
    for (std::size_t i = 1; i <= 3; ++i) {
        ASSERT_TRUE(clock->advance(150ms));  // past the quiet period
        stats->stream_error.store(true);
        ASSERT_TRUE(next_restart());
        ASSERT_TRUE(log.wait_for(i)) << i;
    }
    ASSERT_TRUE(clock->advance(150ms));
    stats->stream_error.store(true);
    ASSERT_TRUE(clock->advance(300ms));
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
    ASSERT_TRUE(within(3000ms, [&] { return waiting_monitor() == "Headphones"; })) << "the lost monitor is released";
    auto monitor = stats->monitor.with_even_if_poisoned([](MonitorResolution& m) { return m; });
    EXPECT_TRUE(monitor.fell_back);
    EXPECT_EQ(monitor.actual, std::nullopt) << "the monitor is off, on no other device";
    EXPECT_EQ(monitor.reason, "device_not_found");
    ASSERT_TRUE(render_voice(0.25f, {{"Interface", "interface.f32"}, {"Virtual Cable", "cable.f32"}}));
    // The Interface can play and is what an unnamed monitor resolves to, so a fallback to it would
    // leave samples here.
    EXPECT_TRUE(read_track(path("interface.f32")).empty()) << "nothing is played on the interface";
    auto cable = read_track(path("cable.f32"));
    // A render is about 48000 frames; asking for over 47000 keeps a recording that was cut short
    // from passing the count below.
    ASSERT_GT(cable.size(), 2u * 47000);
    // Compares exactly: a steady input yields the same value in each sample, and a single silent
    // or faded one would lower the count.
    EXPECT_EQ(std::count(cable.begin(), cable.end(), voice), static_cast<std::ptrdiff_t>(cable.size()))
        << "the broadcast goes on without a gap";

    ASSERT_TRUE(devices_->set_devices(audio_device::default_simulated_devices()));
    ASSERT_TRUE(within(3000ms, [&] { return waiting_monitor().empty(); })) << "the monitor returns within 3 s";
    ASSERT_TRUE(render_voice(0.25f, {{"Headphones", "heard.f32"}}));
    auto heard = read_track(path("heard.f32"));
    ASSERT_FALSE(heard.empty());
    EXPECT_FLOAT_EQ(heard.back(), voice);
    float largest_step = 0;
    // Samples alternate left and right, so i - 2 is the same channel one frame earlier. The bound
    // is 0.15 / 100 = 0.0015 a frame, while a monitor switched on at full level would jump by
    // 0.15.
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

    // The cable alone is gone, and it is the main output; the monitor on the Interface has to
    // carry on without it.
    ASSERT_TRUE(devices_->set_devices({{"Interface", true, true, 48000, 0}, {"Headphones", false, true, 48000, 0}}));
    ASSERT_TRUE(render_voice(0.25f, {{"Interface", "heard.f32"}}));
    auto heard = read_track(path("heard.f32"));
    ASSERT_FALSE(heard.empty());
    EXPECT_FLOAT_EQ(heard.back(), voice) << "the singer goes on hearing the voice";

    ASSERT_TRUE(devices_->set_devices(audio_device::default_simulated_devices()));
    ASSERT_TRUE(within(3000ms, [&] { return cable_plays(); })) << "the cable returns within 3 s";
    ASSERT_TRUE(render_voice(0.25f, {{"Virtual Cable", "cable.f32"}}));
    auto cable = read_track(path("cable.f32"));
    ASSERT_GT(cable.size(), 2u * 47000);
    EXPECT_FLOAT_EQ(cable.back(), voice) << "the stream carries the voice again";
    // The first half may still hold the return; the second half, some 24000 frames, must be the
    // voice without a gap.
    const auto from = cable.begin() + static_cast<std::ptrdiff_t>(cable.size() / 2);
    EXPECT_EQ(std::count(from, cable.end(), voice), cable.end() - from) << "and keeps carrying it";
    EXPECT_EQ(log.size(), 0u) << "no restart, no event";
    EXPECT_TRUE(running());
}

TEST_F(Recovery, ARestartKeepsTheDefaultOutputItRanOnRatherThanFollowingANewDefault) {
    AudioConfig config;
    // start_pipeline would put the cable in here, so the pipeline is built by hand and the default
    // output is resolved by the start.
    config.output_device = std::nullopt;
    audio = new_shared_pipeline(config);
    (void)audio->with([](AudioPipeline& p) { p.set_pauses(0ms, 0ms); });
    ASSERT_TRUE(audio->with([](AudioPipeline& p) { return p.start(); }));
    ASSERT_EQ(audio->with([](AudioPipeline& p) { return p.running_devices().output; }).value(), "Interface");
    watch();

    // The interface's output goes; the headphones become the default output.
    ASSERT_TRUE(devices_->set_devices({{"Interface", true, false, 48000, 0}, {"Headphones", false, true, 48000, 0}}));
    // The headphones are there to be opened, so a failure here shows that the restart asks for the
    // Interface again.
    ASSERT_TRUE(next_restart());
    ASSERT_TRUE(log.wait_for(1));
    EXPECT_EQ(log.events[0].first, "audio:auto-recovery-failed");
    EXPECT_FALSE(running()) << "the main mix is not moved onto the headphones";
}

/// A backing that plays a steady level, as a track would.
class SteadyBacking final : public BackingSource {
public:
    void fill_buffer(dsp::StereoBlock out) noexcept override { std::fill_n(out.data(), out.samples(), 0.1f); }
};

/// The steady track on the cable: through the BGM and master faders.
constexpr float kSteadyTrackOnCable = 0.1f * 0.4f * 0.8f;

// Installs the steady backing and leaves it in the slot, so later renders in the same test carry
// track and voice together. It expects the cable and the Headphones as outputs and no microphone
// at work.
void Recovery::expect_the_track_alone() {
    auto slot = audio->with([](AudioPipeline& p) { return p.backing(); }).value();
    ASSERT_TRUE(slot->with([](BackingSlot& s) { s.player = std::make_unique<SteadyBacking>(); }));
    audio_device::RenderRequest away;
    away.seconds = 1;
    away.record["Virtual Cable"] = path("cable.f32");
    away.record["Headphones"] = path("phones.f32");
    ASSERT_TRUE(devices_->render(away));
    for (const char* file : {"cable.f32", "phones.f32"}) {
        auto heard = read_track(path(file));
        ASSERT_GT(heard.size(), 2u * 47000) << file;
        const auto from = heard.begin() + 2 * 4800;  // past the rings' priming
        EXPECT_GT(*std::max_element(from, heard.end()), 0.0f) << file << " plays the track";
    }
    auto cable = read_track(path("cable.f32"));
    EXPECT_EQ(std::count(cable.begin() + 2 * 4800, cable.end(), kSteadyTrackOnCable),
              cable.end() - cable.begin() - 2 * 4800)
        << "the track goes on, the voice is silent";
    EXPECT_EQ(stats->counter(Counter::main_input_underrun), 0u) << "a microphone that is away is no underrun";
}

TEST_F(Recovery, ALostMicrophoneSilencesOnlyTheVoiceAndIsTakenBackWhenItReturns) {
    start_pipeline({}, WatchdogTiming{});  // the real pace: a pass every 500 ms
    auto slot = audio->with([](AudioPipeline& p) { return p.backing(); }).value();
    ASSERT_TRUE(slot->with([](BackingSlot& s) { s.player = std::make_unique<SteadyBacking>(); }));

    // 0.032 for the track and 0.15 for the voice; together they make the 0.182 expected once the
    // microphone is back.
    const float backing = 0.1f * 0.4f * 0.8f, voice = 0.25f * 0.75f * 0.8f;
    ASSERT_TRUE(render_voice(0.25f, {}));

    // The interface's input goes; its output, the singer's monitor, stays.
    ASSERT_TRUE(devices_->set_devices({{"Interface", false, true, 48000, 0},
                                       {"Headphones", false, true, 48000, 0},
                                       {"Virtual Cable", false, true, 48000, 0}}));
    // Names the input that is to be taken back; empty means that none is waited for.
    auto waiting = [&] { return audio->with([](AudioPipeline& p) { return p.waiting(Rejoinable::input); }).value(); };
    ASSERT_TRUE(within(3000ms, [&] { return waiting() == "Interface"; })) << "the lost microphone is released";
    auto input = stats->input.with_even_if_poisoned([](InputStatus& s) { return s; });
    EXPECT_TRUE(input.lost);
    EXPECT_EQ(input.device, "Interface") << "the singer is told which";
    audio_device::RenderRequest away;  // nothing to play: the microphone is gone
    away.seconds = 1;
    away.record["Virtual Cable"] = path("cable.f32");
    ASSERT_TRUE(devices_->render(away));
    auto cable = read_track(path("cable.f32"));
    ASSERT_GT(cable.size(), 2u * 47000);
    const auto from = cable.begin() + 2 * 4800;  // past what the cable's ring held of the voice
    EXPECT_EQ(std::count(from, cable.end(), backing), cable.end() - from) << "the track goes on, the voice is silent";
    EXPECT_EQ(stats->counter(Counter::main_input_underrun), 0u) << "a microphone that is away is no underrun";

    ASSERT_TRUE(devices_->set_devices(audio_device::default_simulated_devices()));
    ASSERT_TRUE(within(3000ms, [&] { return waiting().empty(); })) << "the microphone returns within 3 s";
    EXPECT_FALSE(stats->input.with_even_if_poisoned([](InputStatus& s) { return s.lost; }));
    ASSERT_TRUE(render_voice(0.25f, {{"Virtual Cable", "cable.f32"}}));
    cable = read_track(path("cable.f32"));
    ASSERT_FALSE(cable.empty());
    EXPECT_FLOAT_EQ(cable.back(), backing + voice) << "the voice is on the stream again";
    EXPECT_EQ(log.size(), 0u) << "no restart, no event";
    EXPECT_TRUE(running());
}

TEST_F(Recovery, AMonitorThatCameBackNeverOverflowsItsVoiceRing) {
    AudioConfig config;
    config.monitor_device = "Headphones";
    start_pipeline(config, WatchdogTiming{});
    ASSERT_TRUE(render_voice(0.25f, {}));
    ASSERT_TRUE(devices_->set_devices({{"Interface", true, true, 48000, 0}, {"Virtual Cable", false, true, 48000, 0}}));
    ASSERT_TRUE(within(3000ms, [&] { return waiting_monitor() == "Headphones"; }));
    ASSERT_TRUE(render_voice(0.25f, {}));
    // Back on a clock of its own, a little fast.
    ASSERT_TRUE(devices_->set_devices({{"Interface", true, true, 48000, 0},
                                       {"Headphones", false, true, 48000, 150},
                                       {"Virtual Cable", false, true, 48000, 0}}));
    ASSERT_TRUE(within(3000ms, [&] { return waiting_monitor().empty(); }));

    ASSERT_TRUE(render_voice(0.25f, {}));  // the first second may settle
    // Overflows up to this point are allowed. From here the count must stand still over ten
    // renders of a second each, in which a difference between the clocks would add up.
    const std::uint64_t settled = stats->counter(Counter::monitor_vocal_overflow);
    for (int second = 0; second < 10; ++second) ASSERT_TRUE(render_voice(0.25f, {}));
    EXPECT_EQ(stats->counter(Counter::monitor_vocal_overflow), settled);
}

TEST_F(Recovery, AMicrophoneMissingAtTheStartLeavesTheOutputsPlayingAndIsTakenBackWhenItAppears) {
    ASSERT_TRUE(
        devices_->set_devices({{"Headphones", false, true, 48000, 0}, {"Virtual Cable", false, true, 48000, 0}}));
    AudioConfig config;
    // Named although it is absent, so the input waits for this device; with no name any microphone
    // would do.
    config.input_device = "Interface";
    config.monitor_device = "Headphones";
    start_pipeline(config, WatchdogTiming{});  // the real pace: a pass every 500 ms
    ASSERT_TRUE(running()) << "the start does not wait for the microphone";
    auto waiting = [&] { return audio->with([](AudioPipeline& p) { return p.waiting(Rejoinable::input); }).value(); };
    EXPECT_EQ(waiting(), "Interface");
    auto input = stats->input.with_even_if_poisoned([](InputStatus& s) { return s; });
    EXPECT_TRUE(input.lost);
    EXPECT_EQ(input.device, "Interface") << "the singer is told which";
    expect_the_track_alone();

    ASSERT_TRUE(devices_->set_devices(audio_device::default_simulated_devices()));
    ASSERT_TRUE(within(3000ms, [&] { return waiting().empty(); })) << "the microphone is taken back within 3 s";
    EXPECT_FALSE(stats->input.with_even_if_poisoned([](InputStatus& s) { return s.lost; }));
    ASSERT_TRUE(render_voice(0.25f, {{"Virtual Cable", "cable.f32"}}));
    auto cable = read_track(path("cable.f32"));
    ASSERT_FALSE(cable.empty());
    EXPECT_GT(cable.back(), kSteadyTrackOnCable) << "the voice is on the stream";
    EXPECT_EQ(log.size(), 0u) << "no restart, no event";
    EXPECT_TRUE(running());
}

TEST_F(Recovery, WithNoMicrophoneAtAllTheOutputsPlayAndTheFirstMicrophoneToAppearIsTaken) {
    ASSERT_TRUE(
        devices_->set_devices({{"Headphones", false, true, 48000, 0}, {"Virtual Cable", false, true, 48000, 0}}));
    AudioConfig config;  // no microphone named
    config.monitor_device = "Headphones";
    start_pipeline(config, WatchdogTiming{});
    ASSERT_TRUE(running()) << "the start does not wait for a microphone";
    auto waiting = [&] { return audio->with([](AudioPipeline& p) { return p.waiting(Rejoinable::input); }).value(); };
    EXPECT_EQ(waiting(), kAnyMicrophone);
    auto input = stats->input.with_even_if_poisoned([](InputStatus& s) { return s; });
    EXPECT_TRUE(input.lost) << "the singer is told";
    EXPECT_EQ(input.device, std::nullopt) << "that there is none, not which";
    expect_the_track_alone();

    ASSERT_TRUE(devices_->set_devices({{"Headphones", false, true, 48000, 0},
                                       {"Virtual Cable", false, true, 48000, 0},
                                       {"USB Mic", true, false, 48000, 0}}));
    ASSERT_TRUE(within(3000ms, [&] { return waiting().empty(); })) << "taken within 3 s";
    EXPECT_EQ(audio->with([](AudioPipeline& p) { return p.running_devices().input; }).value(), "USB Mic");
    EXPECT_FALSE(stats->input.with_even_if_poisoned([](InputStatus& s) { return s.lost; }));
    // Built by hand because render_voice plays into the Interface, which is not in this list.
    audio_device::RenderRequest singing;
    singing.seconds = 1;
    singing.loop = true;
    singing.play["USB Mic"] = write_track("mic.f32", std::vector<float>(2 * 48000, 0.25f));
    singing.record["Virtual Cable"] = path("cable.f32");
    ASSERT_TRUE(devices_->render(singing));
    auto cable = read_track(path("cable.f32"));
    ASSERT_FALSE(cable.empty());
    // 0.032 + 0.15 = 0.182: the backing installed by expect_the_track_alone is still playing.
    EXPECT_FLOAT_EQ(cable.back(), kSteadyTrackOnCable + 0.25f * 0.75f * 0.8f) << "the voice is on the stream";
    EXPECT_EQ(log.size(), 0u) << "no restart, no event";
}

TEST_F(Recovery, AMicrophoneTheSingerNamesMeanwhileIsWaitedForInsteadOfTheFirstToAppear) {
    ASSERT_TRUE(
        devices_->set_devices({{"Headphones", false, true, 48000, 0}, {"Virtual Cable", false, true, 48000, 0}}));
    start_pipeline({}, WatchdogTiming{});
    // Starts from the running configuration, so the restart changes the microphone and nothing
    // else.
    AudioConfig named = audio->with([](AudioPipeline& p) { return p.config(); }).value();
    named.input_device = "Studio Mic";
    // Succeeds with the named microphone absent; the earlier wait for any microphone is replaced
    // by one for this name.
    ASSERT_TRUE(audio->with([&](AudioPipeline& p) { return p.restart_as_requested(named); }));
    auto waiting = [&] { return audio->with([](AudioPipeline& p) { return p.waiting(Rejoinable::input); }).value(); };
    EXPECT_EQ(waiting(), "Studio Mic");
    EXPECT_EQ(stats->input.with_even_if_poisoned([](InputStatus& s) { return s.device; }), "Studio Mic");

    // Both outputs stay in each list, so the steps differ in their microphones alone.
    auto with = [](std::initializer_list<const char*> microphones) {
        std::vector<audio_device::SimulatedDevice> list{{"Headphones", false, true, 48000, 0},
                                                        {"Virtual Cable", false, true, 48000, 0}};
        for (const char* name : microphones) list.push_back({name, true, false, 48000, 0});
        return list;
    };
    ASSERT_TRUE(devices_->set_devices(with({"USB Mic"})));
    // Runs through the full limit on purpose, six passes of 500 ms, with USB Mic present at each
    // of them; on the manual clock this costs hardly any real time.
    EXPECT_FALSE(within(3000ms, [&] { return waiting().empty(); })) << "another microphone is not taken";
    ASSERT_TRUE(devices_->set_devices(with({"USB Mic", "Studio Mic"})));
    ASSERT_TRUE(within(3000ms, [&] { return waiting().empty(); }));
    // USB Mic was there first and is listed first, so the choice has to go by name.
    EXPECT_EQ(audio->with([](AudioPipeline& p) { return p.running_devices().input; }).value(), "Studio Mic");
}
