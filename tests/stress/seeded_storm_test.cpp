// The storm that repeats: for each of a few fixed seeds one thread steps the core through random
// valid and invalid calls, bursts of samples that are not finite, devices that vanish and come
// back, plug-ins of our own that load, crash, hang or throw while they are vetted or misbehave in
// the chains after it, built-in effects put in and taken out, and renders on the simulated devices. Device time moves
// only in those renders and the watchdog's restarts are waited for, so a seed repeats step for step.
//
// After every step each call has been answered within 2 s (10 s in the sanitizers' builds) and
// no shared state reports a poisoned lock; every render leaves only finite samples on the cable.
// At the end the cable goes once more and comes back; with a clean tone on the microphone, every
// device back and the mix set as before the storm, the cable then carries the tone at the level
// it had before, within one second of device time.
//
// The seed is printed on failure. VANTOR_STORM_SEED runs one seed, VANTOR_STORM_STEPS sets the
// steps of each, and VANTOR_STORM_TRACE=1 prints every step as it starts, for a storm that ends
// the process.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <future>
#include <limits>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "audio_fixtures.hpp"
#include "commands/table.hpp"
#include "running_core.hpp"
#include "storm_calls.hpp"
#include "vantor/audio-device/simulated.hpp"
#include "vantor/vst3-host/probe.hpp"

namespace vantor {
namespace {

using namespace std::chrono_literals;
using commands::Kind;
using Clock = std::chrono::steady_clock;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitisers slow the program several times over, and each probe child starts as slowly.
constexpr auto kAnswerLimit = 10s;
constexpr auto kHangDeadline = 6000ms;
constexpr std::uint64_t kDefaultSteps = 100;
#else
constexpr auto kAnswerLimit = 2s;
/// The vetting's deadline when the storm adds the plug-in that hangs, which is refused there.
constexpr auto kHangDeadline = 1500ms;
constexpr std::uint64_t kDefaultSteps = 400;
#endif
/// The vetting's deadline for every other plug-in. A child that crashes, or vets a plug-in that
/// loads, ends in 0.1 s on an idle machine (0.5 s for the slow ones), but was seen to wait more
/// than 4 s for a core while every core was busy.
constexpr std::chrono::milliseconds kProbeDeadline = 20s;
/// How long the slow plug-ins take in setActive, in milliseconds: well inside the answer limit
/// with their vetting included.
constexpr const char* kSlowSwitch = "200";
/// A call still unanswered after this never will be: the core is stuck and the storm ends.
constexpr auto kStuckLimit = 30s;
/// Restarts at once after a stream error and never backs off (no restart stays in its window),
/// so that the restart a device step sets off has ended before the next step begins. The devices
/// keep their rates: no rate check.
constexpr app::WatchdogTiming kPromptWatchdog{
    .tick = 5ms, .settle = 50ms, .quiet = 0ms, .window = 0ms, .backoff = 0ms, .rate_check_every = 0};

constexpr std::uint32_t kRate = 48000;
constexpr double kToneHz = 1000, kToneAmplitude = 0.25;
constexpr double kMeasuredSeconds = 1.0, kSettledFrom = 0.75;  // the level counts from 750 ms on
constexpr double kLevelToleranceDb = 1.0;

constexpr std::uint64_t kSeeds[] = {1, 20261229, 424242, 9001};
constexpr std::size_t kKeptFailures = 25;

const std::filesystem::path kFixtures = VANTOR_FIXTURES;

/// Sends calls from a thread of its own, so that a call stuck on a lock cannot keep the storm
/// from seeing that it is stuck.
class Caller {
public:
    explicit Caller(testing::RunningCore& core) : core_(core), thread_([this] { run(); }) {}
    ~Caller() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;

    /// "ok <json>", "err <message>" or "unknown" (no command of that name), once answered.
    std::future<std::string> send(std::string name, json::Value args) {
        Job job{std::move(name), std::move(args), {}};
        auto answer = job.answer.get_future();
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_all();
        return answer;
    }

private:
    struct Job {
        std::string name;
        json::Value args;
        std::promise<std::string> answer;
    };

    void run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            app::testing::Dispatch dispatch = core_.send(job.name, std::move(job.args));
            if (!dispatch.taken) {
                job.answer.set_value("unknown");
                continue;
            }
            try {
                job.answer.set_value(dispatch.answer.get());
            } catch (const std::future_error&) {
                job.answer.set_value("dropped without an answer");
            }
        }
    }

    testing::RunningCore& core_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

std::vector<float> tone(std::size_t frames) {
    std::vector<float> samples(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        auto value = static_cast<float>(kToneAmplitude * std::sin(2 * M_PI * kToneHz * static_cast<double>(i) / kRate));
        samples[2 * i] = samples[2 * i + 1] = value;
    }
    return samples;
}

/// One seed's run on a core of its own.
class Storm {
public:
    Storm(std::uint64_t seed, std::uint64_t steps, const std::filesystem::path& folder,
          audio_device::SimulatedDevices& devices)
        : seed_(seed),
          steps_(steps),
          folder_(folder),
          devices_(devices),
          random_(seed),
          core_(folder / "share", folder / "key", kPromptWatchdog),
          caller_(core_),
          tracing_(testing::environment_number("VANTOR_STORM_TRACE", 0) != 0) {
        EXPECT_TRUE(testing::write_raw(tone_file(), tone(kRate)));
        testing::write_wav(folder_ / "tone.wav", tone(kRate / 10), 2, kRate);
        core_.core().states().probe_limits.deadline = kProbeDeadline;
        // The slow plug-ins take this long to switch on or off, in the vetting child too.
        ::setenv("VANTOR_FIXTURE_DELAY_MS", kSlowSwitch, 1);
        (void)core_.core().states().audio().with([&](audio_engine::AudioPipeline& p) {
            p.set_pauses(0ms, 0ms);
            stats_ = p.stats();
        });
    }

    void run() {
        describe("the set-up before the storm");
        call("start_audio", json::object({{"config", set_up_config()}}));
        known_setup();
        baseline_db_ = cable_level();
        ASSERT_GT(baseline_db_, -40.0) << "the tone must reach the cable before the storm";
        for (step_ = 1; step_ <= steps_; ++step_) {
            step();
            check_states();
        }
        step_ = steps_ + 1;
        // Last, the cable goes for a moment while the rest plays on: the stream must come back
        // with it, whatever the storm left running.
        describe("the cable gone for a moment");
        devices_present_ = {true, true, false};
        apply_devices();
        render(0.05, tone_file());
        describe("the clean tone after the storm, with every device back and the mix as before");
        devices_present_ = {true, true, true};
        apply_devices();
        known_setup();
        ensure_running();
        await_cable();
        double level = cable_level();
        if (!(std::abs(level - baseline_db_) <= kLevelToleranceDb)) {
            fail(fmt::format("the cable carries the tone at {:.1f} dBFS, before the storm {:.1f} dBFS", level,
                             baseline_db_));
        }
    }

    [[nodiscard]] std::vector<std::string> failures() const {
        std::vector<std::string> kept = failures_;
        if (failure_count_ > kKeptFailures)
            kept.push_back(fmt::format("and {} failures more", failure_count_ - kKeptFailures));
        return kept;
    }

private:
    enum class Action { call, invalid, effect, plugin, render, burst, vanish, back };
    struct Present {
        bool interface, headphones, cable;
    };

    unsigned below(unsigned n) { return static_cast<unsigned>(random_() % n); }
    bool coin() { return below(2) == 0; }
    template <typename T>
    T pick(std::initializer_list<T> choices) {
        return choices.begin()[below(static_cast<unsigned>(choices.size()))];
    }

    std::filesystem::path tone_file() const { return folder_ / "tone.f32"; }
    std::filesystem::path cable_file() const { return folder_ / "cable.f32"; }

    void describe(std::string what) {
        what_ = std::move(what);
        if (tracing_)
            std::fprintf(stderr, "seed %llu step %llu: %s\n", static_cast<unsigned long long>(seed_),
                         static_cast<unsigned long long>(step_), what_.c_str());
    }

    /// Keeps the first failures: a poisoned lock would repeat itself at every step after.
    void fail(const std::string& text) {
        if (++failure_count_ <= kKeptFailures) failures_.push_back(fmt::format("step {} ({}): {}", step_, what_, text));
    }

    /// Ends the process: a core whose call never comes back cannot be shut down.
    [[noreturn]] void stuck(std::string_view name) {
        fail(fmt::format("{} has not answered after {} s; the core is stuck and the storm ends here", name,
                         std::chrono::duration_cast<std::chrono::seconds>(kAnswerLimit + kStuckLimit).count()));
        std::fprintf(stderr, "VANTOR_STORM_SEED=%llu VANTOR_STORM_STEPS=%llu\n", static_cast<unsigned long long>(seed_),
                     static_cast<unsigned long long>(steps_));
        for (const auto& failure : failures_) std::fprintf(stderr, "%s\n", failure.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }

    /// `limit` is longer only for a call that waits for a plug-in's vetting.
    std::string call(std::string_view name, json::Value args = json::object(),
                     std::chrono::milliseconds limit = kAnswerLimit) {
        const auto sent = Clock::now();
        auto answer = caller_.send(std::string(name), std::move(args));
        if (answer.wait_for(limit) != std::future_status::ready) {
            if (answer.wait_for(kStuckLimit) != std::future_status::ready) stuck(name);
            fail(fmt::format("{} answered only after {:.1f} s", name,
                             std::chrono::duration<double>(Clock::now() - sent).count()));
        }
        std::string reply = answer.get();
        if (reply.find("poisoned") != std::string::npos) fail(fmt::format("{} answers {}", name, reply));
        return reply;
    }

    std::string call_described(std::string_view name, json::Value args,
                               std::chrono::milliseconds limit = kAnswerLimit) {
        describe(fmt::format("{} {}", name, json::write(args)));
        return call(name, std::move(args), limit);
    }

    /// A call on each shared state that would report its lock poisoned.
    void check_states() {
        for (std::string_view name :
             {"get_monitor_vocal", "setlist_save", "melodex_get_stats", "community_get_profile", "poll_all"}) {
            call(name);
        }
    }

    void step() {
        static constexpr std::pair<Action, unsigned> kWeights[] = {
            {Action::call, 26},   {Action::invalid, 20}, {Action::effect, 14}, {Action::plugin, 6},
            {Action::render, 16}, {Action::burst, 8},    {Action::vanish, 5},  {Action::back, 5},
        };
        unsigned roll = below(100);
        Action action = Action::render;
        for (const auto& [candidate, weight] : kWeights) {
            if (roll < weight) {
                action = candidate;
                break;
            }
            roll -= weight;
        }
        switch (action) {
            case Action::call:
                mix_call();
                break;
            case Action::invalid:
                invalid_call();
                break;
            case Action::effect:
                effect_call();
                break;
            case Action::plugin:
                plugin_call();
                break;
            case Action::render: {
                double seconds = pick({0.02, 0.05, 0.1, 0.25});
                describe(fmt::format("render {} s of the clean tone", seconds));
                render(seconds, tone_file());
                break;
            }
            case Action::burst:
                burst();
                break;
            case Action::vanish:
                vanish();
                break;
            case Action::back:
                describe("every device back");
                devices_present_ = {true, true, true};
                apply_devices();
                break;
        }
    }

    json::Value channel() { return json::Value(pick({"vocal", "karaoke", "bgm", "master"})); }

    /// A valid call on the mix, the start and the backing track; some values lie outside the
    /// ranges that the setters clamp to.
    void mix_call() {
        switch (below(13)) {
            case 0:
                call_described("set_channel_volume",
                               json::object({{"channel", channel()},
                                             {"volume", pick({0.0, 0.3, 0.75, 1.0, 1.5, 4.0, -1.0, 1e9})}}));
                return;
            case 1:
                call_described("set_channel_mute", json::object({{"channel", channel()}, {"muted", coin()}}));
                return;
            case 2:
                call_described("set_send_active", json::object({{"active", coin()}}));
                return;
            case 3:
                call_described(pick({"fx_send_set_level", "fx_send2_set_level"}),
                               json::object({{"level", pick({0.0, 0.2, 0.5, 1.0, 2.0, 1e6})}}));
                return;
            case 4:
                call_described(pick({"fx_send1_set_pre_insert", "fx_send2_set_pre_insert"}),
                               json::object({{"pre", coin()}}));
                return;
            case 5:
                call_described("master_limiter_set_enabled", json::object({{"enabled", coin()}}));
                return;
            case 6:
                if (coin()) {
                    call_described("master_limiter_set_ceiling",
                                   json::object({{"ceiling", pick({0.0, 0.5, 0.89, 1.0, 3.0})}}));
                } else {
                    call_described("master_limiter_set_threshold",
                                   json::object({{"threshold", pick({0.0, 0.063, 0.5, 1.0, 2.0})}}));
                }
                return;
            case 7:
                call_described("set_monitor_vocal", json::object({{"enabled", coin()}}));
                return;
            case 8:
                call_described("set_rehearsal_mode",
                               json::object({{"enabled", coin()}, {"outputInRehearsal", coin()}}));
                return;
            case 9:
                if (coin()) {
                    call_described("set_oke_pitch_semitones",
                                   json::object({{"semitones", pick({-30.0, -3.0, 0.0, 5.0, 30.0})}}));
                } else {
                    call_described(pick({"vocal_leveler_set_bypass", "oke_norm_set_bypass"}),
                                   json::object({{"bypass", coin()}}));
                }
                return;
            case 10:
                call_described("start_audio", json::object({{"config", start_config()}}));
                return;
            case 11:
                call_described(pick({"stop_audio", "start_audio"}), json::object());
                return;
            default:
                backing_track_call();
                return;
        }
    }

    /// Mostly a configuration the singer could choose on these devices; now and then one with a
    /// rate, a buffer or a device that no device can open.
    json::Value start_config() {
        json::Value config = set_up_config();
        config.set("sample_rate", pick({48000u, 44100u, 96000u}));
        config.set("buffer_size", pick({128u, 256u, 512u}));
        if (coin()) config.set("monitor_device", pick({"Interface", "Headphones"}));
        switch (below(6)) {
            case 0:
                config.set("sample_rate", pick({0u, 7u, 1000000u, 4294967295u}));
                break;
            case 1:
                config.set("buffer_size", pick({0u, 1u, 1u << 20, 4294967295u}));
                break;
            case 2:
                config.set(pick({"input_device", "output_device", "monitor_device"}), "Nowhere");
                break;
            default:
                break;
        }
        return config;
    }

    void backing_track_call() {
        switch (below(4)) {
            case 0:
                call_described("bgm_load",
                               json::object({{"filePath", (folder_ / pick({"tone.wav", "missing.wav"})).string()},
                                             {"volume", pick({0.5, 1.0, 1e6})}}));
                return;
            case 1:
                call_described("bgm_play", json::object());
                return;
            case 2:
                call_described("bgm_stop", json::object());
                return;
            default:
                call_described("bgm_set_volume", json::object({{"volume", pick({0.0, 0.4, 1.0, -5.0, 1e9})}}));
                return;
        }
    }

    /// Any command but those that reach outside the process, with an argument it must refuse or
    /// a name that is none; it must be refused and change nothing.
    void invalid_call() {
        const commands::Command* command = nullptr;
        do {
            command = &commands::kCommands[below(static_cast<unsigned>(commands::kCommands.size()))];
        } while (testing::kLeftOut.contains(command->name));
        if (command->argument_count == 0 || below(8) == 0) {
            std::string name(command->name);
            std::string capitalised = name;
            capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
            name = pick<std::string>({name + "_nope", name + " ", name.substr(0, name.size() - 1), capitalised});
            if (call_described(name, json::object()) != "unknown" && !is_command(name)) {
                fail("a name that is no command was taken");
            }
            return;
        }
        // One argument, chosen at random, with a value that its type refuses or, when it is
        // required, left out; the others are left out too.
        const commands::Argument& argument = command->arguments[below(command->argument_count)];
        json::Value args = json::object();
        if (argument.type.optional || coin()) args.set(std::string(argument.key), wrong_value(argument.type));
        std::string reply = call_described(command->name, std::move(args));
        if (!reply.starts_with("err ")) fail("an argument that its command must refuse was taken: " + reply);
    }

    static bool is_command(std::string_view name) {
        return std::any_of(commands::kCommands.begin(), commands::kCommands.end(),
                           [&](const commands::Command& command) { return command.name == name; });
    }

    /// A value that the argument's type refuses.
    json::Value wrong_value(const commands::Type& type) {
        switch (type.kind) {
            case Kind::text:
                return json::Value(pick({12, -1}));
            case Kind::boolean:
                return json::Value(pick({"true", "1"}));
            case Kind::f32:
            case Kind::f64:
                return json::Value("0.5");
            case Kind::u16:
                return pick({json::Value(-1), json::Value(2.0), json::Value(70000), json::Value("1")});
            case Kind::u32:
            case Kind::index:
                return pick({json::Value(-1), json::Value(2.5), json::Value("1")});
            case Kind::i8:
                return pick({json::Value(200), json::Value(-129), json::Value(0.5)});
            case Kind::enumeration:
                return pick({json::Value("no_such_value"), json::Value(3)});
            case Kind::record:
            case Kind::list:
                return json::Value("not what was asked");
            default:
                return json::Value(json::Array{});
        }
    }

    void effect_call() {
        static constexpr const char* kInsertEffects[] = {"vcomp", "tessel_eq", "quince_gate", "enhancer", "pitch_tune"};
        switch (below(6)) {
            case 0:
            case 1: {
                std::string effect = kInsertEffects[below(5)];
                call_described(effect + (coin() ? "_add_to_chain" : "_remove_from_chain"), json::object());
                return;
            }
            case 2:
                call_described(coin() ? "velour_verb_add_to_send" : "velour_verb_remove_from_send", json::object());
                return;
            case 3:
                effect_settings();
                return;
            case 4:
                call_described(pick({"remove_vst3_plugin", "remove_send_plugin", "remove_send2_plugin"}),
                               json::object({{"index", below(3)}}));
                return;
            default:
                if (coin()) {
                    call_described("set_plugin_bypass", json::object({{"index", below(3)}, {"bypass", coin()}}));
                } else if (coin()) {
                    call_described("move_insert_plugin",
                                   json::object({{"fromIndex", below(3)}, {"toIndex", below(3)}}));
                } else {
                    call_described("set_effect_bypass", json::object({{"bypass", coin()}}));
                }
                return;
        }
    }

    /// Settings at and past the ends of their ranges.
    void effect_settings() {
        switch (below(6)) {
            case 0:
                call_described("vcomp_set_params", json::object({{"thresholdDb", pick({-90.0, -20.0, 0.0, 40.0})},
                                                                 {"ratio", pick({0.0, 1.0, 4.0, 1000.0})},
                                                                 {"outputGainDb", pick({-90.0, 0.0, 24.0, 90.0})}}));
                return;
            case 1:
                call_described("tessel_eq_set_band", json::object({{"bandIndex", below(10)},
                                                                   {"freq", pick({0.0, 20.0, 1000.0, 1e6})},
                                                                   {"gainDb", pick({-60.0, 0.0, 12.0, 60.0})},
                                                                   {"q", pick({0.0, 0.7, 1000.0})}}));
                return;
            case 2:
                call_described("enhancer_set_params", json::object({{"wet", pick({0.0, 0.5, 10.0})},
                                                                    {"dry", pick({0.0, 1.0, 10.0})},
                                                                    {"outputGainDb", pick({-60.0, 0.0, 60.0})}}));
                return;
            case 3:
                call_described("velour_verb_set_params", json::object({{"mix", pick({0.0, 0.5, 1.0, 5.0})},
                                                                       {"decay", pick({0.1, 5.0, 1e6})},
                                                                       {"size", pick({0.0, 0.5, 10.0})}}));
                return;
            case 4:
                call_described("pitch_tune_set_params",
                               json::object({{"mix", pick({0.0, 1.0, 10.0})}, {"retuneMs", pick({0.0, 10.0, 1e6})}}));
                return;
            default:
                call_described("quince_gate_set_params",
                               json::object({{"masterThresholdDb", pick({-200.0, -40.0, 0.0, 20.0})},
                                             {"reductionDb", pick({-200.0, -20.0, 0.0})}}));
                return;
        }
    }

    /// One of our own plug-ins through the real add: the probe runs in a child copy of this
    /// program. One that loads goes in, also one slow to switch on or off; one that crashes, hangs
    /// or throws while vetted is refused, also when a saved session brings it back. The others get
    /// past the vetting and misbehave later, in the chains: they throw at 96 kHz, or after some
    /// thousand blocks put out NaN and throw from their reset, or put out NaN one block in a hundred.
    void plugin_call() {
        const std::string_view add = pick({"add_vst3_plugin", "add_send_plugin", "add_send2_plugin"});
        const std::string_view fixture =
            pick({"good.so", "crash.so", "hang.so", "fault_later.so", "active_throw.so", "rate_throw.so",
                  "processing_throw.so", "sometimes_nan.so", "slow_activate.so", "slow_deactivate.so"});
        const bool restoring = below(4) == 0;
        const std::chrono::milliseconds deadline = fixture == "hang.so" ? kHangDeadline : kProbeDeadline;
        core_.core().states().probe_limits.deadline = deadline;
        std::string reply =
            call_described(add, json::object({{"path", (kFixtures / fixture).string()}, {"fromRestore", restoring}}),
                           deadline + kAnswerLimit);
        core_.core().states().probe_limits.deadline = kProbeDeadline;
        const bool loads = fixture == "good.so" || fixture == "slow_activate.so" || fixture == "slow_deactivate.so";
        const bool refused = fixture == "crash.so" || fixture == "hang.so" || fixture == "fault_later.so" ||
                             fixture == "active_throw.so";
        if (loads && !reply.starts_with("ok ")) fail("a plug-in that loads was refused: " + reply);
        if (refused && !reply.starts_with("err ")) {
            fail("a plug-in that crashes, hangs or throws while vetted was let in: " + reply);
        }
    }

    /// The tone with samples that are not finite, or far too large, here and there or in a run.
    void burst() {
        static constexpr float kWild[] = {
            std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
            -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max(),
            -std::numeric_limits<float>::max(),      1e-42F};
        const std::size_t frames = kRate / pick({50u, 10u, 4u});
        std::vector<float> samples = tone(frames);
        const float wild = kWild[below(static_cast<unsigned>(std::size(kWild)))];
        const bool run = coin();
        const std::size_t first = below(static_cast<unsigned>(frames));
        const std::size_t count = run ? std::min<std::size_t>(frames - first, 1 + below(4800)) : 1 + below(8);
        for (std::size_t n = 0; n < count; ++n) {
            std::size_t frame = run ? first + n : below(static_cast<unsigned>(frames));
            samples[2 * frame] = wild;
            if (coin()) samples[2 * frame + 1] = wild;
        }
        EXPECT_TRUE(testing::write_raw(folder_ / "burst.f32", samples));
        describe(fmt::format("render {} frames of the tone with {} {} of {}", frames, count,
                             run ? "frames in a run" : "scattered frames", wild));
        render(static_cast<double>(frames) / kRate, folder_ / "burst.f32");
    }

    void vanish() {
        switch (below(6)) {
            case 0:
                devices_present_.interface = false;
                break;
            case 1:
                devices_present_.cable = false;
                break;
            case 2:
                devices_present_.headphones = false;
                break;
            case 3:
                devices_present_.interface = devices_present_.headphones = false;
                break;
            case 4:
                devices_present_.cable = devices_present_.headphones = false;
                break;
            default:
                devices_present_ = {false, false, false};
                break;
        }
        describe(fmt::format("devices left: {}{}{}", devices_present_.interface ? "Interface " : "",
                             devices_present_.headphones ? "Headphones " : "",
                             devices_present_.cable ? "Virtual Cable" : ""));
        apply_devices();
    }

    /// Sets the devices that are present, then waits for the restart that a lost stream sets off.
    void apply_devices() {
        std::vector<audio_device::SimulatedDevice> list;
        for (auto& device : audio_device::default_simulated_devices()) {
            bool present = device.name == "Interface"    ? devices_present_.interface
                           : device.name == "Headphones" ? devices_present_.headphones
                                                         : devices_present_.cable;
            if (present) list.push_back(device);
        }
        const std::size_t emitted = core_.handle().emitted();
        if (auto set = devices_.set_devices(list); !set) {
            fail("the devices could not be set: " + set.error().message);
            return;
        }
        if (!stats_->stream_error.load()) return;
        auto events = core_.handle().wait_for_events_from(emitted, kStuckLimit);
        if (events.empty() && stats_->stream_error.load()) fail("the watchdog did not act on a lost stream");
    }

    void render(double seconds, const std::filesystem::path& play) {
        audio_device::RenderRequest request;
        request.seconds = seconds;
        request.loop = true;
        if (devices_present_.interface) request.play["Interface"] = play.string();
        if (devices_present_.cable) request.record["Virtual Cable"] = cable_file().string();
        std::filesystem::remove(cable_file());
        auto rendered = devices_.render(request);
        if (!rendered) {
            fail("the render failed: " + rendered.error().message);
            return;
        }
        if (!devices_present_.cable) return;
        std::vector<float> cable = testing::read_raw(cable_file());
        for (std::size_t i = 0; i < cable.size(); ++i) {
            if (!std::isfinite(cable[i])) {
                fail(fmt::format("the cable carries {} at sample {} of {}", cable[i], i, cable.size()));
                return;
            }
        }
    }

    /// Waits for the watchdog to put the cable's sink back on its device, a few passes at most.
    void await_cable() {
        const auto from = Clock::now();
        while (Clock::now() - from < kAnswerLimit) {
            auto cable = stats_->cable.with_even_if_poisoned([](audio_engine::CableStatus& c) { return c; });
            if (cable.open && !stats_->cable_lost.load()) return;
            std::this_thread::sleep_for(5ms);
        }
        fail(fmt::format("the cable's sink was not back {} s after its device",
                         std::chrono::duration_cast<std::chrono::seconds>(kAnswerLimit).count()));
    }

    /// The level of the tone on the cable once a second of device time has settled it, in dBFS.
    double cable_level() {
        render(kMeasuredSeconds, tone_file());
        std::vector<float> cable = testing::read_raw(cable_file());
        const auto first = static_cast<std::size_t>(2 * kSettledFrom * kRate);
        if (cable.size() <= first) {
            fail(fmt::format("the cable carried {} samples in {} s", cable.size(), kMeasuredSeconds));
            return -std::numeric_limits<double>::infinity();
        }
        double sum = 0;
        for (std::size_t i = first; i < cable.size(); ++i) sum += double(cable[i]) * cable[i];
        return 10 * std::log10(sum / static_cast<double>(cable.size() - first));
    }

    /// The mix as the storm found it, every effect and plug-in out and the backing track stopped.
    void known_setup() {
        const std::pair<std::string_view, double> faders[] = {
            {"vocal", 0.75}, {"karaoke", 0.65}, {"bgm", 0.4}, {"master", 0.8}};
        for (const auto& [name, volume] : faders) {
            call("set_channel_volume", json::object({{"channel", name}, {"volume", volume}}));
            call("set_channel_mute", json::object({{"channel", name}, {"muted", false}}));
        }
        call("set_send_active", json::object({{"active", false}}));
        call("fx_send_set_level", json::object({{"level", 0.0}}));
        call("fx_send2_set_level", json::object({{"level", 0.0}}));
        call("fx_send1_set_pre_insert", json::object({{"pre", false}}));
        call("fx_send2_set_pre_insert", json::object({{"pre", false}}));
        call("master_limiter_set_enabled", json::object({{"enabled", true}}));
        call("master_limiter_set_ceiling", json::object({{"ceiling", 0.89}}));
        call("master_limiter_set_threshold", json::object({{"threshold", 1.0}}));
        call("set_monitor_vocal", json::object({{"enabled", true}}));
        call("set_rehearsal_mode", json::object({{"enabled", false}, {"outputInRehearsal", false}}));
        call("set_oke_pitch_semitones", json::object({{"semitones", 0.0}}));
        call("vocal_leveler_set_bypass", json::object({{"bypass", true}}));
        call("oke_norm_set_bypass", json::object({{"bypass", true}}));
        call("set_effect_bypass", json::object({{"bypass", false}}));
        call("bgm_stop");
        for (std::string_view remove : {"remove_vst3_plugin", "remove_send_plugin", "remove_send2_plugin"}) {
            for (int slot = 0; slot < 32 && call(remove, json::object({{"index", 0}})).starts_with("ok "); ++slot) {
            }
        }
    }

    /// The microphone and the monitor on the interface, the stream on the cable.
    static json::Value set_up_config() {
        return json::object({{"input_device", "Interface"},
                             {"output_device", "Virtual Cable"},
                             {"sample_rate", kRate},
                             {"buffer_size", 256u},
                             {"audio_api", "wasapi_shared"}});
    }

    /// A restart that failed while a device was away leaves the audio stopped, as the page then
    /// shows; the singer starts it again with the devices of the set-up.
    void ensure_running() {
        bool on_set_up = core_.core().states().audio().with_even_if_poisoned([](audio_engine::AudioPipeline& p) {
            return p.running() && p.config().input_device == "Interface" && p.config().output_device == "Virtual Cable";
        });
        if (!on_set_up) call("start_audio", json::object({{"config", set_up_config()}}));
    }

    const std::uint64_t seed_, steps_;
    const std::filesystem::path folder_;
    audio_device::SimulatedDevices& devices_;
    std::mt19937_64 random_;
    testing::RunningCore core_;
    Caller caller_;
    const bool tracing_;
    std::shared_ptr<audio_engine::AudioSessionStats> stats_;
    Present devices_present_{true, true, true};
    std::uint64_t step_ = 0;
    std::string what_;
    double baseline_db_ = 0;
    std::vector<std::string> failures_;
    std::size_t failure_count_ = 0;
};

class SeededStorm : public ::testing::TestWithParam<std::uint64_t> {
protected:
    void SetUp() override {
        devices_ = &audio_device::use_simulated_devices();
        ASSERT_TRUE(devices_->set_devices(audio_device::default_simulated_devices()));
#if defined(__SANITIZE_ADDRESS__)
        // The probe's children crash as the system delivers it, so that the crash is seen as one.
        const char* options = std::getenv("ASAN_OPTIONS");
        ::setenv("ASAN_OPTIONS", fmt::format("{}:handle_segv=0:handle_abort=0", options ? options : "").c_str(), 1);
#endif
    }

    testing::TempDir folder_;
    audio_device::SimulatedDevices* devices_ = nullptr;
};

TEST_P(SeededStorm, LeavesTheStreamCarryingTheToneAtItsLevel) {
    std::uint64_t seed = GetParam();
    if (std::uint64_t chosen = testing::environment_number("VANTOR_STORM_SEED", 0); chosen != 0) {
        if (seed != kSeeds[0]) GTEST_SKIP() << "VANTOR_STORM_SEED runs one seed";
        seed = chosen;
    }
    const std::uint64_t steps = testing::environment_number("VANTOR_STORM_STEPS", kDefaultSteps);
    SCOPED_TRACE(fmt::format("VANTOR_STORM_SEED={} VANTOR_STORM_STEPS={}", seed, steps));

    Storm storm(seed, steps, folder_.path(), *devices_);
    storm.run();
    for (const auto& failure : storm.failures()) ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededStorm, ::testing::ValuesIn(kSeeds));

}  // namespace
}  // namespace vantor
