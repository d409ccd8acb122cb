#pragma once
/// A dispatcher over real states and runtime, with handlers chosen by the test, and replies that
/// can be waited for.

#include <algorithm>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <gtest/gtest.h>

#include "commands/handlers.hpp"
#include "vantor/app/dispatcher.hpp"

namespace vantor::app::testing {

/// What a call was answered with: "ok <json>" or "err <message>".
class RecordingReply : public Reply {
public:
    explicit RecordingReply(std::promise<std::string> promise) : promise_(std::move(promise)) {}
    void resolve(json::Value value) override { promise_.set_value("ok " + json::write(value)); }
    void reject(std::string message) override { promise_.set_value("err " + message); }

private:
    std::promise<std::string> promise_;
};

/// Records opened addresses and emitted events instead of acting on them.
class RecordingHandle : public AppHandle {
public:
    void emit(std::string_view event, const json::Value& payload) override {
        events.push_back(std::string(event) + " " + json::write(payload));
    }
    /// Sign-ins call it from threads of their own.
    Status open_url(std::string_view url) override {
        std::lock_guard lock(mutex);
        opened.emplace_back(url);
        if (!open_error.empty()) return fail_text(open_error);
        return ok();
    }
    std::size_t opened_count() {
        std::lock_guard lock(mutex);
        return opened.size();
    }
    /// Records the script when `label` is among `windows`.
    Status run_in_window(std::string_view label, std::string script) override {
        if (std::find(windows.begin(), windows.end(), label) == windows.end()) {
            return AppHandle::run_in_window(label, std::move(script));
        }
        scripts.push_back(std::string(label) + " " + script);
        return ok();
    }
    /// The window's entry in `addresses`, empty without one, when `label` is among `windows`.
    Result<std::string> window_address(std::string_view label) const override {
        if (std::find(windows.begin(), windows.end(), label) == windows.end()) return AppHandle::window_address(label);
        const auto found = addresses.find(std::string(label));
        return found != addresses.end() ? found->second : std::string();
    }
    std::vector<std::string> events, opened, windows, scripts;
    std::map<std::string, std::string> addresses;
    std::string open_error;
    std::mutex mutex;
};

struct Dispatch {
    bool taken;
    std::future<std::string> answer;
};

class DispatcherFixture {
public:
    explicit DispatcherFixture(const commands::HandlerTable& handlers)
        : dispatcher(states, handle, runtime, handlers) {}

    Dispatch send(std::string_view name, json::Value args) {
        std::promise<std::string> promise;
        auto answer = promise.get_future();
        Call call{name, std::move(args), std::make_unique<RecordingReply>(std::move(promise))};
        bool taken = dispatcher.dispatch(std::move(call));
        return {taken, std::move(answer)};
    }

    /// The answer of a call given as JSON text; "unknown" when the call was not taken.
    std::string call(std::string_view name, std::string_view args_json = "{}") {
        auto args = json::parse(args_json);
        if (!args) return "bad test arguments: " + args.error().text();
        Dispatch dispatch = send(name, std::move(*args));
        if (!dispatch.taken) return "unknown";
        return dispatch.answer.get();
    }

    States states;
    RecordingHandle handle;
    TaskRuntime runtime{2, 2};
    Dispatcher dispatcher;
};

}  // namespace vantor::app::testing
