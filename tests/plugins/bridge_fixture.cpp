// A bridge plug-in of our own: one stereo input and four stereo output buses, "Member 1" to
// "Member 4", each carrying the input scaled by 0.1 times its number. Written against the
// host's own declarations; no controller.

#include <atomic>
#include <cstring>

#include "vantor/vst3-host/abi/vst3_controller.hpp"
#include "vantor/vst3-host/abi/vst3_factory.hpp"
#include "vantor/vst3-host/abi/vst3_processing.hpp"

namespace {

using namespace vantor::vst3;

constexpr TUID kBridgeCid = make_tuid(0x56414E54, 0x4F520000, 0x42524944, 0x47450001);
constexpr int32 kOutputBuses = 4;

template <class Self>
tresult answer(Self* self, const char* iid, void** object, const TUID& own, void* as_own) {
    if (same_tuid(iid, own)) {
        *object = as_own;
    } else if (same_tuid(iid, kFUnknownIid)) {
        *object = static_cast<FUnknown*>(self);
    } else {
        *object = nullptr;
        return kNoInterface;
    }
    self->addRef();
    return kResultOk;
}

class Bridge final : public IComponent, public IAudioProcessor {
public:
    tresult queryInterface(const char* iid, void** object) override {
        auto* component = static_cast<IComponent*>(this);
        if (same_tuid(iid, kIAudioProcessorIid)) {
            *object = static_cast<IAudioProcessor*>(this);
        } else if (same_tuid(iid, kIComponentIid) || same_tuid(iid, kIPluginBaseIid) || same_tuid(iid, kFUnknownIid)) {
            *object = component;
        } else {
            *object = nullptr;
            return kNoInterface;
        }
        addRef();
        return kResultOk;
    }
    uint32 addRef() override { return ++count_; }
    uint32 release() override {
        uint32 left = --count_;
        if (left == 0) delete this;
        return left;
    }
    tresult initialize(FUnknown*) override { return kResultOk; }
    tresult terminate() override { return kResultOk; }
    tresult getControllerClassId(char*) override { return kResultFalse; }
    tresult setIoMode(int32) override { return kResultOk; }
    int32 getBusCount(int32 type, int32 direction) override {
        if (type != kAudio) return 0;
        return direction == kInput ? 1 : kOutputBuses;
    }
    tresult getBusInfo(int32 type, int32 direction, int32 index, BusInfo& bus) override {
        if (type != kAudio || index < 0 || index >= getBusCount(type, direction)) return kInvalidArgument;
        bus.mediaType = kAudio;
        bus.direction = direction;
        bus.channelCount = 2;
        const char16_t* name = direction == kInput ? u"Send" : u"Member ";
        std::size_t length = std::char_traits<char16_t>::length(name);
        std::memcpy(bus.name, name, length * sizeof(char16_t));
        if (direction == kOutput) bus.name[length++] = static_cast<char16_t>(u'1' + index);
        bus.name[length] = 0;
        return kResultOk;
    }
    tresult getRoutingInfo(void*, void*) override { return kNotImplemented; }
    tresult activateBus(int32, int32, int32, TBool) override { return kResultOk; }
    tresult setActive(TBool) override { return kResultOk; }
    tresult setState(IBStream*) override { return kNotImplemented; }
    tresult getState(IBStream*) override { return kNotImplemented; }

    tresult setBusArrangements(SpeakerArrangement*, int32, SpeakerArrangement*, int32) override { return kResultOk; }
    tresult getBusArrangement(int32, int32, SpeakerArrangement& arrangement) override {
        arrangement = kStereo;
        return kResultOk;
    }
    tresult canProcessSampleSize(int32 size) override { return size == kSample32 ? kResultOk : kResultFalse; }
    uint32 getLatencySamples() override { return 0; }
    tresult setupProcessing(ProcessSetup&) override { return kResultOk; }
    tresult setProcessing(TBool) override { return kResultOk; }
    tresult process(ProcessData& data) override {
        if (data.numInputs < 1 || data.numOutputs != kOutputBuses) return kInvalidArgument;
        for (int32 bus = 0; bus < kOutputBuses; ++bus) {
            float gain = 0.1F * static_cast<float>(bus + 1);
            for (int32 channel = 0; channel < 2; ++channel) {
                const float* in = data.inputs[0].channelBuffers32[channel];
                float* out = data.outputs[bus].channelBuffers32[channel];
                for (int32 i = 0; i < data.numSamples; ++i) out[i] = gain * in[i];
            }
        }
        return kResultOk;
    }
    uint32 getTailSamples() override { return 0; }

private:
    std::atomic<uint32> count_{1};
};

class Factory final : public IPluginFactory {
public:
    tresult queryInterface(const char* iid, void** object) override {
        return answer(this, iid, object, kIPluginFactoryIid, static_cast<IPluginFactory*>(this));
    }
    uint32 addRef() override { return 1; }
    uint32 release() override { return 1; }
    tresult getFactoryInfo(PFactoryInfo* info) override {
        std::strcpy(info->vendor, "Vantor test fixtures");
        return kResultOk;
    }
    int32 countClasses() override { return 1; }
    tresult getClassInfo(int32 index, PClassInfo* info) override {
        if (index != 0) return kInvalidArgument;
        info->cid = kBridgeCid;
        info->cardinality = kManyInstances;
        std::strcpy(info->category, kAudioModuleClass);
        std::strcpy(info->name, "Bridge Fixture");
        return kResultOk;
    }
    tresult createInstance(FIDString cid, FIDString iid, void** object) override {
        *object = nullptr;
        if (!same_tuid(cid, kBridgeCid)) return kNoInterface;
        auto* bridge = new Bridge();
        tresult result = bridge->queryInterface(iid, object);
        bridge->release();
        return result;
    }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) IPluginFactory* GetPluginFactory() {
    static Factory factory;
    return &factory;
}
