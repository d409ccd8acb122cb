#pragma once
/// One VST3 effect in a chain slot. Set-up, activation and teardown run on the plug-in thread,
/// its editor on the main thread; `process` runs on the audio thread and neither allocates nor
/// locks: it logs through the real-time log only. Every call into the plug-in goes through one
/// boundary: an exception from the plug-in stops there, and the instance is failed from then on.

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "vantor/base/realtime_log.hpp"
#include "vantor/vst3-host/foreign_call.hpp"
#include "vantor/vst3-host/parameter_changes.hpp"
#include "vantor/vst3-host/slot_processor.hpp"
#include "vantor/vst3-host/vst3_module.hpp"

namespace vantor::vst3_host {

/// One direction's buses, every one of them with buffers of its declared channel count, so
/// that a plug-in that reads its side chain or writes a mono output touches valid memory.
struct Vst3Buses {
    std::vector<std::vector<float>> samples;     // one per channel of every bus, `max_block` long
    std::vector<std::vector<float*>> pointers;   // per bus, into `samples`
    std::vector<vst3::AudioBusBuffers> buffers;  // per bus, handed to `process`
    [[nodiscard]] int main_channels() const noexcept { return buffers.empty() ? 0 : buffers[0].numChannels; }
};

/// The controller's edits on their way to the processor: the controller calls in on the main
/// thread, the audio thread drains the queue into the next block's input changes.
class Vst3EditQueue;
class Vst3Editor;

class Vst3Instance final : public SlotProcessor {
public:
    /// Takes over the parts and keeps `module` alive for as long as the instance lives.
    Vst3Instance(std::shared_ptr<const Vst3Module> module, Vst3Parts parts, std::string name);
    ~Vst3Instance() override;
    Vst3Instance(const Vst3Instance&) = delete;
    Vst3Instance& operator=(const Vst3Instance&) = delete;

    [[nodiscard]] std::string_view display_name() const noexcept override { return name_; }
    [[nodiscard]] std::string_view format_name() const noexcept override { return "VST3"; }
    /// Initialises (once), sets up processing and activates. A second call deactivates first.
    /// Fails with "{name}: {call} threw" once any call into the plug-in has thrown.
    Status prepare(std::uint32_t sample_rate, std::size_t max_block_frames) override;
    /// Runs the plug-in in runs of at most the prepared block. A failing call leaves the run dry;
    /// failures are counted and logged at most once a second. False once the plug-in has thrown
    /// from any call, here or elsewhere.
    bool process(dsp::StereoBlock block) noexcept override;
    /// Clears the plug-in's signal state by leaving processing and entering it again.
    void reset() noexcept override;
    /// The first call into the plug-in that threw, or nullptr.
    [[nodiscard]] const char* threw() const noexcept { return calls_.threw(); }
    /// Calls of the plug-in's `process` that failed, since the instance was made.
    [[nodiscard]] std::uint64_t process_failures() const noexcept { return process_failures_.total(); }

    /// The controller's editor view: one window at a time, on the main thread.
    [[nodiscard]] bool has_editor() const noexcept override { return static_cast<bool>(parts_.controller); }
    [[nodiscard]] Status editor_refusal() const override;
    [[nodiscard]] bool editor_open() const noexcept override;
    Status open_editor() override;
    void close_editor() noexcept override;

    [[nodiscard]] vst3::IEditController* controller() const noexcept { return parts_.controller.get(); }
    [[nodiscard]] vst3::IComponent* component() const noexcept { return parts_.component.get(); }

private:
    void deactivate() noexcept;
    bool run(dsp::StereoBlock block) noexcept;
    [[nodiscard]] ForeignCode code() const noexcept { return {name_, path_.c_str()}; }
    /// One call into the plug-in; a throw answers `kResultFalse` and fails the instance.
    template <class Call>
    vst3::tresult call(const char* what, Call&& fn) noexcept;
    [[nodiscard]] Status threw_error() const;

    std::shared_ptr<const Vst3Module> module_;  // declared first: released last
    Vst3Parts parts_;
    std::string name_;
    std::string path_;  // the module's, for the fault record
    ForeignCalls calls_;
    std::unique_ptr<Vst3EditQueue> edits_;
    std::unique_ptr<Vst3Editor> editor_;  // once opened; kept after the user closes it
    Vst3Buses inputs_, outputs_;
    ParameterChanges input_changes_, output_changes_;
    std::size_t max_block_ = 0;
    bool initialized_ = false, active_ = false, processing_ = false;
    log::OncePerSecond process_failures_;
};

/// The instance for the first audio class of a loaded module, prepared and activated.
[[nodiscard]] Result<std::unique_ptr<Vst3Instance>> make_vst3_instance(std::shared_ptr<const Vst3Module> module,
                                                                       std::uint32_t sample_rate,
                                                                       std::size_t max_block_frames);

}  // namespace vantor::vst3_host
