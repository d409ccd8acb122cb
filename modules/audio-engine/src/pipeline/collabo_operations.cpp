// The remote-ensemble bridge as the pipeline keeps it: one engine slot behind its own lock, which
// the output block only tries, and what is known of the loaded bridge for the collabo panel.

#include "vantor/audio-engine/pipeline/audio_pipeline.hpp"

namespace vantor::audio_engine {
namespace {

/// Room for any block a stream may hand the bridge: the buffer can grow up to 2048 frames before
/// the fixed 8192 no longer covers four of them.
std::size_t collabo_max_block(std::uint32_t buffer_size) noexcept {
    return buffer_size <= 2048 ? 8192 : 4 * static_cast<std::size_t>(buffer_size);
}

}  // namespace

Result<CollaboState> AudioPipeline::load_collabo_bridge(const std::string& path) {
    std::uint32_t rate = stats_->sample_rate.load();
    if (rate == 0) rate = config_.sample_rate;
    auto engine = CollaboEngine::load_bridge(path, rate, collabo_max_block(config_.buffer_size), collabo_);
    if (!engine) return tl::unexpected(engine.error());
    CollaboBridgeInfo info{(*engine)->name(), path, (*engine)->out_bus_names(), (*engine)->member_buses().size()};
    auto placed = collabo_engine_->with([&](CollaboSlot& slot) { slot = std::move(*engine); });
    if (!placed) return fail("collabo engine lock poisoned: {}", placed.error().message);
    collabo_bridge_ = std::move(info);
    collabo_->enabled.store(true);
    return collabo_state();
}

void AudioPipeline::unload_collabo_bridge() {
    collabo_->enabled.store(false);
    (void)collabo_engine_->with([](CollaboSlot& slot) { slot.reset(); });
    collabo_bridge_.reset();
}

CollaboState AudioPipeline::collabo_state() const {
    CollaboState state;
    if (collabo_bridge_) {
        state.loaded = true;
        state.bridge_name = collabo_bridge_->name;
        state.bridge_path = collabo_bridge_->path;
        state.out_bus_names = collabo_bridge_->out_bus_names;
        state.member_count = collabo_bridge_->member_count;
    }
    const CollaboParams& p = *collabo_;
    state.enabled = p.enabled.load();
    state.send_vocal = p.send_vocal.load();
    state.send_oke = p.send_oke.load();
    state.send_rms = p.send_rms.load();
    for (std::size_t j = 0; j < CollaboParams::kMembers; ++j) {
        state.member_gain[j] = p.member_gain[j].load();
        state.member_mute[j] = p.member_mute[j].load();
        state.member_rms[j] = p.member_rms[j].load();
    }
    return state;
}

}  // namespace vantor::audio_engine
