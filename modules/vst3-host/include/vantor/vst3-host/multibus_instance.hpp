#pragma once
/// A VST3 plug-in with one input and several stereo output buses: the remote-ensemble bridge,
/// whose outputs carry the members' audio. Loaded on a command thread, run on the audio thread
/// without allocating, locking or logging; it shows no editor. Every call into the plug-in goes
/// through one boundary: once one has thrown, the members are silent.

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "vantor/base/dsp/stereo_block.hpp"
#include "vantor/base/result.hpp"
#include "vantor/vst3-host/foreign_call.hpp"
#include "vantor/vst3-host/vst3_module.hpp"

namespace vantor::vst3_host {

class MultibusInstance {
public:
    /// Fails with "{name}: ブリッジ形式ではありません (in={}, out={})" when the plug-in lacks an input or
    /// an output bus.
    [[nodiscard]] static Result<std::unique_ptr<MultibusInstance>> load(const std::filesystem::path& path,
                                                                        std::uint32_t sample_rate,
                                                                        std::size_t max_block);
    ~MultibusInstance();
    MultibusInstance(const MultibusInstance&) = delete;
    MultibusInstance& operator=(const MultibusInstance&) = delete;

    /// Feeds the send (up to the maximum block; the rest is not used) to the plug-in. The send
    /// itself is left as it is.
    void process(dsp::ConstStereoBlock send) noexcept;

    struct Bus {
        std::span<const float> left, right;  // the last block's frames; valid until the next call
    };
    /// `index` must be below `out_bus_names().size()`.
    [[nodiscard]] Bus output_bus(std::size_t index) const noexcept;

    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    [[nodiscard]] const std::vector<std::string>& out_bus_names() const noexcept { return bus_names_; }

private:
    MultibusInstance() = default;
    [[nodiscard]] ForeignCode code() const noexcept { return {name_, path_.c_str()}; }
    /// One call into the plug-in; a throw answers `kResultFalse`.
    template <class Call>
    vst3::tresult call(const char* what, Call&& fn) noexcept;

    std::shared_ptr<Vst3Module> module_;  // declared first: released last
    Vst3Ref<vst3::IComponent> component_;
    Vst3Ref<vst3::IAudioProcessor> processor_;
    std::string name_;
    std::string path_;  // the module's, for the fault record
    ForeignCalls calls_;
    std::vector<std::string> bus_names_;
    std::vector<std::vector<float>> inputs_, outputs_;  // two channels per bus
    std::vector<std::vector<float*>> input_pointers_, output_pointers_;
    std::vector<vst3::AudioBusBuffers> input_buses_, output_buses_;
    std::size_t max_block_ = 0, last_frames_ = 0;
    bool initialized_ = false, active_ = false;
};

}  // namespace vantor::vst3_host
