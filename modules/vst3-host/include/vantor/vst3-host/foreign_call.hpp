#pragma once
/// The one way into a plug-in's own code. Whatever the plug-in throws stops here, on whichever
/// thread made the call: it is logged with the plug-in's name and the call that threw, and the
/// caller is told, so that it takes the plug-in out of the sound. For the length of the call
/// the fault record names the plug-in, so that a crash inside it is laid at its door.

#include <atomic>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>

#include "vantor/vst3-host/plugin_fault.hpp"

namespace vantor::vst3_host {

/// The plug-in behind a call: its name for the log, its path for the fault record.
struct ForeignCode {
    std::string_view name;
    const char* path = "";  // NUL-terminated; outlives every call made into the plug-in
};

namespace detail {
/// "{name}: {call} threw", through the real-time log on an audio thread. Never throws.
void log_foreign_throw(std::string_view name, std::string_view call) noexcept;
}  // namespace detail

/// A call's value, or nothing when it threw; a call of no value answers `std::monostate`.
template <class R>
using ForeignAnswer = std::optional<std::conditional_t<std::is_void_v<R>, std::monostate, R>>;

/// Makes one call into plug-in code. Real-time safe as far as the call itself is; a throw is
/// logged without allocating.
template <class Call>
auto call_foreign(const ForeignCode& code, std::string_view call, Call&& fn) noexcept
    -> ForeignAnswer<std::invoke_result_t<Call&>> {
    RunningPlugin running(code.path);
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Call&>>) {
            fn();
            return std::monostate{};
        } else {
            return fn();
        }
    } catch (...) {
        detail::log_foreign_throw(code.name, call);
        return std::nullopt;
    }
}

/// A plug-in's record of its own calls: the first that threw, which takes it out for good. The
/// audio thread and the main thread may both call in (an editor opens while the chain runs).
class ForeignCalls {
public:
    /// As `call_foreign`, remembering the call when it threw. `call` is a literal.
    template <class Call>
    auto operator()(const ForeignCode& code, const char* call, Call&& fn) noexcept {
        auto answer = call_foreign(code, call, std::forward<Call>(fn));
        const char* none = nullptr;
        if (!answer) threw_.compare_exchange_strong(none, call, std::memory_order_relaxed);
        return answer;
    }
    /// The name of the first call that threw, or nullptr while none has.
    [[nodiscard]] const char* threw() const noexcept { return threw_.load(std::memory_order_relaxed); }
    [[nodiscard]] bool failed() const noexcept { return threw() != nullptr; }

private:
    std::atomic<const char*> threw_{nullptr};
};

}  // namespace vantor::vst3_host
