/*
 * Owns the broadcast sinks and, on shutdown, shuts each down in the order added before destroying
 * them all.
 */
#include "vantor/audio-engine/sinks/broadcast_bus.hpp"

#include "vantor/base/log.hpp"

namespace vantor::audio_engine {
namespace {
constexpr log::Target kLog{"audio_engine::broadcast"};
}

void BroadcastBus::add_sink(std::unique_ptr<BroadcastSink> sink) {
    kLog.info("[BroadcastBus] adding sink: {}", sink->name());
    sinks_.push_back(std::move(sink));
}

// A second call finds the list empty and does nothing.
void BroadcastBus::shutdown() noexcept {
    for (auto& sink : sinks_) {
        kLog.info("[BroadcastBus] shutting down sink: {}", sink->name());
        sink->shutdown();
    }
    sinks_.clear();
}

}  // namespace vantor::audio_engine
