#pragma once
/// The owner of the audio engine: the stored configuration, the running stream set and every
/// record that the audio threads share with the commands. One exists for the whole run, behind
/// the `AppAudioState` lock; the audio threads never see it, only the records it hands out.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "vantor/audio-engine/blocks/karaoke_source.hpp"
#include "vantor/audio-engine/blocks/output_block.hpp"
#include "vantor/audio-engine/collabo/collabo_engine.hpp"
#include "vantor/audio-engine/effects/builtin_effects.hpp"
#include "vantor/audio-engine/pipeline/audio_config.hpp"
#include "vantor/audio-engine/streams/stream_set.hpp"
#include "vantor/audio-engine/youtube/yt_bridge.hpp"
#include "vantor/vst3-host/add_policy.hpp"

namespace vantor::audio_engine {

/// A device's default rate when a start succeeded: the watchdog compares the device with it.
struct NotedRate {
    std::string device;
    audio_device::Direction direction = audio_device::Direction::input;
    std::uint32_t rate = 0;
};

/// A (rate, buffer) pair a start tries; buffer 0 leaves the size to the device.
struct Candidate {
    std::uint32_t rate = 0, buffer = 0;
    friend bool operator==(const Candidate&, const Candidate&) = default;
};

class AudioPipeline {
public:
    explicit AudioPipeline(AudioConfig config);
    ~AudioPipeline();

    /// Starts with the stored configuration, trying each candidate in turn (200 ms apart). A
    /// start while running succeeds and changes nothing. On success the stored rate and buffer
    /// are the effective ones.
    Status start();
    /// Closes the streams; succeeds also when stopped or when a lost stream cannot be paused.
    /// Logs "Audio pipeline stopped".
    Status stop();
    /// Stops, waits 300 ms, stores `config` and starts; a failed start leaves it fully stopped.
    Status restart(AudioConfig config);
    /// `restart` with a configuration the user asked for: its rate and buffer become the ones
    /// last requested, whatever the devices then give.
    Status restart_as_requested(AudioConfig config);

    /// For a configuration that names no main output (the first start, before the singer chose
    /// any) on the sound server: the virtual cable, found or made, becomes the main output, and the
    /// server's default sink the monitor when none is named, unless that is a cable or the null
    /// sink whose monitor is the microphone.
    /// Without a cable nothing changes.
    void choose_unnamed_devices();

    /// The candidates of the stored configuration (after the memory advice), in the order tried.
    [[nodiscard]] std::vector<Candidate> candidates() const;

    // Parameters and status. Setters clamp; none fails.
    void set_channel_volume(Channel c, float volume) noexcept { mixer_->set_volume(c, volume); }
    void set_channel_mute(Channel c, bool muted) noexcept { mixer_->set_muted(c, muted); }
    void set_rehearsal(bool rehearsal, bool output_in_rehearsal);
    void set_bgm_route_to_oke(bool oke);
    void set_gate_config(const gate_engine::GateConfig& config);
    void request_gate_lock_toggle() noexcept;
    [[nodiscard]] gate_engine::GateStatus gate_status() const noexcept { return gate_status_->unpack(); }

    /// The stored configuration: after a start, with the rate and buffer the devices gave.
    [[nodiscard]] const AudioConfig& config() const noexcept { return config_; }
    /// The rate and buffer last asked for: those the pipeline was made with, or of the last
    /// `restart_as_requested`. A recovery's restart with the stored configuration keeps them.
    [[nodiscard]] Candidate requested() const noexcept { return requested_; }
    [[nodiscard]] bool running() const noexcept { return running_; }
    [[nodiscard]] bool rehearsal() const noexcept { return rehearsal_; }
    [[nodiscard]] const gate_engine::GateConfig& gate_config() const noexcept { return gate_config_; }
    /// The devices the running streams use (empty names when stopped).
    [[nodiscard]] ResolvedDevices running_devices() const;
    [[nodiscard]] std::optional<Arrangement> arrangement() const;
    /// The running streams' latencies, asked of the sound server afresh; empty when stopped.
    [[nodiscard]] PathLatency latency();

    /// The device that the running streams wait for to play `output` on again: a named monitor
    /// missing at the start, or the microphone or either output failed since; empty when it
    /// plays, there is none or the pipeline is stopped.
    [[nodiscard]] std::string waiting(Rejoinable output) const;
    [[nodiscard]] std::string waiting_monitor() const { return waiting(Rejoinable::monitor); }
    /// After the output's device has gone: closes it and lets it wait (the monitor silent, the
    /// cable off the bus). The rest of the mix goes on untouched.
    void release_lost(Rejoinable output);
    /// Plays the waiting output on its device again (the monitor fading in); fails with the
    /// device's text.
    Status rejoin(Rejoinable output);

    /// The default rates of the input and monitor devices when the last start succeeded.
    [[nodiscard]] const std::vector<NotedRate>& noted_default_rates() const noexcept { return noted_rates_; }

    // Shared records.
    [[nodiscard]] const std::shared_ptr<MixerParams>& mixer() const noexcept { return mixer_; }
    [[nodiscard]] const std::shared_ptr<AudioSessionStats>& stats() const noexcept { return stats_; }
    [[nodiscard]] const std::shared_ptr<gate_engine::GateStatusCell>& gate_status_cell() const noexcept {
        return gate_status_;
    }
    [[nodiscard]] const std::shared_ptr<PitchParams>& pitch() const noexcept { return pitch_; }
    [[nodiscard]] const SharedChain& insert_chain() const noexcept { return insert_; }
    [[nodiscard]] const SharedChain& send1_chain() const noexcept { return send1_; }
    [[nodiscard]] const SharedChain& send2_chain() const noexcept { return send2_; }
    [[nodiscard]] const SharedChain& chain(vst3_host::ChainTarget target) const noexcept;
    /// The chain that holds the built-in effect `K`: the reverb lives on send 1, every other on
    /// the insert chain.
    template <class K>
    [[nodiscard]] const SharedChain& chain_of() const noexcept {
        if constexpr (std::is_same_v<K, builtin::VelourVerb>) {
            return send1_;
        } else {
            return insert_;
        }
    }
    [[nodiscard]] const SharedBacking& backing() const noexcept { return bgm_; }

    /// The built-in effects present in the chains; none when the pipeline is built.
    [[nodiscard]] builtin::Handles& builtins() noexcept { return builtins_; }
    [[nodiscard]] const builtin::Handles& builtins() const noexcept { return builtins_; }
    /// The loudness tools' records: created with the pipeline, bypassed, kept across restarts.
    [[nodiscard]] oke_normalizer::OkeNormalizerShared& normalizer() const noexcept { return *normalizer_; }
    [[nodiscard]] vocal_leveler::VocalLevelerShared& leveler() const noexcept { return *leveler_; }
    using SharedYtBridge = std::shared_ptr<Guarded<YtAudioBridge>>;
    /// The local YouTube audio bridge, behind its own lock; it survives every restart.
    [[nodiscard]] const SharedYtBridge& yt_bridge() const noexcept { return yt_bridge_; }
    /// Starts the bridge at the running streams' rate (the stored rate when stopped), or answers
    /// the port it already listens on. Fails with the poisoned-lock text or the bridge's error.
    /// Admits the capture script of pages of `page_origin` only (see `YtAudioBridge::start`).
    Result<std::uint16_t> start_yt_bridge(std::string page_origin);
    void stop_yt_bridge();
    /// 0 when stopped or when the bridge's lock is poisoned.
    [[nodiscard]] std::uint16_t yt_bridge_port() const;
    /// The neutral state (empty text) when the lock is poisoned or the page reported none.
    [[nodiscard]] YtPlayerState yt_bridge_state() const;

    /// Loads the remote-ensemble bridge for the last stream rate and the configured block, replacing
    /// any loaded one, and switches collabo on. A bridge that fails to load changes nothing.
    Result<CollaboState> load_collabo_bridge(const std::string& path);
    /// Switches collabo off and drops the bridge; never fails.
    void unload_collabo_bridge();
    [[nodiscard]] CollaboState collabo_state() const;
    void set_collabo_enabled(bool on) noexcept { collabo_->enabled.store(on); }
    [[nodiscard]] CollaboParams& collabo() const noexcept { return *collabo_; }
    [[nodiscard]] const SharedCollabo& collabo_engine() const noexcept { return collabo_engine_; }

    /// The YT ring slot and running flag that the YouTube bridge fills and every output reads.
    [[nodiscard]] const SharedYtFeed& youtube_feed() const noexcept { return youtube_; }

    /// Where effect set-up must run when a start's rate differs from the chains' rate. Plug-ins
    /// are set up on the main thread: a start on any other thread (the watchdog's restart) posts
    /// the set-up there instead of waiting for it, so it cannot deadlock with a command that
    /// waits on the main thread for the audio state. Unset: the set-up runs inline.
    void set_main_thread(std::thread::id main, std::function<void(std::function<void()>)> post);

    /// The pause between attempts (200 ms) and inside a restart (300 ms); tests shorten them.
    void set_pauses(std::chrono::milliseconds between_attempts, std::chrono::milliseconds in_restart) noexcept {
        attempt_pause_ = between_attempts;
        restart_pause_ = in_restart;
    }

private:
    Result<std::unique_ptr<StreamSet>> attempt(const Candidate& candidate, audio_device::Api api);
    /// Makes the program's own cable again when the start plays on it and the sound server has
    /// lost it (restarted, or the computer rebooted). Another device never takes its place.
    void remake_cable();
    void set_up_chains(std::uint32_t rate, std::uint32_t block);
    void drop_stream() noexcept;
    void close_streams();

    std::unique_ptr<StreamSet> stream_;
    AudioConfig config_;
    Candidate requested_;
    std::shared_ptr<MixerParams> mixer_;
    std::shared_ptr<AudioSessionStats> stats_;
    std::shared_ptr<gate_engine::GateStatusCell> gate_status_;
    SharedBacking bgm_;
    SharedYtFeed youtube_;
    SharedYtBridge yt_bridge_;
    SharedChain insert_, send1_, send2_;
    std::shared_ptr<PitchParams> pitch_;
    builtin::Handles builtins_;
    std::shared_ptr<oke_normalizer::OkeNormalizerShared> normalizer_;
    std::shared_ptr<vocal_leveler::VocalLevelerShared> leveler_;
    SharedCollabo collabo_engine_;
    std::shared_ptr<CollaboParams> collabo_;
    std::optional<CollaboBridgeInfo> collabo_bridge_;
    gate_engine::GateConfig gate_config_;
    bool running_ = false;
    bool rehearsal_ = false;
    /// The program made its cable since the last start: the next start's cable status says so.
    bool cable_made_ = false;
    std::vector<NotedRate> noted_rates_;

    std::optional<std::thread::id> main_thread_;
    std::function<void(std::function<void()>)> post_to_main_;
    std::chrono::milliseconds attempt_pause_{200}, restart_pause_{300};
};

using AppAudioState = std::shared_ptr<Guarded<AudioPipeline>>;

/// The pipeline of the start-up sequence: 48000 Hz, 256 frames, the shared API, no device named.
[[nodiscard]] AppAudioState new_shared_pipeline(AudioConfig config = {});

}  // namespace vantor::audio_engine
