#pragma once
/// A built-in effect in a chain slot: the effect's processor behind the slot interface, under
/// the name its label and logs show ("VComp", "Tessel EQ", …).

#include <memory>
#include <string>

#include "vantor/effects/processor.hpp"
#include "vantor/vst3-host/slot_processor.hpp"

namespace vantor::vst3_host {

class BuiltinSlot final : public SlotProcessor {
public:
    /// `resets_on_resume`: the compressor, the enhancer and pitch correction start clean when the
    /// chain goes from pass-through back to processing.
    BuiltinSlot(std::string name, std::unique_ptr<effects::Processor> processor, bool resets_on_resume)
        : name_(std::move(name)), processor_(std::move(processor)), resets_on_resume_(resets_on_resume) {}

    [[nodiscard]] std::string_view display_name() const noexcept override { return name_; }
    [[nodiscard]] std::string_view format_name() const noexcept override { return "Built-in"; }
    Status prepare(std::uint32_t sample_rate, std::size_t max_block_frames) override {
        processor_->prepare(sample_rate, max_block_frames);
        return ok();
    }
    bool process(dsp::StereoBlock block) noexcept override {
        processor_->process(block);
        return true;
    }
    [[nodiscard]] bool resets_on_resume() const noexcept override { return resets_on_resume_; }
    void reset() noexcept override { processor_->reset(); }

    [[nodiscard]] effects::Processor& processor() noexcept { return *processor_; }

private:
    std::string name_;
    std::unique_ptr<effects::Processor> processor_;
    bool resets_on_resume_;
};

}  // namespace vantor::vst3_host
