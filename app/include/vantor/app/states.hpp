#pragma once
/// The shared states that command handlers are handed. Each lives for the whole run behind its
/// own lock; the modules that own them fill them in as they arrive, so for now each holds only
/// what the core already has.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "vantor/audio-engine/commands/audio_commands.hpp"
#include "vantor/audio-engine/pipeline/audio_pipeline.hpp"
#include "vantor/base/guarded.hpp"
#include "vantor/melodex-bridge/bridge.hpp"
#include "vantor/melodex-bridge/community.hpp"
#include "vantor/melodex-bridge/records.hpp"
#include "vantor/session-manager/active_setlist.hpp"
#include "vantor/setlist-overlay-server/server.hpp"
#include "vantor/sign-in/providers.hpp"
#include "vantor/vst3-host/plugin_thread.hpp"
#include "vantor/vst3-host/probe.hpp"

namespace vantor::app {

/// The audio pipeline with its stored configuration and its run and rehearsal flags.
using AppAudioState = audio_engine::AudioPipeline;

/// The active set list behind the set-list lock.
using AppSetlistState = session_manager::ActiveSetlist;

/// Not one lock: the server and each setting have their own. A poisoned setting is never
/// reported: reads give the default ("simple-white-a", no port) and writes are skipped.
struct AppOverlayState {
    std::shared_ptr<setlist_overlay_server::OverlayServer> server =
        std::make_shared<setlist_overlay_server::OverlayServer>();
    Guarded<std::string> selected_template{"simple-white-a"};
    /// Asked for at the next start without an explicit port; 0 counts as none.
    Guarded<std::optional<std::uint16_t>> preferred_port;
};

/// The song library as loaded at start-up; the commands change it and write it through.
struct AppMelodexState {
    melodex_bridge::MelodexDatabase database;
};
/// The local community store as loaded at start-up, and the folder its file is saved to.
struct AppCommunityState {
    melodex_bridge::CommunityDatabase database;
    std::filesystem::path folder;
};

/// Read handles into the running engine for the commands polled many times a second; reading
/// them never takes the audio state's lock. `engine.yt_bridge` is the pipeline's YouTube audio
/// bridge behind its own lock, which the analysis capture commands take.
struct AppPollState {
    audio_engine::commands::PollHandles engine;
};

/// The registry of shared states, created in start-up order. `AppPollState` arrives later, from
/// the start-up hook; registering it twice is a programming error that ends the program.
class States {
public:
    States();

    Guarded<AppAudioState>& audio() { return *audio_; }
    /// The same state as a shared handle, for the tasks that outlive a call (the watchdog).
    [[nodiscard]] const audio_engine::AppAudioState& audio_handle() const noexcept { return audio_; }
    Guarded<AppSetlistState>& setlist() { return *setlist_; }
    AppOverlayState& overlay() { return *overlay_; }
    Guarded<AppMelodexState>& melodex() { return *melodex_; }
    Guarded<AppCommunityState>& community() { return *community_; }

    /// The song library's files; nullptr until `open_melodex`. Not behind the library's lock:
    /// the local-detail commands use it without taking that lock.
    melodex_bridge::Bridge* melodex_bridge() noexcept { return melodex_bridge_.get(); }
    /// Loads the library into `AppMelodexState` and the community store into
    /// `AppCommunityState`, once, before the window opens.
    void open_melodex(std::unique_ptr<melodex_bridge::Bridge> bridge);

    /// Ends the waits of the sign-ins that are running.
    sign_in::Cancellation& sign_ins() noexcept { return sign_ins_; }

    /// nullptr until registered.
    Guarded<AppPollState>* poll() noexcept { return poll_.load(std::memory_order_acquire); }
    void register_poll(std::unique_ptr<Guarded<AppPollState>> poll);

    /// How long a plug-in's vetting child may take before the add refuses it as hanging. Set
    /// before the first call, if at all: a test shortens it so that hanging plug-ins fail fast.
    vst3_host::ProbeLimits probe_limits;

    /// The steps of a page's start ("session": the snapshot's restore, "engine": the audio
    /// start-up) that a page in the window "main" has reached during this run. A page that starts
    /// after it (reloaded, or after its web process ended) finds what they set up running.
    std::atomic<bool> page_restored_session{false};
    std::atomic<bool> page_started_engine{false};

    /// Where plug-ins are loaded, set up and torn down, away from the commands' thread.
    vst3_host::PluginThread& plugin_thread() noexcept { return plugin_thread_; }

private:
    audio_engine::AppAudioState audio_;
    std::unique_ptr<Guarded<AppSetlistState>> setlist_;
    std::unique_ptr<AppOverlayState> overlay_;
    std::unique_ptr<Guarded<AppMelodexState>> melodex_;
    std::unique_ptr<Guarded<AppCommunityState>> community_;
    std::unique_ptr<melodex_bridge::Bridge> melodex_bridge_;
    sign_in::Cancellation sign_ins_;
    std::mutex poll_mutex_;
    std::unique_ptr<Guarded<AppPollState>> poll_owner_;
    std::atomic<Guarded<AppPollState>*> poll_{nullptr};
    vst3_host::PluginThread plugin_thread_;  // last: ends before the pipeline, its queue run
};

}  // namespace vantor::app
