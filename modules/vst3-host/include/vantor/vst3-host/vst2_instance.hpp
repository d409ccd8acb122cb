#pragma once
/// One VST2 effect in a chain slot, named by the path of its shared object. Loading, set-up and
/// teardown run on the plug-in thread, its editor on the main thread; `process` on the audio
/// thread, without allocating. Every call into the plug-in goes through one boundary: a throw
/// stops there and fails the instance.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "vantor/base/result.hpp"
#include "vantor/plugin-library/shared_library.hpp"
#include "vantor/vst3-host/abi/vst2_effect.hpp"
#include "vantor/vst3-host/foreign_call.hpp"
#include "vantor/vst3-host/slot_processor.hpp"

namespace vantor::vst3_host {

class Vst2Editor;

class Vst2Instance final : public SlotProcessor {
public:
    /// Loads the library, calls its entry point, checks the record, reads the name and opens it.
    [[nodiscard]] static Result<std::unique_ptr<Vst2Instance>> load(const std::filesystem::path& path);
    ~Vst2Instance() override;
    Vst2Instance(const Vst2Instance&) = delete;
    Vst2Instance& operator=(const Vst2Instance&) = delete;

    [[nodiscard]] std::string_view display_name() const noexcept override { return name_; }
    [[nodiscard]] std::string_view format_name() const noexcept override { return "VST2"; }
    /// Tells the plug-in the rate and block and switches it on (off first when it was on). Fails
    /// with "{name}: {call} threw" once any call into the plug-in has thrown.
    Status prepare(std::uint32_t sample_rate, std::size_t max_block_frames) override;
    /// Runs the plug-in in runs of at most the prepared block. It gets as many channels as it
    /// declares, at least two: extra inputs are silent, extra outputs dropped, and a single
    /// output feeds both sides. False once the plug-in has thrown from any call.
    bool process(dsp::StereoBlock block) noexcept override;
    /// The first call into the plug-in that threw, or nullptr.
    [[nodiscard]] const char* threw() const noexcept { return calls_.threw(); }

    [[nodiscard]] bool has_editor() const noexcept override;
    [[nodiscard]] Status editor_refusal() const override;
    [[nodiscard]] bool editor_open() const noexcept override;
    Status open_editor() override;
    void close_editor() noexcept override;

    [[nodiscard]] vst2::AEffect* effect() const noexcept { return effect_; }

private:
    Vst2Instance() = default;
    std::intptr_t dispatch(std::int32_t opcode, std::int32_t index, std::intptr_t value, void* ptr, float opt) noexcept;
    [[nodiscard]] ForeignCode code() const noexcept { return {name_, path_.c_str()}; }

    plugin_library::SharedLibrary library_;  // declared first: unloaded last
    vst2::AEffect* effect_ = nullptr;
    std::string name_;
    std::string path_;  // as loaded, for the fault record
    ForeignCalls calls_;
    std::unique_ptr<Vst2Editor> editor_;
    std::vector<std::vector<float>> inputs_, outputs_;
    std::vector<float*> input_pointers_, output_pointers_;
    std::size_t max_block_ = 0;
    bool resumed_ = false;
};

/// The callback every VST2 plug-in receives; plug-ins call it from any thread.
std::intptr_t vst2_host_callback(vst2::AEffect* effect, std::int32_t opcode, std::int32_t index, std::intptr_t value,
                                 void* ptr, float opt);

}  // namespace vantor::vst3_host
