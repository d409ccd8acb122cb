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
            promise->set_value(wait_for_oauth_redirect(std::move(*owned), std::move(state), limit, page));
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

Result<json::Value> object_body(const std::string& body) {
    auto doc = json::parse(body);
    if (!doc) return fail_text(doc.error().text());
    if (!doc->is_object()) return fail_text("invalid type: expected an object");
    return std::move(*doc);
}

Result<std::string> text_member(const json::Value& doc, std::string_view key) {
    const json::Value* member = doc.find(key);
    if (member == nullptr) return fail("missing field `{}`", key);
    if (!member->is_string()) return fail("invalid type for `{}`, expected a string", key);
    return member->as_string();
}

Result<std::optional<std::string>> optional_text(const json::Value& doc, std::string_view key) {
    const json::Value* member = doc.find(key);
    if (member == nullptr || member->is_null()) return std::optional<std::string>{};
    if (!member->is_string()) return fail("invalid type for `{}`, expected a string", key);
    return std::optional<std::string>{member->as_string()};
}

Result<std::optional<std::uint64_t>> optional_unsigned(const json::Value& doc, std::string_view key) {
    const json::Value* member = doc.find(key);
    if (member == nullptr || member->is_null()) return std::optional<std::uint64_t>{};
    if (const auto* value = std::get_if<std::uint64_t>(&member->storage())) return std::optional{*value};
    if (const auto* value = std::get_if<std::int64_t>(&member->storage()); value && *value >= 0)
        return std::optional{static_cast<std::uint64_t>(*value)};
    return fail("invalid type for `{}`, expected an unsigned integer", key);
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
