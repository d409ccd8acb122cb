#pragma once
/// Times as the program stores them: UTC text "%Y-%m-%dT%H:%M:%SZ".

#include <chrono>
#include <string>

namespace vantor::time {

/// "2026-03-01T09:05:07Z" for the given instant, to the whole second.
[[nodiscard]] std::string utc_text(std::chrono::system_clock::time_point instant);

[[nodiscard]] inline std::string utc_now_text() {
    return utc_text(std::chrono::system_clock::now());
}

}  // namespace vantor::time
