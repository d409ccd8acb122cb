#include "vantor/vst3-host/vst3_instance.hpp"

#include <algorithm>

#include "../gui/vst3_editor.hpp"
#include "edit_queue.hpp"
#include "vantor/base/log.hpp"
#include "vantor/base/realtime_log.hpp"

namespace vantor::vst3_host {
namespace {

constexpr log::Target kLog{"vst3_host::instance"};
constexpr log::RealtimeTarget kAudioLog{"vst3_host::instance"};

/// Buffers for every bus the plug-in declares; `call` makes each call into it.
template <class Call>
Vst3Buses make_buses(vst3::IComponent& component, vst3::int32 direction, std::size_t frames, Call&& call) {
    Vst3Buses buses;
    vst3::int32 count =
        std::max(0, call("IComponent::getBusCount", [&] { return component.getBusCount(vst3::kAudio, direction); }));
    std::vector<int> channels;
    for (vst3::int32 index = 0; index < count; ++index) {
        vst3::BusInfo info{};
        int declared =
            call("IComponent::getBusInfo",
                 [&] { return component.getBusInfo(vst3::kAudio, direction, index, info); }) == vst3::kResultOk
                ? std::clamp(info.channelCount, 0, 64)
                : 2;
        channels.push_back(declared);
    }
    std::size_t total = 0;
    for (int c : channels) total += static_cast<std::size_t>(c);
    buses.samples.assign(total, std::vector<float>(frames, 0.0F));
    std::size_t next = 0;
    for (int c : channels) {
        auto& pointers = buses.pointers.emplace_back();
        for (int i = 0; i < c; ++i) pointers.push_back(buses.samples[next++].data());
        buses.buffers.push_back(vst3::AudioBusBuffers{c, 0, pointers.empty() ? nullptr : pointers.data()});
    }
    return buses;
}

std::vector<vst3::SpeakerArrangement> arrangements(const Vst3Buses& buses) {
    std::vector<vst3::SpeakerArrangement> wanted;
    for (const auto& bus : buses.buffers) wanted.push_back(bus.numChannels == 1 ? vst3::kMono : vst3::kStereo);
    return wanted;
}

}  // namespace

Vst3Instance::Vst3Instance(std::shared_ptr<const Vst3Module> module, Vst3Parts parts, std::string name)
    : module_(std::move(module)),
      parts_(std::move(parts)),
      name_(std::move(name)),
      path_(module_ ? module_->path.string() : std::string()),
      edits_(std::make_unique<Vst3EditQueue>()) {}

template <class Call>
vst3::tresult Vst3Instance::call(const char* what, Call&& fn) noexcept {
    return calls_(code(), what, std::forward<Call>(fn)).value_or(vst3::kResultFalse);
}

Status Vst3Instance::threw_error() const {
    return fail("{}: {} threw", name_, calls_.threw());
}

Vst3Instance::~Vst3Instance() {
    close_editor();
    deactivate();
    if (parts_.controller && !parts_.controller_is_component) {
        call("IEditController::setComponentHandler", [&] { return parts_.controller->setComponentHandler(nullptr); });
        call("IEditController::terminate", [&] { return parts_.controller->terminate(); });
    }
    if (initialized_) call("IComponent::terminate", [&] { return parts_.component->terminate(); });
    // The interface references go before the module (a member declared earlier) is let go.
    const ForeignCode code = this->code();
    (void)call_foreign(code, "IEditController::release", [&] { parts_.controller.reset(); });
    (void)call_foreign(code, "IAudioProcessor::release", [&] { parts_.processor.reset(); });
    (void)call_foreign(code, "IComponent::release", [&] { parts_.component.reset(); });
}

Status Vst3Instance::editor_refusal() const {
    if (!has_editor()) return fail("{}: No editor GUI available", name_);
    if (calls_.failed()) return threw_error();
    return ok();
}

bool Vst3Instance::editor_open() const noexcept {
    return editor_ && editor_->is_open();
}

Status Vst3Instance::open_editor() {
    if (auto refused = editor_refusal(); !refused) return refused;
    if (editor_open()) return fail("{}: Editor already open", name_);
    if (editor_) close_editor();  // the user closed the last one: only the record is left
    auto opened = Vst3Editor::open(*parts_.controller, name_, calls_, code());
    if (!opened) return tl::unexpected(opened.error());
    editor_ = std::move(*opened);
    return ok();
}

void Vst3Instance::close_editor() noexcept {
    if (!editor_) return;
    editor_.reset();
    kLog.info("{}: Editor closed", name_);
}

void Vst3Instance::deactivate() noexcept {
    if (processing_) call("IAudioProcessor::setProcessing", [&] { return parts_.processor->setProcessing(0); });
    if (active_) call("IComponent::setActive", [&] { return parts_.component->setActive(0); });
    processing_ = active_ = false;
}

Status Vst3Instance::prepare(std::uint32_t sample_rate, std::size_t max_block_frames) {
    realtime::assert_off_audio_thread();
    deactivate();
    if (calls_.failed()) return threw_error();
    if (!initialized_) {
        kLog.info("{}: calling IComponent::initialize...", name_);
        vst3::tresult result =
            call("IComponent::initialize", [&] { return parts_.component->initialize(host_context()); });
        if (calls_.failed()) return threw_error();
        if (result != vst3::kResultOk) return fail("IComponent::initialize failed ({})", result);
        kLog.info("{}: initialize ok", name_);
        initialized_ = true;
        if (parts_.controller) {
            call("IEditController::setComponentHandler",
                 [&] { return parts_.controller->setComponentHandler(edits_.get()); });
        }
    }
    max_block_ = std::max<std::size_t>(1, max_block_frames);
    vst3::ProcessSetup setup{vst3::kRealtime, vst3::kSample32, static_cast<vst3::int32>(max_block_),
                             static_cast<double>(sample_rate)};
    kLog.info("{}: calling setupProcessing ({}Hz, max block {})...", name_, sample_rate, max_block_);
    if (vst3::tresult result =
            call("IAudioProcessor::setupProcessing", [&] { return parts_.processor->setupProcessing(setup); });
        calls_.failed()) {
        return threw_error();
    } else if (result != vst3::kResultOk) {
        kLog.warn("{}: setupProcessing returned {}", name_, result);
    } else {
        kLog.info("{}: setupProcessing ok", name_);
    }
    auto calls = [this](const char* what, auto&& fn) { return call(what, fn); };
    inputs_ = make_buses(*parts_.component, vst3::kInput, max_block_, calls);
    outputs_ = make_buses(*parts_.component, vst3::kOutput, max_block_, calls);
    auto in = arrangements(inputs_), out = arrangements(outputs_);
    kLog.info("{}: calling setBusArrangements ({} in / {} out buses)...", name_, in.size(), out.size());
    if (vst3::tresult result = call("IAudioProcessor::setBusArrangements",
                                    [&] {
                                        return parts_.processor->setBusArrangements(
                                            in.data(), static_cast<vst3::int32>(in.size()), out.data(),
                                            static_cast<vst3::int32>(out.size()));
                                    });
        result != vst3::kResultOk && !calls_.failed()) {
        kLog.warn("{}: setBusArrangements returned {}", name_, result);
    } else if (!calls_.failed()) {
        kLog.info("{}: setBusArrangements ok", name_);
    }
    // A refused arrangement leaves the plug-in's own: the buffers follow what it now declares.
    inputs_ = make_buses(*parts_.component, vst3::kInput, max_block_, calls);
    outputs_ = make_buses(*parts_.component, vst3::kOutput, max_block_, calls);
    kLog.info("{}: activating audio buses...", name_);
    if (!inputs_.buffers.empty()) {
        call("IComponent::activateBus",
             [&] { return parts_.component->activateBus(vst3::kAudio, vst3::kInput, 0, 1); });
    }
    if (!outputs_.buffers.empty()) {
        call("IComponent::activateBus",
             [&] { return parts_.component->activateBus(vst3::kAudio, vst3::kOutput, 0, 1); });
    }
    if (calls_.failed()) return threw_error();
    kLog.info("{}: audio buses activated", name_);
    vst3::tresult activated = call("IComponent::setActive", [&] { return parts_.component->setActive(1); });
    if (calls_.failed()) return threw_error();
    if (activated != vst3::kResultOk) return fail("{}: setActive(true) failed ({})", name_, activated);
    active_ = true;
    if (vst3::tresult result =
            call("IAudioProcessor::setProcessing", [&] { return parts_.processor->setProcessing(1); });
        calls_.failed()) {
        return threw_error();
    } else if (result != vst3::kResultOk) {
        kLog.warn("{}: setProcessing(true) returned {}", name_, result);
    }
    processing_ = true;
    kLog.info("{}: activated ({}Hz, {} max block, {} in / {} out channels)", name_, sample_rate, max_block_,
              inputs_.main_channels(), outputs_.main_channels());
    return ok();
}

bool Vst3Instance::process(dsp::StereoBlock block) noexcept {
    if (calls_.failed()) return false;
    if (!processing_ || outputs_.buffers.empty()) return true;
    // The plug-in was promised blocks of at most `max_block_` frames: longer ones go in runs.
    for (std::size_t done = 0; done < block.frames(); done += max_block_) {
        if (!run(block.part(done, std::min(max_block_, block.frames() - done)))) return false;
    }
    return true;
}

void Vst3Instance::reset() noexcept {
    // Leaving and re-entering processing is how a plug-in is told to clear its delay lines and
    // tails; the interface allows it on the audio thread. One that throws is left out of it.
    if (!processing_ || calls_.failed()) return;
    call("IAudioProcessor::setProcessing", [&] { return parts_.processor->setProcessing(0); });
    if (calls_.failed()) return;
    call("IAudioProcessor::setProcessing", [&] { return parts_.processor->setProcessing(1); });
}

bool Vst3Instance::run(dsp::StereoBlock block) noexcept {
    const std::size_t frames = block.frames();
    int in_channels = inputs_.main_channels();
    if (in_channels > 0) {
        float** in = inputs_.buffers[0].channelBuffers32;
        for (std::size_t i = 0; i < frames; ++i) {
            float left = block.left(i), right = block.right(i);
            if (in_channels == 1) {
                in[0][i] = 0.5F * (left + right);
            } else {
                in[0][i] = left;
                in[1][i] = right;
            }
        }
    }
    input_changes_.clear();
    output_changes_.clear();
    Vst3EditQueue::Edit edit{};
    while (edits_->pop(edit)) input_changes_.add(edit.id, edit.value);

    vst3::ProcessData data{};
    data.processMode = vst3::kRealtime;
    data.symbolicSampleSize = vst3::kSample32;
    data.numSamples = static_cast<vst3::int32>(frames);
    data.numInputs = static_cast<vst3::int32>(inputs_.buffers.size());
    data.numOutputs = static_cast<vst3::int32>(outputs_.buffers.size());
    data.inputs = inputs_.buffers.empty() ? nullptr : inputs_.buffers.data();
    data.outputs = outputs_.buffers.data();
    data.inputParameterChanges = &input_changes_;
    data.outputParameterChanges = &output_changes_;
    vst3::tresult result = call("IAudioProcessor::process", [&] { return parts_.processor->process(data); });
    if (calls_.failed()) return false;
    if (result != vst3::kResultOk) {
        std::uint64_t since_last = 0;
        if (process_failures_.admit(since_last)) {
            kAudioLog.trace("{}: process returned {} ({} times)", name_, result, since_last);
        }
        return true;
    }
    int out_channels = outputs_.main_channels();
    if (out_channels == 0) return true;
    float** out = outputs_.buffers[0].channelBuffers32;
    float* right = out[out_channels > 1 ? 1 : 0];
    for (std::size_t i = 0; i < frames; ++i) {
        block.left(i) = out[0][i];
        block.right(i) = right[i];
    }
    return true;
}

Result<std::unique_ptr<Vst3Instance>> make_vst3_instance(std::shared_ptr<const Vst3Module> module,
                                                         std::uint32_t sample_rate, std::size_t max_block_frames) {
    if (module->classes.empty()) return fail("No audio classes in plugin");
    const Vst3AudioClass& chosen = module->classes.front();
    auto parts = create_vst3_parts(*module, chosen.cid);
    if (!parts) return tl::unexpected(parts.error());
    auto instance = std::make_unique<Vst3Instance>(std::move(module), std::move(*parts), chosen.name);
    if (auto prepared = instance->prepare(sample_rate, max_block_frames); !prepared) {
        return tl::unexpected(prepared.error());
    }
    return instance;
}

}  // namespace vantor::vst3_host
