#pragma once
/// The one error convention of the program: an operation returns its value or one message text.
/// Nothing is thrown across a module's interface.

#include <string>
#include <utility>

#include <fmt/format.h>
#include <tl/expected.hpp>

namespace vantor {

/// A failure: the message shown to the user or written to the log, unchanged.
struct Error {
    std::string message;

    friend bool operator==(const Error&, const Error&) = default;
};

template <class T>
using Result = tl::expected<T, Error>;

/// The value of an operation that succeeds with nothing to report.
using Status = Result<void>;

/// A failure whose message is formatted like fmt::format.
template <class... Args>
[[nodiscard]] tl::unexpected<Error> fail(fmt::format_string<Args...> format, Args&&... args) {
    return tl::unexpected(Error{fmt::format(format, std::forward<Args>(args)...)});
}

[[nodiscard]] inline tl::unexpected<Error> fail_text(std::string message) {
    return tl::unexpected(Error{std::move(message)});
}

/// Success of a `Status`.
[[nodiscard]] inline Status ok() {
    return {};
}

}  // namespace vantor
