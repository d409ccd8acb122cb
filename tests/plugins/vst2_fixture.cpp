// A VST2 effect of our own that halves its input and keeps a record of what the host asks of
// it: every dispatcher call, and the sample rate of the host's time record at each block.

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>

#include "vantor/vst3-host/abi/vst2_effect.hpp"

namespace {

using namespace vantor::vst2;

struct Call {
    std::int32_t opcode;
    std::intptr_t value;  // the rate, in Hz, for effSetSampleRate
};

std::array<Call, 64> calls{};
std::atomic<int> call_count{0};
std::atomic<double> time_rate{0};
HostCallback host = nullptr;

std::intptr_t dispatch(AEffect*, std::int32_t opcode, std::int32_t, std::intptr_t value, void* ptr, float opt) {
    if (int at = call_count.load(); at < static_cast<int>(calls.size())) {
        calls[static_cast<std::size_t>(at)] = {opcode,
                                               opcode == effSetSampleRate ? static_cast<std::intptr_t>(opt) : value};
        call_count.store(at + 1);
    }
    if (opcode == effGetEffectName) std::strcpy(static_cast<char*>(ptr), "Recorder Fixture");
    return 0;
}

void process(AEffect* effect, float** inputs, float** outputs, std::int32_t frames) {
    const auto* time = reinterpret_cast<const TimeInfo*>(host(effect, audioMasterGetTime, 0, 0, nullptr, 0));
    time_rate.store(time != nullptr ? time->sample_rate : -1);
    for (int channel = 0; channel < 2; ++channel) {
        for (std::int32_t i = 0; i < frames; ++i) outputs[channel][i] = 0.5F * inputs[channel][i];
    }
}

AEffect effect{};

}  // namespace

/// The dispatcher calls so far, oldest first, as opcode and value pairs (the rate for
/// effSetSampleRate); returns their count.
extern "C" __attribute__((visibility("default"))) int fixture_vst2_calls(std::int32_t* opcodes, std::intptr_t* values,
                                                                         int capacity) {
    int count = std::min(call_count.load(), capacity);
    for (int i = 0; i < count; ++i) {
        opcodes[i] = calls[static_cast<std::size_t>(i)].opcode;
        values[i] = calls[static_cast<std::size_t>(i)].value;
    }
    return count;
}

/// The sample rate that the last block's time record reported (0 before any block).
extern "C" __attribute__((visibility("default"))) double fixture_vst2_time_rate() {
    return time_rate.load();
}

extern "C" __attribute__((visibility("default"))) AEffect* VSTPluginMain(HostCallback callback) {
    host = callback;
    effect.magic = kMagic;
    effect.dispatcher = dispatch;
    effect.num_inputs = effect.num_outputs = 2;
    effect.process_replacing = process;
    return &effect;
}
