#include "vantor/vst3-host/foreign_call.hpp"

#include "vantor/base/log.hpp"
#include "vantor/base/realtime.hpp"
#include "vantor/base/realtime_log.hpp"

namespace vantor::vst3_host::detail {
namespace {
constexpr log::Target kLog{"vst3_host::instance"};
constexpr log::RealtimeTarget kAudioLog{"vst3_host::instance"};
}  // namespace

void log_foreign_throw(std::string_view name, std::string_view call) noexcept {
    if (realtime::on_audio_thread()) {
        kAudioLog.error("{}: {} threw; the plug-in is taken out of the sound", name, call);
        return;
    }
    try {
        kLog.error("{}: {} threw; the plug-in is taken out of the sound", name, call);
    } catch (...) {
        // Out of memory: the real-time log formats into a buffer of its own.
        kAudioLog.error("{}: {} threw; the plug-in is taken out of the sound", name, call);
    }
}

}  // namespace vantor::vst3_host::detail
