/*
 * Watches the audio pipeline from a thread of its own and repairs it without the user. Each pass
 * first tries to bring back single devices that were lost, then looks for a stream error or a
 * changed device rate, and on either sign restarts the whole pipeline. Restarts are held back by a
 * quiet period after the last one and by a longer back-off when they come too often. All waiting
 * goes through the clock, so cancelling it ends the thread.
 */
#include "vantor/app/watchdog.hpp"

#include <condition_variable>
#include <mutex>

#include "vantor/audio-device/system.hpp"
#include "vantor/base/log.hpp"
#include "vantor/bgm-player/installed_player.hpp"

namespace vantor::app {
namespace {

using audio_engine::AudioConfig;
using audio_engine::AudioPipeline;
using audio_engine::NotedRate;
using audio_engine::Rejoinable;

constexpr log::Target kLog{"vantor_desk_lib"};

class SteadyClock final : public WatchdogClock {
public:
    time_point now() override { return std::chrono::steady_clock::now(); }
    bool wait(std::chrono::milliseconds period) override {
        std::unique_lock lock(mutex_);
        // True means the full period passed, false that the clock was cancelled. Cancellation is
        // permanent: every later wait returns false at once.
        return !wake_.wait_for(lock, period, [this] { return cancelled_; });
    }
    void cancel() override {
        {
            std::lock_guard lock(mutex_);
            cancelled_ = true;
        }
        wake_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool cancelled_ = false;
};

/// The stored configuration with the devices the streams ran on in place of "the default": a
/// restart that followed a new default could put the main mix on the singer's headphones. A
/// device that has gone then fails the restart instead.
AudioConfig pinned_config(const AudioPipeline& p) {
    AudioConfig config = p.config();
    const audio_engine::ResolvedDevices ran = p.running_devices();
    if (!config.input_device && !ran.input.empty()) config.input_device = ran.input;
    // Only separate streams mix on the main output itself; the other arrangements name it.
    if (!config.output_device && !ran.output.empty() &&
        p.arrangement() == audio_engine::Arrangement::separate_streams) {
        config.output_device = ran.output;
    }
    return config;
}

}  // namespace

std::unique_ptr<WatchdogClock> steady_watchdog_clock() {
    return std::make_unique<SteadyClock>();
}

PipelineWatchdog::PipelineWatchdog(audio_engine::AppAudioState audio,
                                   std::shared_ptr<audio_engine::AudioSessionStats> stats, Emit emit,
                                   WatchdogTiming timing, std::unique_ptr<WatchdogClock> clock)
    : audio_(std::move(audio)),
      stats_(std::move(stats)),
      emit_(std::move(emit)),
      timing_(timing),
      clock_(std::move(clock)),
      last_restart_(clock_->now() - timing.window) {}

void PipelineWatchdog::start() {
    thread_ = std::thread([this] { run(); });
}

// Cancelling must come before the join, or the thread would go on with its passes. A pass that is
// busy is waited for; a watchdog that was not started has nothing to join.
void PipelineWatchdog::stop() {
    clock_->cancel();
    if (thread_.joinable()) thread_.join();
}

bool PipelineWatchdog::wait(std::chrono::milliseconds period) {
    return clock_->wait(period);
}

void PipelineWatchdog::run() {
    while (wait(timing_.tick) && pass()) {
    }
}

// Compares the rates noted for the devices with their present ones. The state is only tried for,
// and the devices are asked after it is let go, so a slow query does not hold up its other users.
// A stopped pipeline gives an empty list and so no drift.
bool PipelineWatchdog::check_sample_rate_drift() {
    auto noted = audio_->try_with([](AudioPipeline& p) {
        return p.running() ? std::pair{p.noted_default_rates(), p.config().sample_rate}
                           : std::pair{std::vector<NotedRate>{}, std::uint32_t{0}};
    });
    if (!noted) return false;
    const auto& [rates, running_rate] = *noted;
    for (const NotedRate& device : rates) {
        // Zero means there is no noted rate to compare with.
        if (device.rate == 0) continue;
        auto now =
            audio_device::backend(audio_device::Api::wasapi_shared).default_config(device.device, device.direction);
        if (!now || !*now || (*now)->sample_rate == 0 || (*now)->sample_rate == device.rate) continue;
        // An idle sound-server device takes the rate of the first stream on it, ours included: a
        // device now at the rate the streams run at was moved by them, not by its driver.
        if ((*now)->sample_rate == running_rate) continue;
        kLog.warn("[recovery] {} device '{}' default {}Hz != {}Hz at the last start — vendor-driver SR change?",
                  device.direction == audio_device::Direction::input ? "input" : "monitor", device.device,
                  (*now)->sample_rate, device.rate);
        return true;
    }
    return false;
}

void PipelineWatchdog::tend(Rejoinable output) {
    const bool cable = output == Rejoinable::cable, input = output == Rejoinable::input;
    const std::string_view what = cable ? "virtual cable" : input ? "microphone" : "monitor";
    // Holds the name of the device last refused for this output, so that its messages are not
    // logged again on each pass.
    std::string& refused = refused_[static_cast<std::size_t>(output)];
    auto& lost = cable ? stats_->cable_lost : input ? stats_->input_lost : stats_->monitor_lost;
    // The exchange takes the flag and clears it in one step, so a loss reported just afterwards
    // stays set for the next pass.
    if (lost.exchange(false)) {
        (void)audio_->with([&](AudioPipeline& p) { p.release_lost(output); });
    }
    auto waiting = audio_->try_with([&](AudioPipeline& p) {
        // The cable plays on the shared-mode host whatever the start's own API.
        return std::pair{p.running() ? p.waiting(output) : std::string(),
                         cable ? audio_device::Api::wasapi_shared : p.config().audio_api};
    });
    if (!waiting || waiting->first.empty()) return;
    const auto& [device, api] = *waiting;
    auto& backend = audio_device::backend(api);
    std::optional<std::string> listed;
    if (device == audio_engine::kAnyMicrophone) {
        listed = audio_engine::unnamed_microphone(backend);
    } else if (auto config = backend.default_config(
                   device, input ? audio_device::Direction::input : audio_device::Direction::output);
               config && *config) {
        listed = device;
    }
    // The device is not there yet; a later pass asks again.
    if (!listed) return;
    if (refused != device) kLog.info("[recovery] {} device '{}' is back — restoring the {}", what, *listed, what);
    Status back = ok();
    (void)audio_->with([&](AudioPipeline& p) {
        // Asked again under the lock: while the device was looked up, the pipeline may have been
        // stopped or begun to wait for another device.
        if (p.running() && p.waiting(output) == device) back = p.rejoin(output);
    });
    if (back) {
        refused.clear();
    } else if (refused != device) {
        // Tried again on every pass; said once.
        kLog.warn("[recovery] {} on '{}' could not be restored: {}", what, *listed, back.error().message);
        refused = device;
    }
}

// One round of the watch; false ends the thread. A stream error skips the single repairs and the
// rate check.
bool PipelineWatchdog::pass() {
    ++tick_;
    bool error = stats_->stream_error.load();
    if (!error) {
        tend(Rejoinable::input);
        tend(Rejoinable::monitor);
        tend(Rejoinable::cable);
    }
    // With rate_check_every at 10 the rates are compared on passes 10, 20, 30 and so on; zero or
    // less turns the check off.
    bool rate_changed = !error && timing_.rate_check_every > 0 &&
                        tick_ % static_cast<std::uint64_t>(timing_.rate_check_every) == 0 && check_sample_rate_drift();
    if (!error && !rate_changed) return true;
    // The error flag stays set here, so an error met in the quiet period is acted on once it is
    // over. A rate change is not remembered and has to be found again.
    if (clock_->now() - last_restart_ < timing_.quiet) return true;
    if (backoff_until_) {
        if (clock_->now() < *backoff_until_) {
            // During back-off the sign is dropped, unlike in the quiet period, so only an error
            // raised later can cause a restart.
            stats_->stream_error.store(false);
            return true;
        }
        backoff_until_.reset();
        restart_times_.clear();
        kLog.info("[recovery] back-off window cleared — re-arming");
    }
    std::string_view reason = error ? kStreamErrorReason : kRateChangeReason;
    kLog.info("[recovery] {} detected — restarting pipeline", reason);
    if (!wait(timing_.settle)) return false;
    // Cleared after the settling time and before the restart: errors that came in a burst count as
    // one, while an error from the new streams is kept.
    stats_->stream_error.store(false);

    if (audio_->poisoned()) {
        kLog.error("[recovery] audio state lock poisoned — automatic recovery ends");
        return false;
    }
    // Stays empty when no restart was attempted, which is then neither counted nor announced.
    std::optional<Status> outcome;
    (void)audio_->with([&](AudioPipeline& p) {
        if (!p.running()) {
            // Stopped by the user since the sign was raised: starting it would put the microphone on air.
            kLog.info("[recovery] pipeline stopped meanwhile — sign dropped");
            return;
        }
        outcome = p.restart(pinned_config(p));
        // A device that came back at another rate would play the track off pitch and speed.
        if (*outcome) bgm_player::fit_to_rate(p);
    });
    if (!outcome) return true;

    // Read after the restart, so the quiet period runs from its end and not from the sign.
    auto now = clock_->now();
    last_restart_ = now;
    while (!restart_times_.empty() && now - restart_times_.front() >= timing_.window) restart_times_.pop_front();
    std::size_t recent = restart_times_.size();
    restart_times_.push_back(now);
    // Failed attempts count too. With a window of 60 seconds and attempts at 0, 20 and 40, the
    // third finds two recent ones and starts the back-off; had it come at 60, the first would have
    // left the window.
    if (recent >= 2) {
        kLog.warn("[recovery] {} restart attempts in {}s — backing off {}s", recent + 1,
                  std::chrono::duration_cast<std::chrono::seconds>(timing_.window).count(),
                  std::chrono::duration_cast<std::chrono::seconds>(timing_.backoff).count());
        backoff_until_ = now + timing_.backoff;
    }
    if (!*outcome) {
        kLog.error("[recovery] pipeline restart failed: {}", outcome->error().message);
        emit_("audio:auto-recovery-failed", outcome->error().message);
    } else {
        kLog.info("[recovery] pipeline restart succeeded");
        emit_("audio:auto-recovered", reason);
    }
    return true;
}

}  // namespace vantor::app
