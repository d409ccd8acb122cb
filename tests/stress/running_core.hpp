#pragma once
/// The core as the window runs it, with its handlers, runtime and states, on the simulated
/// devices: its data below `home`, the key of sealed files in `key_file`, and a handle that opens
/// nothing and counts the events emitted. Calls go through the real dispatcher.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "dispatcher_fixture.hpp"
#include "vantor/app/core.hpp"
#include "vantor/audio-device/system.hpp"

namespace vantor::testing {

/// The recording handle, safe to ask from another thread than the watchdog's that emits.
class CountingHandle : public app::testing::RecordingHandle {
public:
    void emit(std::string_view event, const json::Value& payload) override {
        {
            std::lock_guard lock(mutex_);
            RecordingHandle::emit(event, payload);
        }
        emitted_.notify_all();
    }
    [[nodiscard]] std::size_t emitted() {
        std::lock_guard lock(mutex_);
        return events.size();
    }
    /// The events from the `first`-th on, once there are any, or none after `limit`.
    std::vector<std::string> wait_for_events_from(std::size_t first, std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        emitted_.wait_for(lock, limit, [&] { return events.size() > first; });
        return {events.begin() + static_cast<std::ptrdiff_t>(std::min(first, events.size())), events.end()};
    }

private:
    std::mutex mutex_;
    std::condition_variable emitted_;
};

class RunningCore {
public:
    RunningCore(const std::filesystem::path& home, const std::filesystem::path& key_file,
                app::WatchdogTiming watchdog_timing = {}) {
        audio_device::use_simulated_devices();
        ::setenv("XDG_DATA_HOME", home.c_str(), 1);
        app::Settings settings;
        settings.key_file = key_file.string();
        core_ = std::make_unique<app::Core>(std::move(settings), handle_);
        core_->setup_app(watchdog_timing);
    }
    ~RunningCore() {
        core_.reset();
        ::unsetenv("XDG_DATA_HOME");
    }
    RunningCore(const RunningCore&) = delete;
    RunningCore& operator=(const RunningCore&) = delete;

    /// Dispatches a call; its answer arrives as "ok <json>" or "err <message>".
    app::testing::Dispatch send(std::string_view name, json::Value args) {
        std::promise<std::string> promise;
        auto answer = promise.get_future();
        app::Call call{name, std::move(args), std::make_unique<app::testing::RecordingReply>(std::move(promise))};
        bool taken = core_->dispatcher().dispatch(std::move(call));
        return {taken, std::move(answer)};
    }

    /// The answer of a call whose arguments are JSON text; "unknown" when no command has the name.
    std::string call(std::string_view name, std::string_view args_json = "{}") {
        auto args = json::parse(args_json);
        if (!args) return "bad test arguments: " + args.error().text();
        app::testing::Dispatch dispatch = send(name, std::move(*args));
        return dispatch.taken ? dispatch.answer.get() : "unknown";
    }

    app::Core& core() noexcept { return *core_; }
    CountingHandle& handle() noexcept { return handle_; }

private:
    CountingHandle handle_;
    std::unique_ptr<app::Core> core_;
};

}  // namespace vantor::testing
