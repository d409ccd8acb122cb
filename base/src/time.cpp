/*
 * Formats an instant as UTC text in whole seconds, using the reentrant gmtime_r so that concurrent
 * calls share no buffer.
 */
#include "vantor/base/time.hpp"

#include <ctime>

namespace vantor::time {

std::string utc_text(std::chrono::system_clock::time_point instant) {
    std::time_t t = std::chrono::system_clock::to_time_t(instant);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return buffer;
}

}  // namespace vantor::time
