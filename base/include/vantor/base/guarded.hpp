#pragma once
/// `Guarded<T>`: a value that is reached only under its mutex.
///
/// When an exception leaves a `with` call the value may be half changed, so the guard is marked
/// poisoned for the rest of the run. It can still be locked; operations that care ask
/// `poisoned()` and refuse with `kPoisonedLock`. A guard made with `kWholeAfterThrow` holds a
/// value whose operations leave it whole when they throw: the exception passes and the guard
/// stays usable.
///
/// `with` waits for the lock, which an audio thread never may; it polls with `try_with`.

#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

#include "vantor/base/realtime.hpp"
#include "vantor/base/result.hpp"

namespace vantor {

namespace detail {
template <class R>
struct GuardedResult {
    using type = Result<R>;
};
template <class U>
struct GuardedResult<Result<U>> {
    using type = Result<U>;
};
}  // namespace detail

inline constexpr const char* kPoisonedLock = "poisoned lock: another task failed inside";

/// Chooses the guard whose value an exception leaves whole, which no exception poisons.
struct WholeAfterThrow {
    explicit WholeAfterThrow() = default;
};
inline constexpr WholeAfterThrow kWholeAfterThrow{};

template <class T>
class Guarded {
public:
    template <class... Args>
    explicit Guarded(Args&&... args) : value_(std::forward<Args>(args)...) {}
    template <class... Args>
    explicit Guarded(WholeAfterThrow, Args&&... args) : poisons_(false), value_(std::forward<Args>(args)...) {}

    Guarded(const Guarded&) = delete;
    Guarded& operator=(const Guarded&) = delete;

    /// Runs `fn(T&)` under the lock and returns what it returns (a `Result` as it is, any other
    /// value wrapped in one), or the poisoned-lock error without calling it. An exception from
    /// `fn` poisons the guard (unless made with `kWholeAfterThrow`) and is rethrown.
    template <class Fn>
    auto with(Fn&& fn) -> typename detail::GuardedResult<std::invoke_result_t<Fn, T&>>::type {
        realtime::assert_off_audio_thread();
        std::lock_guard lock(mutex_);
        if (poisoned_.load(std::memory_order_relaxed)) return fail_text(kPoisonedLock);
        return run(std::forward<Fn>(fn));
    }

    /// As `with`, but also when poisoned: for reads that only copy a value out.
    template <class Fn>
    auto with_even_if_poisoned(Fn&& fn) -> std::invoke_result_t<Fn, T&> {
        realtime::assert_off_audio_thread();
        std::lock_guard lock(mutex_);
        return guard_call(std::forward<Fn>(fn));
    }

    /// Tries the lock without waiting; nullopt when it is taken or poisoned.
    template <class Fn>
    auto try_with(Fn&& fn) -> std::optional<std::invoke_result_t<Fn, T&>>
        requires(!std::is_void_v<std::invoke_result_t<Fn, T&>>)
    {
        std::unique_lock lock(mutex_, std::try_to_lock);
        if (!lock.owns_lock() || poisoned_.load(std::memory_order_relaxed)) return std::nullopt;
        return guard_call(std::forward<Fn>(fn));
    }

    [[nodiscard]] bool poisoned() const noexcept { return poisoned_.load(std::memory_order_relaxed); }
    /// Marks the value broken past repair (an invariant of it no longer holds), as an exception
    /// does to a guard made without `kWholeAfterThrow`.
    void poison() noexcept { poisoned_.store(true, std::memory_order_relaxed); }

private:
    template <class Fn>
    auto run(Fn&& fn) -> typename detail::GuardedResult<std::invoke_result_t<Fn, T&>>::type {
        using R = std::invoke_result_t<Fn, T&>;
        if constexpr (std::is_void_v<R>) {
            guard_call(std::forward<Fn>(fn));
            return {};
        } else {
            return guard_call(std::forward<Fn>(fn));
        }
    }

    template <class Fn>
    decltype(auto) guard_call(Fn&& fn) {
        try {
            return std::forward<Fn>(fn)(value_);
        } catch (...) {
            if (poisons_) poisoned_.store(true, std::memory_order_relaxed);
            throw;
        }
    }

    std::mutex mutex_;
    std::atomic<bool> poisoned_{false};
    bool poisons_ = true;
    T value_;
};

}  // namespace vantor
