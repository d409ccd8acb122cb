#include <cstdarg>
#include <mutex>

#include "libav.hpp"
#include "vantor/base/log.hpp"

namespace vantor::audio_file::libav {
namespace {

constexpr log::Target kLog{"audio_file::libav"};

// Damaged files make libav talk a lot; its lines are diagnostics, the caller reports the failure.
void forward(void* object, int level, const char* format, std::va_list arguments) {
    if (level > AV_LOG_WARNING || !log::enabled(log::Level::debug, kLog.name())) return;
    char line[1024];
    int print_prefix = 1;
    av_log_format_line2(object, level, format, arguments, line, sizeof line, &print_prefix);
    std::string_view text(line);
    while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    kLog.debug("{}", text);
}

}  // namespace

void route_log_once() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_callback(forward); });
}

}  // namespace vantor::audio_file::libav
