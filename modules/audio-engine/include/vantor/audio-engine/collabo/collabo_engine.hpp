#pragma once
/// The remote-ensemble bridge: a multi-bus plug-in that receives the singer's stems on its main
/// input and returns each remote member on an output bus of its own. Once per output block the
/// engine sends vocal × send_vocal + karaoke × send_oke into the bridge, mixes the members' buses
/// back into the main block with their own gains and mutes, and meters the send and each member.
///
/// Loaded and dropped on a command thread under the slot's lock; `process` runs on the audio
/// thread, which only tries that lock. `process` allocates nothing: the send block is sized at
/// load for the maximum block, and a longer block is skipped.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vantor/audio-engine/shared/relaxed.hpp"
#include "vantor/base/dsp/parameter.hpp"
#include "vantor/base/guarded.hpp"
#include "vantor/base/result.hpp"
#include "vantor/vst3-host/multibus_instance.hpp"

namespace vantor::audio_engine {

namespace parameters {
/// Each send to the ensemble and each member's level, linear.
inline constexpr dsp::FloatParameter collabo_gain{"collabo_gain", 1, 0, 2, ""};
}  // namespace parameters

/// Settings and meters shared with the audio thread.
struct CollaboParams {
    static constexpr std::size_t kMembers = 7;
    static constexpr float kInitialGain = parameters::collabo_gain.initial;

    Relaxed<float> send_vocal{kInitialGain}, send_oke{kInitialGain};
    std::array<Relaxed<float>, kMembers> member_gain{kInitialGain, kInitialGain, kInitialGain, kInitialGain,
                                                     kInitialGain, kInitialGain, kInitialGain};
    Relaxed<float> send_rms{0.0f};                      // written by the audio thread
    std::array<Relaxed<float>, kMembers> member_rms{};  // written by the audio thread
    Relaxed<bool> enabled{false};
    std::array<Relaxed<bool>, kMembers> member_mute{};

    /// Each value given is clamped and stored; an absent one leaves its field.
    void set_send(std::optional<float> vocal, std::optional<float> oke) noexcept;
    /// Ignores an index of 7 or more.
    void set_member(std::size_t index, std::optional<float> gain, std::optional<bool> mute) noexcept;
};

/// The output buses that carry members, at most seven: those whose lower-cased name contains
/// "member", in bus order; when none does, every bus but the first (the bridge's own mix).
[[nodiscard]] std::vector<std::size_t> choose_member_buses(const std::vector<std::string>& bus_names);

class CollaboEngine {
public:
    /// Fails with the loader's error unchanged.
    [[nodiscard]] static Result<std::unique_ptr<CollaboEngine>> load_bridge(const std::filesystem::path& path,
                                                                            std::uint32_t sample_rate,
                                                                            std::size_t max_block_frames,
                                                                            std::shared_ptr<CollaboParams> params);

    /// Adds the members to `main`; the shortest of the three blocks sets the length. An empty
    /// block, or one longer than the send buffer, touches nothing.
    void process(dsp::ConstStereoBlock vocal, dsp::ConstStereoBlock oke, dsp::StereoBlock main) noexcept;

    [[nodiscard]] const std::string& name() const noexcept { return instance_->name(); }
    [[nodiscard]] const std::vector<std::string>& out_bus_names() const noexcept { return instance_->out_bus_names(); }
    [[nodiscard]] const std::vector<std::size_t>& member_buses() const noexcept { return member_buses_; }
    [[nodiscard]] std::uint32_t sample_rate() const noexcept { return sample_rate_; }

private:
    CollaboEngine() = default;

    std::unique_ptr<vst3_host::MultibusInstance> instance_;
    std::vector<std::size_t> member_buses_;
    std::filesystem::path path_;
    std::vector<float> send_buffer_;
    std::shared_ptr<CollaboParams> params_;
    std::uint32_t sample_rate_ = 0;
};

/// The pipeline's slot: empty until a bridge is loaded.
using CollaboSlot = std::unique_ptr<CollaboEngine>;
using SharedCollabo = std::shared_ptr<Guarded<CollaboSlot>>;

/// What the pipeline remembers of the loaded bridge.
struct CollaboBridgeInfo {
    std::string name, path;
    std::vector<std::string> out_bus_names;
    std::size_t member_count = 0;
};

/// The collabo panel's view: the bridge and every setting and meter.
struct CollaboState {
    bool loaded = false, enabled = false;
    std::optional<std::string> bridge_name, bridge_path;
    std::vector<std::string> out_bus_names;
    std::size_t member_count = 0;
    float send_vocal = 1, send_oke = 1;
    std::array<float, CollaboParams::kMembers> member_gain{};
    std::array<bool, CollaboParams::kMembers> member_mute{};
    float send_rms = 0;
    std::array<float, CollaboParams::kMembers> member_rms{};
};

}  // namespace vantor::audio_engine
