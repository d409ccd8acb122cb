// A bridge plug-in of our own: one stereo input and four stereo output buses, "Member 1" to
// "Member 4", each carrying the input scaled by 0.1 times its number. Written against the
// host's own declarations; no controller. Built with FIXTURE_REFUSING_VIEW it is its own
// controller too, and its editor view refuses to be attached; `fixture_live_views` counts the
// views not yet released. Built with FIXTURE_SLOW_LOAD its factory is handed out only once the
// test calls `fixture_release_load`, so that a test can act while the host is loading it. Built with
// FIXTURE_MISBEHAVING, `fixture_misbehave` makes it, from then on: put out NaN (1), fail (2) or
// throw (3) from process; take 50 ms over each block (4); put out NaN and throw from
// setProcessing (5); throw std::bad_alloc from setupProcessing (6); throw from setActive (7).
// `fixture_processing_stops` counts the calls that took it out of processing.

#include <atomic>
#include <chrono>
#include <cstring>
#include <new>
#include <thread>

#include "fixture_plugin.hpp"
#include "vantor/vst3-host/abi/vst3_controller.hpp"
#include "vantor/vst3-host/abi/vst3_view.hpp"

namespace {

using namespace vantor::vst3;

// The class id the factory at the end registers Bridge under, so it has to differ from that of any
// other plug-in the tests load side by side.
constexpr TUID kBridgeCid = make_tuid(0x56414E54, 0x4F520000, 0x42524944, 0x47450001);
constexpr int32 kOutputBuses = 4;

// Shared queryInterface body for an object with one interface of its own. The caller passes that
// interface already cast as `as_own`, because a void pointer can no longer be adjusted to the
// right base here. A match adds a reference that the asker must release; a miss sets the result to
// null and adds none.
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

// State of the whole library, not of one plug-in: each Bridge made from the same loaded copy
// shares these. They are atomic because a test reads and sets them through the exported functions
// while the host may be calling in on another thread.
std::atomic<int> live_views{0};
std::atomic<bool> load_entered{false}, load_released{false};
std::atomic<int> misbehaviour{0}, processing_stops{0};

#if defined(FIXTURE_REFUSING_VIEW)
// The constructor and the last release are the two places that move `live_views`, so the count
// returns to zero only if the host gives back each reference it took, including the one it got
// from createView. Apart from refusing to be attached or resized, the view agrees to what it is
// asked.
class RefusingView final : public IPlugView {
public:
    RefusingView() { ++live_views; }
    tresult queryInterface(const char* iid, void** object) override {
        return answer(this, iid, object, kIPlugViewIid, static_cast<IPlugView*>(this));
    }
    uint32 addRef() override { return ++count_; }
    uint32 release() override {
        // The new count is kept in a local because `count_` is gone once the object has deleted
        // itself, yet it still has to be returned.
        uint32 left = --count_;
        if (left == 0) {
            --live_views;
            delete this;
        }
        return left;
    }
    tresult isPlatformTypeSupported(FIDString) override { return kResultOk; }
    // The refusal is kResultFalse, the 1 that the host's error text quotes, and no exception or
    // crash.
    tresult attached(void*, FIDString) override { return kResultFalse; }
    tresult removed() override { return kResultOk; }
    tresult onWheel(float) override { return kResultOk; }
    tresult onKeyDown(char16, int16, int16) override { return kResultOk; }
    tresult onKeyUp(char16, int16, int16) override { return kResultOk; }
    tresult getSize(ViewRect* size) override {
        *size = {0, 0, 100, 100};
        return kResultOk;
    }
    tresult onSize(ViewRect*) override { return kResultOk; }
    tresult onFocus(TBool) override { return kResultOk; }
    tresult setFrame(IPlugFrame*) override { return kResultOk; }
    tresult canResize() override { return kResultFalse; }
    tresult checkSizeConstraint(ViewRect*) override { return kResultOk; }

private:
    // Starts at one: whoever creates the view already holds a reference and must not add another
    // for it.
    std::atomic<uint32> count_{1};
};
#endif

// As its own controller the class has two interface bases, each declaring the reference, setup and
// state methods. The overrides below send both sets to Component, so that a host holding either
// pointer works on one reference count and one state.
class Bridge final : public vantor::fixtures::Component
#if defined(FIXTURE_REFUSING_VIEW)
    ,
                     public IEditController
#endif
{
public:
#if defined(FIXTURE_REFUSING_VIEW)
    tresult queryInterface(const char* iid, void** object) override {
        // Answered here because Component is a base that does not include this interface. The cast
        // matters: the controller part lies at another address than the component part. All other
        // ids go on to Component.
        if (same_tuid(iid, kIEditControllerIid)) {
            *object = static_cast<IEditController*>(this);
            addRef();
            return kResultOk;
        }
        return Component::queryInterface(iid, object);
    }
    uint32 addRef() override { return Component::addRef(); }
    uint32 release() override { return Component::release(); }
    tresult initialize(FUnknown* context) override { return Component::initialize(context); }
    tresult terminate() override { return Component::terminate(); }
    tresult setState(IBStream* state) override { return Component::setState(state); }
    tresult getState(IBStream* state) override { return Component::getState(state); }
#endif
    int32 getBusCount(int32 type, int32 direction) override {
        if (type != kAudio) return 0;
        return direction == kInput ? 1 : kOutputBuses;
    }
    tresult getBusInfo(int32 type, int32 direction, int32 index, BusInfo& bus) override {
        // The index is checked against the count for the same direction, so index 1 is valid for
        // an output and refused for an input.
        if (type != kAudio || index < 0 || index >= getBusCount(type, direction)) return kInvalidArgument;
        bus.mediaType = kAudio;
        bus.direction = direction;
        bus.channelCount = 2;
        const char16_t* name = direction == kInput ? u"Send" : u"Member ";
        std::size_t length = std::char_traits<char16_t>::length(name);
        std::memcpy(bus.name, name, length * sizeof(char16_t));
        // The copy above leaves out the terminator, so `length` is the next free place. For index
        // 2, "Member " fills places 0 to 6, '3' goes in place 7 and the zero in place 8. An input
        // keeps the bare "Send".
        if (direction == kOutput) bus.name[length++] = static_cast<char16_t>(u'1' + index);
        bus.name[length] = 0;
        return kResultOk;
    }
    tresult setProcessing(TBool state) override {
        // Counted before the throw below, so a stop is seen even when the call then fails. Calls
        // that start processing are not counted.
        if (state == 0) ++processing_stops;
#if defined(FIXTURE_MISBEHAVING)
        if (misbehaviour == 5) throw 5;
#endif
        return kResultOk;
    }
#if defined(FIXTURE_MISBEHAVING)
    tresult setupProcessing(ProcessSetup& setup) override {
        if (misbehaviour == 6) throw std::bad_alloc();
        return Component::setupProcessing(setup);
    }
    tresult setActive(TBool state) override {
        if (misbehaviour == 7) throw 7;
        return Component::setActive(state);
    }
#endif
    tresult process(ProcessData& data) override {
        // All four output buses must be present, since the loop below writes to each of them
        // without a further check.
        if (data.numInputs < 1 || data.numOutputs != kOutputBuses) return kInvalidArgument;
#if defined(FIXTURE_MISBEHAVING)
        if (misbehaviour == 2) return kResultFalse;
        if (misbehaviour == 3) throw 3;
        // This mode only delays: the block is then processed as usual, so its output is late but
        // correct.
        if (misbehaviour == 4) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (misbehaviour == 1 || misbehaviour == 5) {
            // One bad sample is enough: the first of the right channel of the first bus. The other
            // samples stay as the host left them, and the call still reports success, so the NaN
            // can only be noticed by looking at the output.
            data.outputs[0].channelBuffers32[1][0] = __builtin_nanf("");
            return kResultOk;
        }
#endif
        for (int32 bus = 0; bus < kOutputBuses; ++bus) {
            // Buses count from 0 and members from 1, so bus 3 gets 0.1 * 4 = 0.4.
            float gain = 0.1F * static_cast<float>(bus + 1);
            for (int32 channel = 0; channel < 2; ++channel) {
                const float* in = data.inputs[0].channelBuffers32[channel];
                float* out = data.outputs[bus].channelBuffers32[channel];
                for (int32 i = 0; i < data.numSamples; ++i) out[i] = gain * in[i];
            }
        }
        return kResultOk;
    }

#if defined(FIXTURE_REFUSING_VIEW)
    tresult setComponentState(IBStream*) override { return kNotImplemented; }
    int32 getParameterCount() override { return 0; }
    tresult getParameterInfo(int32, ParameterInfo&) override { return kInvalidArgument; }
    tresult getParamStringByValue(ParamID, ParamValue, String128) override { return kInvalidArgument; }
    tresult getParamValueByString(ParamID, char16*, ParamValue&) override { return kInvalidArgument; }
    ParamValue normalizedParamToPlain(ParamID, ParamValue value) override { return value; }
    ParamValue plainParamToNormalized(ParamID, ParamValue value) override { return value; }
    ParamValue getParamNormalized(ParamID) override { return 0; }
    tresult setParamNormalized(ParamID, ParamValue) override { return kInvalidArgument; }
    tresult setComponentHandler(IComponentHandler*) override { return kResultOk; }
    // The cast to IPlugView comes before the pointer turns into void, as the receiver will read it
    // back as that type.
    void* createView(FIDString) override { return static_cast<IPlugView*>(new RefusingView()); }
#endif
};

}  // namespace

extern "C" __attribute__((visibility("default"))) int fixture_live_views() {
    return live_views.load();
}

extern "C" __attribute__((visibility("default"))) bool fixture_load_entered() {
    return load_entered.load();
}

extern "C" __attribute__((visibility("default"))) void fixture_release_load() {
    load_released.store(true);
}

// Read afresh at each call of the methods above, so a change takes hold on a plug-in already
// running, and 0 brings back normal behaviour.
extern "C" __attribute__((visibility("default"))) void fixture_misbehave(int how) {
    misbehaviour = how;
}

extern "C" __attribute__((visibility("default"))) int fixture_processing_stops() {
    return processing_stops.load();
}

extern "C" __attribute__((visibility("default"))) IPluginFactory* GetPluginFactory() {
#if defined(FIXTURE_SLOW_LOAD)
    // Set before the wait, so that a test polling `fixture_load_entered` knows the host is now
    // held in here. The release is never taken back: once given, later calls pass straight
    // through.
    load_entered.store(true);
    while (!load_released.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
#endif
    // Built on the first call and kept as long as the library is loaded, so repeated calls return
    // the same factory.
    static vantor::fixtures::Factory<Bridge> factory(kBridgeCid, "Bridge Fixture");
    return &factory;
}
