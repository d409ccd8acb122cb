#include "vantor/vst3-host/vst2_instance.hpp"

#include <algorithm>
#include <array>
#include <atomic>

#include "../gui/vst2_editor.hpp"
#include "vantor/base/log.hpp"
#include "vantor/base/realtime_log.hpp"
#include "vantor/vst3-host/vst3_module.hpp"

namespace vantor::vst3_host {
namespace {

constexpr log::Target kLog{"vst3_host::vst2_instance"};
constexpr std::int32_t kHostVersion = 2400;
constexpr std::intptr_t kRealtimeLevel = 2;

// Every chain runs at one rate and block, so one pair of values answers every plug-in.
std::atomic<std::uint32_t> host_sample_rate{48000};
std::atomic<std::uint32_t> host_block_size{512};

constexpr vst2::TimeInfo kTimeInfo{0, 48000, 0, 0, 120, 0, 0, 0, 4, 4, 0, 0, 0, 0x2702};

/// The time record at the chains' rate. Each thread that asks gets a record of its own, so the
/// audio thread reads one that no other thread writes.
const vst2::TimeInfo* time_info() noexcept {
    thread_local vst2::TimeInfo record = kTimeInfo;
    record.sample_rate = host_sample_rate.load(std::memory_order_relaxed);
    return &record;
}

void size_buffers(std::vector<std::vector<float>>& channels, std::vector<float*>& pointers, std::int32_t declared,
                  std::size_t frames) {
    channels.assign(static_cast<std::size_t>(std::max(2, declared)), std::vector<float>(frames, 0.0F));
    pointers.clear();
    for (auto& channel : channels) pointers.push_back(channel.data());
}

}  // namespace

std::intptr_t vst2_host_callback(vst2::AEffect* effect, std::int32_t opcode, std::int32_t index, std::intptr_t value,
                                 void*, float) {
    switch (opcode) {
        case vst2::audioMasterSizeWindow:
            if (effect == nullptr) return 0;
            Vst2Editor::request_size(effect, index, static_cast<int>(value));
            return 1;
        case vst2::audioMasterVersion:
            return kHostVersion;
        case vst2::audioMasterGetTime:
            return reinterpret_cast<std::intptr_t>(time_info());
        case vst2::audioMasterGetSampleRate:
            return host_sample_rate.load(std::memory_order_relaxed);
        case vst2::audioMasterGetBlockSize:
            return host_block_size.load(std::memory_order_relaxed);
        case vst2::audioMasterGetCurrentProcessLevel:
            return kRealtimeLevel;
        default:
            return 0;
    }
}

Result<std::unique_ptr<Vst2Instance>> Vst2Instance::load(const std::filesystem::path& path) {
    kLog.info("VST2 loading: {}", path.string());
    auto library = plugin_library::SharedLibrary::open(path);
    if (!library) return fail("LoadLibraryW failed for VST2 {}: {}", path.string(), library.error().message);
    auto entry = reinterpret_cast<vst2::EntryPoint>(library->symbol("VSTPluginMain"));
    if (entry == nullptr) entry = reinterpret_cast<vst2::EntryPoint>(library->symbol("main"));
    if (entry == nullptr) return fail_text("No VST2 entry point (VSTPluginMain/main) found");
    const std::string file = path.string();
    auto entered = call_foreign({file, file.c_str()}, "VSTPluginMain", [entry] { return entry(vst2_host_callback); });
    if (!entered) return fail("VSTPluginMain threw for {}", file);
    vst2::AEffect* effect = *entered;
    if (effect == nullptr) return fail("VSTPluginMain returned NULL for {}", path.string());
    if (effect->magic != vst2::kMagic) {
        return fail("Invalid VST2 magic: 0x{:08x} (expected 0x{:08x})", static_cast<std::uint32_t>(effect->magic),
                    static_cast<std::uint32_t>(vst2::kMagic));
    }
    std::unique_ptr<Vst2Instance> instance(new Vst2Instance());
    instance->library_ = std::move(*library);
    instance->effect_ = effect;
    instance->path_ = file;
    std::array<char, 256> name{};
    instance->dispatch(vst2::effGetEffectName, 0, 0, name.data(), 0);
    instance->name_ = text_from_fixed_bytes(name.data(), name.size() - 1);
    if (instance->name_.empty()) instance->name_ = path.stem().string();
    instance->dispatch(vst2::effOpen, 0, 0, nullptr, 0);
    if (instance->calls_.failed()) return fail("{}: {} threw", instance->name_, instance->calls_.threw());
    kLog.info("VST2 loaded: {} ({}i/{}o params:{})", instance->name_, effect->num_inputs, effect->num_outputs,
              effect->num_params);
    return instance;
}

Vst2Instance::~Vst2Instance() {
    close_editor();
    if (resumed_) dispatch(vst2::effMainsChanged, 0, 0, nullptr, 0);
    dispatch(vst2::effClose, 0, 0, nullptr, 0);
}

std::intptr_t Vst2Instance::dispatch(std::int32_t opcode, std::int32_t index, std::intptr_t value, void* ptr,
                                     float opt) noexcept {
    if (effect_ == nullptr || effect_->dispatcher == nullptr) return 0;
    return calls_(code(), "AEffect::dispatcher",
                  [&] { return effect_->dispatcher(effect_, opcode, index, value, ptr, opt); })
        .value_or(0);
}

bool Vst2Instance::has_editor() const noexcept {
    return (effect_->flags & vst2::kFlagHasEditor) != 0;
}

Status Vst2Instance::editor_refusal() const {
    if (!has_editor()) return fail("VST2 plugin '{}' has no editor GUI", name_);
    if (effect_->dispatcher == nullptr) return fail_text("No dispatcher for VST2 plugin");
    if (calls_.failed()) return fail("{}: {} threw", name_, calls_.threw());
    return ok();
}

bool Vst2Instance::editor_open() const noexcept {
    return editor_ && editor_->is_open();
}

Status Vst2Instance::open_editor() {
    if (auto refused = editor_refusal(); !refused) return refused;
    if (editor_open()) return fail("{}: Editor already open", name_);
    editor_.reset();
    auto opened = Vst2Editor::open(*effect_, name_, calls_, code());
    if (!opened) return tl::unexpected(opened.error());
    editor_ = std::move(*opened);
    return ok();
}

void Vst2Instance::close_editor() noexcept {
    editor_.reset();
}

Status Vst2Instance::prepare(std::uint32_t sample_rate, std::size_t max_block_frames) {
    realtime::assert_off_audio_thread();
    if (calls_.failed()) return fail("{}: {} threw", name_, calls_.threw());
    max_block_ = std::max<std::size_t>(1, max_block_frames);
    host_sample_rate.store(sample_rate, std::memory_order_relaxed);
    host_block_size.store(static_cast<std::uint32_t>(max_block_), std::memory_order_relaxed);
    if (resumed_) dispatch(vst2::effMainsChanged, 0, 0, nullptr, 0);
    size_buffers(inputs_, input_pointers_, effect_->num_inputs, max_block_);
    size_buffers(outputs_, output_pointers_, effect_->num_outputs, max_block_);
    dispatch(vst2::effSetSampleRate, 0, 0, nullptr, static_cast<float>(sample_rate));
    dispatch(vst2::effSetBlockSize, 0, static_cast<std::intptr_t>(max_block_), nullptr, 0);
    dispatch(vst2::effMainsChanged, 0, 1, nullptr, 0);
    if (calls_.failed()) return fail("{}: {} threw", name_, calls_.threw());
    resumed_ = true;
    kLog.info("{}: activated (VST2, {}Hz)", name_, sample_rate);
    return ok();
}

bool Vst2Instance::process(dsp::StereoBlock block) noexcept {
    if (calls_.failed()) return false;
    if (!resumed_ || effect_->process_replacing == nullptr) return true;
    bool mono_out = effect_->num_outputs == 1;
    for (std::size_t done = 0; done < block.frames(); done += max_block_) {
        const dsp::StereoBlock run = block.part(done, std::min(max_block_, block.frames() - done));
        for (std::size_t i = 0; i < run.frames(); ++i) {
            inputs_[0][i] = run.left(i);
            inputs_[1][i] = run.right(i);
        }
        if (!calls_(code(), "AEffect::processReplacing", [&] {
                effect_->process_replacing(effect_, input_pointers_.data(), output_pointers_.data(),
                                           static_cast<std::int32_t>(run.frames()));
            })) {
            return false;
        }
        const float* right = outputs_[mono_out ? 0 : 1].data();
        for (std::size_t i = 0; i < run.frames(); ++i) {
            run.left(i) = outputs_[0][i];
            run.right(i) = right[i];
        }
    }
    return true;
}

}  // namespace vantor::vst3_host
