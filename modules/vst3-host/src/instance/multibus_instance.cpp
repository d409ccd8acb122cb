/*
 * Loads the first class of a VST3 module as a processor with several stereo output buses, feeds it
 * one stereo send and exposes each output bus as a pair of spans. Loading takes the plug-in
 * through initialize, setup, bus activation, setActive and setProcessing, and the destructor walks
 * back only the steps that succeeded. The buffers are sized once at load and the same memory is
 * used for each block. Calls into the plug-in turn a throw into a failure, and after one the
 * outputs are silent.
 */
#include "vantor/vst3-host/multibus_instance.hpp"

#include <algorithm>

#include "vantor/base/log.hpp"

namespace vantor::vst3_host {
namespace {

constexpr log::Target kLog{"vst3_host::multibus"};

/// Two channels for each bus, whatever the plug-in declares: the bridge is asked for stereo on
/// every bus, and a bus that stays mono still finds valid memory behind its pointers.
void make_buses(std::size_t count, std::size_t frames, std::vector<std::vector<float>>& channels,
                std::vector<std::vector<float*>>& pointers, std::vector<vst3::AudioBusBuffers>& buses) {
    channels.assign(2 * count, std::vector<float>(frames, 0.0F));
    pointers.assign(count, {});
    buses.clear();
    // Each bus points at its pair in pointers, which points into channels: with two buses, bus 1
    // uses channels 2 and 3. These raw addresses hold only while neither vector is resized, so
    // both get their full size before the loop.
    for (std::size_t bus = 0; bus < count; ++bus) {
        pointers[bus] = {channels[2 * bus].data(), channels[2 * bus + 1].data()};
        buses.push_back(vst3::AudioBusBuffers{2, 0, pointers[bus].data()});
    }
}

}  // namespace

template <class Call>
vst3::tresult MultibusInstance::call(const char* what, Call&& fn) noexcept {
    // A throw and a refusal both come back as kResultFalse; calls_.failed() tells them apart.
    return calls_(code(), what, std::forward<Call>(fn)).value_or(vst3::kResultFalse);
}

Result<std::unique_ptr<MultibusInstance>> MultibusInstance::load(const std::filesystem::path& path,
                                                                 std::uint32_t sample_rate, std::size_t max_block) {
    auto module = load_vst3_module(path);
    if (!module) return tl::unexpected(module.error());
    if ((*module)->classes.empty()) return fail_text("オーディオクラスがありません");
    auto parts = create_vst3_parts(**module, (*module)->classes.front().cid);
    if (!parts) return tl::unexpected(parts.error());

    // Early returns below destroy the bridge, whose destructor reads initialized_ and active_ to
    // know what to undo.
    std::unique_ptr<MultibusInstance> bridge(new MultibusInstance());
    bridge->module_ = std::move(*module);
    bridge->component_ = std::move(parts->component);
    bridge->processor_ = std::move(parts->processor);
    parts->controller.reset();  // the bridge never shows an editor
    bridge->name_ = bridge->module_->classes.front().name;
    bridge->path_ = bridge->module_->path.string();
    const std::string& name = bridge->name_;
    auto& component = *bridge->component_;
    MultibusInstance& self = *bridge;
    auto threw = [&] { return fail("{}: {} threw", name, self.calls_.threw()); };

    vst3::tresult initialized =
        self.call("IComponent::initialize", [&] { return component.initialize(host_context()); });
    if (self.calls_.failed()) return threw();
    if (initialized != vst3::kResultOk) return fail("{}: IComponent::initialize failed ({})", name, initialized);
    // Set only after success, as terminate must pair with an initialize that worked.
    bridge->initialized_ = true;
    auto bus_count = [&](vst3::int32 direction) {
        // A throw or a negative answer counts as no buses. The throw is checked right after both
        // counts, before the message about too few buses could hide it.
        return std::max(0, self.calls_(self.code(), "IComponent::getBusCount",
                                       [&] { return component.getBusCount(vst3::kAudio, direction); })
                               .value_or(0));
    };
    vst3::int32 inputs = bus_count(vst3::kInput);
    vst3::int32 outputs = bus_count(vst3::kOutput);
    if (self.calls_.failed()) return threw();
    // At least one input bus is needed because process writes the send into channels 0 and 1
    // without a check.
    if (inputs < 1 || outputs < 1) return fail("{}: ブリッジ形式ではありません (in={}, out={})", name, inputs, outputs);
    // A bus whose name cannot be read is numbered from one, so the first becomes Out 1.
    for (vst3::int32 i = 0; i < outputs; ++i) {
        vst3::BusInfo info{};
        bridge->bus_names_.push_back(
            self.call("IComponent::getBusInfo",
                      [&] { return component.getBusInfo(vst3::kAudio, vst3::kOutput, i, info); }) == vst3::kResultOk
                ? text_from_utf16_name(info.name, 128)
                : fmt::format("Out {}", i + 1));
    }
    // A requested block of zero is raised to one, so each channel buffer has at least one sample.
    bridge->max_block_ = std::max<std::size_t>(1, max_block);
    vst3::ProcessSetup setup{vst3::kRealtime, vst3::kSample32, static_cast<vst3::int32>(bridge->max_block_),
                             static_cast<double>(sample_rate)};
    // A refusal is only logged and loading goes on. A throw skips the warning and is reported by
    // the check after the buses are activated.
    if (vst3::tresult result =
            self.call("IAudioProcessor::setupProcessing", [&] { return self.processor_->setupProcessing(setup); });
        result != vst3::kResultOk && !self.calls_.failed()) {
        kLog.warn("{}: setupProcessing returned {}", name, result);
    }
    std::vector<vst3::SpeakerArrangement> in(static_cast<std::size_t>(inputs), vst3::kStereo);
    std::vector<vst3::SpeakerArrangement> out(static_cast<std::size_t>(outputs), vst3::kStereo);
    if (vst3::tresult result =
            self.call("IAudioProcessor::setBusArrangements",
                      [&] { return self.processor_->setBusArrangements(in.data(), inputs, out.data(), outputs); });
        result != vst3::kResultOk && !self.calls_.failed()) {
        kLog.warn("{}: setBusArrangements returned {}", name, result);
    }
    // Only the first input bus is activated, as it alone receives the send; further input buses
    // are still passed along, with buffers zeroed at load. All output buses are activated. This
    // happens before setActive, because VST3 expects buses to be arranged and activated while the
    // component is inactive.
    self.call("IComponent::activateBus", [&] { return component.activateBus(vst3::kAudio, vst3::kInput, 0, 1); });
    for (vst3::int32 i = 0; i < outputs; ++i) {
        self.call("IComponent::activateBus", [&] { return component.activateBus(vst3::kAudio, vst3::kOutput, i, 1); });
    }
    if (self.calls_.failed()) return threw();
    make_buses(static_cast<std::size_t>(inputs), bridge->max_block_, bridge->inputs_, bridge->input_pointers_,
               bridge->input_buses_);
    make_buses(static_cast<std::size_t>(outputs), bridge->max_block_, bridge->outputs_, bridge->output_pointers_,
               bridge->output_buses_);
    vst3::tresult activated = self.call("IComponent::setActive", [&] { return component.setActive(1); });
    if (self.calls_.failed()) return threw();
    if (activated != vst3::kResultOk) return fail("{}: setActive failed ({})", name, activated);
    // Set before setProcessing, so that a throw there still makes the destructor deactivate the
    // component.
    bridge->active_ = true;
    self.call("IAudioProcessor::setProcessing", [&] { return self.processor_->setProcessing(1); });
    if (self.calls_.failed()) return threw();
    kLog.info("MultibusInstance loaded: {} ({} out buses, {}Hz, block {})", name, outputs, sample_rate,
              bridge->max_block_);
    return bridge;
}

MultibusInstance::~MultibusInstance() {
    // Undoes load in reverse: processing stops before the component is deactivated, and terminate
    // comes before the references are released.
    if (active_) {
        call("IAudioProcessor::setProcessing", [&] { return processor_->setProcessing(0); });
        call("IComponent::setActive", [&] { return component_->setActive(0); });
    }
    if (initialized_) call("IComponent::terminate", [&] { return component_->terminate(); });
    if (!name_.empty()) kLog.info("MultibusInstance dropped: {}", name_);
    (void)call_foreign(code(), "IComponent::release", [&] { component_.reset(); });
    (void)call_foreign(code(), "IAudioProcessor::release", [&] { processor_.reset(); });
}

void MultibusInstance::process(dsp::ConstStereoBlock send) noexcept {
    if (!active_) return;
    // A longer send is cut to the prepared size: with max_block_ 512 and 600 frames, 512 are
    // processed and the other 88 are not read. The count also sets the length of the spans
    // output_bus returns.
    last_frames_ = std::min(max_block_, send.frames());
    if (last_frames_ == 0) return;
    for (std::size_t i = 0; i < last_frames_; ++i) {
        inputs_[0][i] = send.left(i);
        inputs_[1][i] = send.right(i);
    }
    vst3::ProcessData data{};
    data.processMode = vst3::kRealtime;
    data.symbolicSampleSize = vst3::kSample32;
    data.numSamples = static_cast<vst3::int32>(last_frames_);
    data.numInputs = static_cast<vst3::int32>(input_buses_.size());
    data.numOutputs = static_cast<vst3::int32>(output_buses_.size());
    data.inputs = input_buses_.data();
    data.outputs = output_buses_.data();
    // A failed call must not hand out the previous block again, which would repeat as a buzz;
    // a call that threw counts as failed rather than ending the program, and so does every
    // block after it.
    vst3::tresult result = calls_.failed()
                               ? vst3::kResultFalse
                               : call("IAudioProcessor::process", [&] { return processor_->process(data); });
    if (result != vst3::kResultOk) {
        // Clearing last_frames_ samples is enough, since output_bus shows no more than that.
        for (auto& channel : outputs_) std::fill_n(channel.begin(), last_frames_, 0.0F);
    }
}

// The index must be below the number of output buses. The spans view the bridge's own buffers, so
// the next process call overwrites what they show.
MultibusInstance::Bus MultibusInstance::output_bus(std::size_t index) const noexcept {
    return {std::span<const float>(outputs_[2 * index].data(), last_frames_),
            std::span<const float>(outputs_[2 * index + 1].data(), last_frames_)};
}

}  // namespace vantor::vst3_host
