// The pipeline's YouTube bridge operations: each takes the bridge's lock and nothing else.

#include "vantor/audio-engine/pipeline/audio_pipeline.hpp"

namespace vantor::audio_engine {

// The bridge starts at the configured rate; when the pipeline later starts at another, start()
// passes that on.
Result<std::uint16_t> AudioPipeline::start_yt_bridge(std::string page_origin) {
    const std::uint32_t rate = config().sample_rate;
    auto started = yt_bridge_->with([&](YtAudioBridge& b) { return b.start(rate, std::move(page_origin)); });
    if (!started) return tl::unexpected(started.error());
    return *started;
}

// Stops the bridge even if its lock is poisoned, unlike the other operations here.
void AudioPipeline::stop_yt_bridge() {
    (void)yt_bridge_->with_even_if_poisoned([](YtAudioBridge& b) {
        b.stop();
        return true;
    });
}

// Gives 0 if the lock is poisoned.
std::uint16_t AudioPipeline::yt_bridge_port() const {
    return yt_bridge_->with([](YtAudioBridge& b) { return b.port(); }).value_or(0);
}

YtPlayerState AudioPipeline::yt_bridge_state() const {
    auto state = yt_bridge_->with([](YtAudioBridge& b) { return b.player_state(); });
    // A poisoned lock and a player without a state both give the default value.
    if (!state || !state->state) return YtPlayerState{};
    return *state;
}

}  // namespace vantor::audio_engine
