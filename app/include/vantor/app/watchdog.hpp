#pragma once
/// Keeps the pipeline running without the singer's help. Every 500 ms it looks at the streams'
/// error flag, and every fifth pass at the default rates of the input and monitor devices; on
/// either sign it restarts the pipeline with the configuration it holds and reports the outcome
/// as "audio:auto-recovered" (the reason) or "audio:auto-recovery-failed" (the error). After a
/// restart it keeps quiet for 4 s; a third restart within 60 s starts a 300 s back-off.
///
/// The microphone, the monitor and the virtual cable are tended on every pass without a restart:
/// one whose device has gone is closed (the rest of the mix goes on; without the microphone the
/// voice is silent), and one that waits for its device plays on it again within a pass of the
/// device's return. Without a microphone named, the first that appears is taken.
///
/// A device is compared with its own default rate as noted at the last successful start, so a
/// 44.1 kHz microphone beside a 48 kHz output is no change; nor is a device that has taken the
/// rate the streams run at, which is what the program's own stream does to an idle device. A stream error found after
/// the user stopped the audio is dropped under the lock instead of starting it again.

#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "vantor/audio-engine/pipeline/audio_pipeline.hpp"

namespace vantor::app {

struct WatchdogTiming {
    std::chrono::milliseconds tick{500}, settle{800}, quiet{4000}, window{60000}, backoff{300000};
    int rate_check_every = 5;
};

/// The watchdog's time: the moment it reads, and the waits between its passes, which `cancel`
/// ends at once and for good. The steady clock in the program; tests move one by hand.
class WatchdogClock {
public:
    using time_point = std::chrono::steady_clock::time_point;
    virtual ~WatchdogClock() = default;
    [[nodiscard]] virtual time_point now() = 0;
    /// Returns after `period`, or false once `cancel` was called.
    virtual bool wait(std::chrono::milliseconds period) = 0;
    virtual void cancel() = 0;
};

[[nodiscard]] std::unique_ptr<WatchdogClock> steady_watchdog_clock();

class PipelineWatchdog {
public:
    using Emit = std::function<void(std::string_view event, std::string_view payload)>;

    static constexpr std::string_view kStreamErrorReason = "audio device stream error";
    static constexpr std::string_view kRateChangeReason = "vendor-driver SR change (poll)";

    PipelineWatchdog(audio_engine::AppAudioState audio, std::shared_ptr<audio_engine::AudioSessionStats> stats,
                     Emit emit, WatchdogTiming timing = {},
                     std::unique_ptr<WatchdogClock> clock = steady_watchdog_clock());
    ~PipelineWatchdog() { stop(); }

    /// Runs on a thread of its own until `stop` or a poisoned audio state.
    void start();
    /// Ends the thread, cutting a wait short; a restart in progress is finished first.
    void stop();

    /// True when the input or monitor device now reports another default rate than at the last
    /// successful start. Never waits for the audio state: a busy lock reports false.
    [[nodiscard]] bool check_sample_rate_drift();

private:
    void run();
    void tend(audio_engine::Rejoinable output);
    bool wait(std::chrono::milliseconds period);  // false when stopped
    bool pass();                                  // false when the watchdog must end

    audio_engine::AppAudioState audio_;
    std::shared_ptr<audio_engine::AudioSessionStats> stats_;
    Emit emit_;
    WatchdogTiming timing_;
    std::unique_ptr<WatchdogClock> clock_;

    std::uint64_t tick_ = 0;
    WatchdogClock::time_point last_restart_;
    std::deque<WatchdogClock::time_point> restart_times_;
    std::optional<WatchdogClock::time_point> backoff_until_;
    /// For the monitor, the cable and the microphone (by `Rejoinable`): the device that would not
    /// open at the last try.
    std::array<std::string, 3> refused_;

    std::thread thread_;
};

}  // namespace vantor::app
