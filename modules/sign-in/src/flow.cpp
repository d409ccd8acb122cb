#include "flow.hpp"

#include <chrono>
#include <exception>
#include <future>
#include <memory>

#include "vantor/platform/crypto.hpp"

namespace vantor::sign_in {

Result<std::string> make_state() {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string state;
    std::array<std::uint8_t, 64> pool{};
    while (state.size() < 32) {
        if (auto filled = crypto::random_bytes(pool); !filled) return tl::unexpected(filled.error());
        // 248 = 4 * 62: bytes at or above it would favour the first characters.
        for (std::uint8_t byte : pool)
            if (byte < 248 && state.size() < 32) state += kAlphabet[byte % 62];
    }
    return state;
}

namespace detail {

Redirect await_redirect(const SignInHost& host, Listener listener, std::string state, SuccessPage page) {
    auto promise = std::make_shared<std::promise<Result<std::string>>>();
    auto outcome = promise->get_future();
    auto owned = std::make_shared<Listener>(std::move(listener));
    host.spawn_blocking([promise, owned, state = std::move(state), page, limit = host.redirect_limit]() mutable {
        try {
            // The port is free again before the waiting sign-in hears the outcome, so a sign-in
            // started right after this one can bind it.
            auto code = wait_for_oauth_redirect(std::move(*owned), std::move(state), limit, page);
            owned.reset();
            promise->set_value(std::move(code));
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    try {
        return {outcome.get(), false};
    } catch (const std::exception& error) {
        return {fail_text(error.what()), true};
    }
}

std::int64_t expiry_millis(std::uint64_t seconds) {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    if (since.count() < 0) return 0;
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(since);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(since - whole);
    return (whole.count() + static_cast<std::int64_t>(seconds)) * 1000 + millis.count();
}

}  // namespace detail
}  // namespace vantor::sign_in
