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

#include "vantor/base/guarded.hpp"

namespace vantor::app {

enum class AudioApi { wasapi_shared, wasapi_exclusive, asio };

/// The start configuration of the audio pipeline; the defaults are those of a fresh start.
struct PipelineConfig {
    std::uint32_t sample_rate = 48000;                                       ///< Hz
    std::uint32_t buffer_size = 256;                                         ///< frames
    std::optional<std::string> input_device, output_device, monitor_device;  ///< none: the system's default
    bool exclusive_input = false, exclusive_output = false;
    AudioApi audio_api = AudioApi::wasapi_shared;
};

struct AppAudioState {
    PipelineConfig config;
    bool running = false;
    bool rehearsal = false;
};

struct AppSetlistState {};

/// The overlay server's flags, read without a lock by whoever holds the handle.
struct OverlayServerFlags {
    std::atomic<bool> running{false};
    std::atomic<std::uint16_t> port{0};  ///< meaningful only while running
};

/// Not one lock: the server and each setting have their own.
struct AppOverlayState {
    std::shared_ptr<OverlayServerFlags> server = std::make_shared<OverlayServerFlags>();
    Guarded<std::string> selected_template{"simple-white-a"};
    Guarded<std::optional<std::uint16_t>> preferred_port;
};

struct AppMelodexState {};
struct AppCommunityState {};

/// Read handles into the running engine for the commands polled many times a second.
struct AppPollState {};

/// The registry of shared states, created in start-up order. `AppPollState` arrives later, from
/// the start-up hook; registering it twice is a programming error that ends the program.
class States {
public:
    States();

    Guarded<AppAudioState>& audio() { return *audio_; }
    Guarded<AppSetlistState>& setlist() { return *setlist_; }
    AppOverlayState& overlay() { return *overlay_; }
    Guarded<AppMelodexState>& melodex() { return *melodex_; }
    Guarded<AppCommunityState>& community() { return *community_; }

    /// nullptr until registered.
    Guarded<AppPollState>* poll() noexcept { return poll_.load(std::memory_order_acquire); }
    void register_poll(std::unique_ptr<Guarded<AppPollState>> poll);

private:
    std::unique_ptr<Guarded<AppAudioState>> audio_;
    std::unique_ptr<Guarded<AppSetlistState>> setlist_;
    std::unique_ptr<AppOverlayState> overlay_;
    std::unique_ptr<Guarded<AppMelodexState>> melodex_;
    std::unique_ptr<Guarded<AppCommunityState>> community_;
    std::mutex poll_mutex_;
    std::unique_ptr<Guarded<AppPollState>> poll_owner_;
    std::atomic<Guarded<AppPollState>*> poll_{nullptr};
};

}  // namespace vantor::app
