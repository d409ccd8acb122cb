#include "vantor/audio-engine/pipeline/audio_pipeline.hpp"

#include "vantor/base/log.hpp"

namespace vantor::audio_engine {
namespace {
constexpr log::Target kLog{"audio_engine::pipeline"};

SharedChain new_chain(const AudioConfig& config) {
    // A chain that threw stays whole (a slot's failed set-up costs the slot): poisoned, the audio
    // thread would skip it for the rest of the run.
    auto chain =
        std::make_shared<Guarded<vst3_host::EffectChain>>(kWholeAfterThrow, config.sample_rate, config.buffer_size);
    (void)chain->with([](vst3_host::EffectChain& c) { c.set_bypass(false); });
    return chain;
}
}  // namespace

AudioPipeline::AudioPipeline(AudioConfig config)
    : config_(std::move(config)),
      requested_{config_.sample_rate, config_.buffer_size},
      mixer_(std::make_shared<MixerParams>()),
      stats_(std::make_shared<AudioSessionStats>()),
      gate_status_(gate_engine::new_gate_status_cell()),
      bgm_(std::make_shared<Guarded<BackingSlot>>()),
      youtube_(std::make_shared<YtFeed>()),
      yt_bridge_(std::make_shared<Guarded<YtAudioBridge>>(youtube_, stats_)),
      insert_(new_chain(config_)),
      send1_(new_chain(config_)),
      send2_(new_chain(config_)),
      pitch_(std::make_shared<PitchParams>()),
      normalizer_(std::make_shared<oke_normalizer::OkeNormalizerShared>()),
      leveler_(std::make_shared<vocal_leveler::VocalLevelerShared>()),
      collabo_engine_(std::make_shared<Guarded<CollaboSlot>>()),
      collabo_(std::make_shared<CollaboParams>()) {}

AudioPipeline::~AudioPipeline() {
    drop_stream();
}

void AudioPipeline::drop_stream() noexcept {
    stream_.reset();
}

void AudioPipeline::set_rehearsal(bool rehearsal, bool output_in_rehearsal) {
    rehearsal_ = rehearsal;
    bool muted = rehearsal && !output_in_rehearsal;
    mixer_->main_output_muted.store(muted);
    kLog.info("Rehearsal={} output_in_rehearsal={} -> main output {}", rehearsal, output_in_rehearsal,
              muted ? "MUTED (monitor only)" : "active (VB-Cable)");
}

void AudioPipeline::set_bgm_route_to_oke(bool oke) {
    mixer_->bgm_route_to_oke.store(oke);
    kLog.info("BGM routing: {}", oke ? "OKE (singing)" : "BGM (standby)");
}

void AudioPipeline::set_gate_config(const gate_engine::GateConfig& config) {
    gate_config_ = config;
    if (!stream_) return;
    (void)stream_->gate_control()->pending.with(
        [&](std::optional<gate_engine::GateConfig>& pending) { pending = config; });
}

void AudioPipeline::request_gate_lock_toggle() noexcept {
    if (stream_) stream_->gate_control()->toggle_request.store(true);
}

ResolvedDevices AudioPipeline::running_devices() const {
    return stream_ ? stream_->devices() : ResolvedDevices{};
}

PathLatency AudioPipeline::latency() {
    return stream_ ? stream_->latency() : PathLatency{};
}

std::optional<Arrangement> AudioPipeline::arrangement() const {
    if (!stream_) return std::nullopt;
    return stream_->arrangement();
}

void AudioPipeline::set_main_thread(std::thread::id main, std::function<void(std::function<void()>)> post) {
    main_thread_ = main;
    post_to_main_ = std::move(post);
}

void AudioPipeline::set_up_chains(std::uint32_t rate, std::uint32_t block) {
    std::size_t frames = block != 0 ? block : 1024;
    auto chains = std::vector<SharedChain>{insert_, send1_, send2_};
    auto set_up = [chains, rate, frames] {
        for (const auto& chain : chains) {
            auto done = chain->with([&](vst3_host::EffectChain& c) -> Status {
                if (c.sample_rate() == rate && c.max_block_frames() == frames) return ok();
                kLog.info("Setting up effects again for {} Hz", rate);
                return c.prepare(rate, frames);
            });
            if (!done) kLog.warn("{}", done.error().message);
        }
    };
    if (post_to_main_ && main_thread_ && std::this_thread::get_id() != *main_thread_) {
        post_to_main_(set_up);
    } else {
        set_up();
    }
}

AppAudioState new_shared_pipeline(AudioConfig config) {
    // Its operations catch what would leave it half changed (a failed stream attempt, a slot
    // whose set-up throws): a task that fails inside answers its error and the next one runs.
    return std::make_shared<Guarded<AudioPipeline>>(kWholeAfterThrow, std::move(config));
}

}  // namespace vantor::audio_engine
