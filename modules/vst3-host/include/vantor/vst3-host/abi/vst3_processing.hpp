/*
 * Splits the sound side of a plug-in into IComponent, which has buses, activation and state, and
 * IAudioProcessor, which has formats and the block call. The host initialises the component,
 * agrees the bus arrangements and calls setupProcessing while it is inactive, then setActive,
 * setProcessing and process; it stops in the reverse order. Plug-in code reads the structs
 * directly, so field order and padding are part of the binary contract.
 */
#pragma once
/// The component and its audio processor: buses, set-up and the per-block call.

#include "vantor/vst3-host/abi/vst3_base.hpp"

namespace vantor::vst3 {

// Media type, direction, process mode and sample size are all plain int32 and each has a 0, so the
// compiler cannot catch swapped arguments.
inline constexpr int32 kAudio = 0;  // media type
inline constexpr int32 kInput = 0;  // bus direction
inline constexpr int32 kOutput = 1;
inline constexpr int32 kRealtime = 0;
inline constexpr int32 kSample32 = 0;
// A mask with one bit per speaker: 0x3 sets bits 0 and 1, hence two channels.
inline constexpr SpeakerArrangement kStereo = 0x3;
inline constexpr SpeakerArrangement kMono = 0x80000;  // the centre speaker

struct BusInfo {
    int32 mediaType;
    int32 direction;
    int32 channelCount;
    String128 name;
    int32 busType;
    uint32 flags;
};
// 12 bytes for the first three integers, 256 for the 128 UTF-16 units of the name and 8 for the
// last two fields.
static_assert(sizeof(BusInfo) == 276);

class IBStream;
class IParameterChanges;  // vst3_parameters.hpp

class IComponent : public IPluginBase {
public:
    // Writes 16 raw bytes, so the buffer needs that much room and the result has no terminator.
    virtual tresult getControllerClassId(char* classId) = 0;
    virtual tresult setIoMode(int32 mode) = 0;
    virtual int32 getBusCount(int32 type, int32 direction) = 0;
    virtual tresult getBusInfo(int32 type, int32 direction, int32 index, BusInfo& bus) = 0;
    virtual tresult getRoutingInfo(void* in, void* out) = 0;
    virtual tresult activateBus(int32 type, int32 direction, int32 index, TBool state) = 0;
    virtual tresult setActive(TBool state) = 0;
    virtual tresult setState(IBStream* state) = 0;
    virtual tresult getState(IBStream* state) = 0;

protected:
    ~IComponent() = default;
};

inline constexpr TUID kIComponentIid = make_tuid(0xE831FF31, 0xF2D54301, 0x928EBBEE, 0x25697802);

struct ProcessSetup {
    int32 processMode;
    int32 symbolicSampleSize;
    int32 maxSamplesPerBlock;
    double sampleRate;
};

struct AudioBusBuffers {
    int32 numChannels;
    uint64 silenceFlags;
    // One pointer per channel, not interleaved samples: channelBuffers32[1][0] is the first sample
    // of the second channel.
    float** channelBuffers32;
};

struct ProcessData {
    int32 processMode;
    int32 symbolicSampleSize;
    int32 numSamples;
    int32 numInputs;
    int32 numOutputs;
    // On a 64-bit build the five int32 fields take 20 bytes, and 4 of padding put this pointer at
    // offset 24.
    AudioBusBuffers* inputs;
    AudioBusBuffers* outputs;
    IParameterChanges* inputParameterChanges;
    IParameterChanges* outputParameterChanges;
    void* inputEvents;
    void* outputEvents;
    void* processContext;
};

class IAudioProcessor : public FUnknown {
public:
    virtual tresult setBusArrangements(SpeakerArrangement* inputs, int32 input_count, SpeakerArrangement* outputs,
                                       int32 output_count) = 0;
    virtual tresult getBusArrangement(int32 direction, int32 index, SpeakerArrangement& arrangement) = 0;
    virtual tresult canProcessSampleSize(int32 size) = 0;
    virtual uint32 getLatencySamples() = 0;
    virtual tresult setupProcessing(ProcessSetup& setup) = 0;
    virtual tresult setProcessing(TBool state) = 0;
    virtual tresult process(ProcessData& data) = 0;
    virtual uint32 getTailSamples() = 0;

protected:
    ~IAudioProcessor() = default;
};

inline constexpr TUID kIAudioProcessorIid = make_tuid(0x42043F99, 0xB7DA453C, 0xA569E79D, 0x9AAEC33D);

}  // namespace vantor::vst3
