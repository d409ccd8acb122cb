#pragma once
/// The VST2 binary contract as this host calls it: the effect record a plug-in's entry point
/// returns, the opcodes sent to it and those its host callback answers. Field order is the
/// record's layout on 64-bit systems and must not change.

#include <cstddef>
#include <cstdint>

namespace vantor::vst2 {

struct AEffect;

/// Both directions of the contract speak through calls of one shape: the plug-in's dispatcher
/// and the host's callback.
using OpcodeCall = std::intptr_t(AEffect*, std::int32_t opcode, std::int32_t index, std::intptr_t value, void* ptr,
                                 float opt);
using HostCallback = OpcodeCall*;
using Dispatcher = OpcodeCall*;
using ProcessReplacing = void (*)(AEffect*, float** inputs, float** outputs, std::int32_t frames);
using EntryPoint = AEffect* (*)(HostCallback);

struct AEffect {
    std::int32_t magic;
    Dispatcher dispatcher;
    void* process_deprecated;
    void* set_parameter;
    void* get_parameter;
    std::int32_t num_programs, num_params, num_inputs, num_outputs;
    std::int32_t flags;
    std::intptr_t reserved1, reserved2;
    std::int32_t initial_delay, real_qualities, off_qualities;
    float io_ratio;
    void* object;
    void* user;
    std::int32_t unique_id, version;
    ProcessReplacing process_replacing;
    void* process_double_replacing;
    char future[56];
};
static_assert(offsetof(AEffect, dispatcher) == 8);
static_assert(offsetof(AEffect, num_params) == 44);
static_assert(offsetof(AEffect, flags) == 56);
static_assert(offsetof(AEffect, process_replacing) == 120);

inline constexpr std::int32_t kMagic = 0x56737450;  // "VstP", V the most significant byte
inline constexpr std::int32_t kFlagHasEditor = 1;

enum Opcode : std::int32_t {
    effOpen = 0,
    effClose = 1,
    effSetSampleRate = 10,
    effSetBlockSize = 11,
    effMainsChanged = 12,
    effEditGetRect = 13,
    effEditOpen = 14,
    effEditClose = 15,
    effEditIdle = 19,
    effGetEffectName = 45,
};

enum HostOpcode : std::int32_t {
    audioMasterVersion = 1,
    audioMasterGetTime = 7,
    audioMasterSizeWindow = 15,
    audioMasterGetSampleRate = 16,
    audioMasterGetBlockSize = 17,
    audioMasterGetCurrentProcessLevel = 23,
};

/// The editor's rectangle as effEditGetRect reports it.
struct ERect {
    std::int16_t top, left, bottom, right;
};

/// The time-information record the host hands out: a transport standing at 0 at 120 BPM, 4/4.
struct TimeInfo {
    double sample_pos, sample_rate, nano_seconds, ppq_pos, tempo, bar_start_pos, cycle_start_pos, cycle_end_pos;
    std::int32_t time_sig_numerator, time_sig_denominator, smpte_offset, smpte_frame_rate, samples_to_next_clock;
    std::int32_t flags;
};
static_assert(sizeof(TimeInfo) == 88);

}  // namespace vantor::vst2
