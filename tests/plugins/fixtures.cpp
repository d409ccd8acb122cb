// Plug-ins of our own, one shared object each, chosen by the macro the build defines. Most are a
// small sound VST3 effect (stereo in and out, half the input's level) that misbehaves on purpose
// at one step of the way a host takes it; the VST2 ones export the VST2 entry point instead.
//
//   CRASH        faults while the library loads          HANG        never returns a factory
//   CHATTER      prints pages of banner while loading    NO_FACTORY  exports no factory
//   GOOD         behaves                                 THROW       the factory function throws
//   INFO_FAULT   faults in getFactoryInfo                CREATE_FAULT  faults in createInstance
//   SETUP_FAULT  faults in setupProcessing               PROCESS_FAULT faults in process
//   NAN          answers sound with NaN (silence passes)
//   RATE_THROW   throws std::bad_alloc from setupProcessing at 96 kHz and above
//   PROCESSING_THROW  from its 2000th block on answers NaN, and then throws from setProcessing
//   ACTIVE_THROW throws from setActive when switched off
//   FAULT_LATER  faults in its 500th call of process
//   STACK_OVERFLOW    recurses in process until its thread's stack runs out
//   SOMETIMES_NAN     from its 2000th block on answers one block in every hundred with NaN
//   SLOW_ACTIVATE    takes long in setActive(1)      SLOW_DEACTIVATE  takes long in setActive(0)
//   VST2_GOOD    a sound VST2 effect                     VST2_CRASH  faults in its entry point
//   VST2_HANG    never returns from its entry point

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <thread>

#include "vantor/vst3-host/abi/vst2_effect.hpp"

namespace {

[[maybe_unused, noreturn]] void fault() {
    std::raise(SIGSEGV);
    std::abort();
}

// Read on every call, so that the recursion is neither folded away nor made a loop.
[[maybe_unused]] volatile bool keep_recursing = true;

[[maybe_unused]] int recurse(int depth) {
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    return keep_recursing ? recurse(depth + 1) + frame[0] : depth;
}

[[maybe_unused, noreturn]] void hang() {
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

constexpr float kGain = 0.5F;

// The slow switch: it sleeps VANTOR_FIXTURE_DELAY_MS (10 s switching on, 100 ms switching off
// unless set), or, once a test in this process has called `fixture_hold_switch`, waits until the
// test calls `fixture_release_switch`. A vetting child never holds.
[[maybe_unused]] std::atomic<bool> switch_held{false}, switch_released{false};
[[maybe_unused]] std::atomic<int> switches_entered{0};

[[maybe_unused]] void slow_switch(int default_ms) {
    ++switches_entered;
    if (switch_held.load()) {
        while (!switch_released.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return;
    }
    const char* set = std::getenv("VANTOR_FIXTURE_DELAY_MS");
    std::this_thread::sleep_for(std::chrono::milliseconds(set != nullptr ? std::atoi(set) : default_ms));
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void fixture_hold_switch() {
    switch_held.store(true);
}

extern "C" __attribute__((visibility("default"))) void fixture_release_switch() {
    switch_released.store(true);
}

/// Calls of the slow setActive so far, held or not.
extern "C" __attribute__((visibility("default"))) int fixture_switches_entered() {
    return switches_entered.load();
}

#if defined(FIXTURE_CRASH)
__attribute__((constructor)) static void crash_on_load() {
    fault();
}
#endif

#if defined(FIXTURE_CHATTER)
__attribute__((constructor)) static void chatter_on_load() {
    for (int line = 0; line < 40000; ++line) std::printf("chatty plug-in banner line %d\n", line);
    std::fflush(stdout);
    for (int line = 0; line < 4000; ++line) std::fprintf(stderr, "chatty plug-in warning %d\n", line);
}
#endif

#if defined(FIXTURE_VST2_GOOD) || defined(FIXTURE_VST2_CRASH) || defined(FIXTURE_VST2_HANG)
namespace {

using namespace vantor::vst2;

std::intptr_t dispatch(AEffect*, std::int32_t opcode, std::int32_t, std::intptr_t, void* ptr, float) {
    if (opcode == effGetEffectName && ptr != nullptr) std::strcpy(static_cast<char*>(ptr), "Fixture VST2");
    return 0;
}

void process_replacing(AEffect*, float** inputs, float** outputs, std::int32_t frames) {
    for (int channel = 0; channel < 2; ++channel) {
        for (std::int32_t i = 0; i < frames; ++i) outputs[channel][i] = kGain * inputs[channel][i];
    }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AEffect* VSTPluginMain(HostCallback) {
#if defined(FIXTURE_VST2_CRASH)
    fault();
#elif defined(FIXTURE_VST2_HANG)
    hang();
#endif
    static AEffect effect = [] {
        AEffect e{};
        e.magic = kMagic;
        e.dispatcher = dispatch;
        e.num_inputs = 2;
        e.num_outputs = 2;
        e.process_replacing = process_replacing;
        return e;
    }();
    return &effect;
}

#elif defined(FIXTURE_THROW)
#include <stdexcept>
extern "C" __attribute__((visibility("default"))) void* GetPluginFactory() {
    throw std::runtime_error("the factory throws");
}

#elif defined(FIXTURE_HANG)
extern "C" __attribute__((visibility("default"))) void* GetPluginFactory() {
    hang();
}

#elif !defined(FIXTURE_NO_FACTORY)
#include "fixture_plugin.hpp"

namespace {

using namespace vantor::vst3;

/// Blocks after which the plug-ins that misbehave late start to, past the few seconds of sound
/// that vetting runs at any rate and block size the tests use.
[[maybe_unused]] constexpr int kLateBlock = 2000;

class Effect final : public vantor::fixtures::Component {
public:
    int32 getBusCount(int32 type, int32) override { return type == kAudio ? 1 : 0; }
    tresult getBusInfo(int32 type, int32 direction, int32 index, BusInfo& bus) override {
        if (type != kAudio || index != 0) return kInvalidArgument;
        bus.mediaType = kAudio;
        bus.direction = direction;
        bus.channelCount = 2;
        return kResultOk;
    }
    tresult setupProcessing(ProcessSetup& setup) override {
#if defined(FIXTURE_SETUP_FAULT)
        fault();
#elif defined(FIXTURE_RATE_THROW)
        if (setup.sampleRate >= 96000) throw std::bad_alloc();
#endif
        return Component::setupProcessing(setup);
    }
    tresult setProcessing(TBool state) override {
#if defined(FIXTURE_PROCESSING_THROW)
        if (blocks_ >= kLateBlock) throw 1;
#endif
        return Component::setProcessing(state);
    }
    tresult setActive(TBool state) override {
#if defined(FIXTURE_ACTIVE_THROW)
        if (state == 0) throw 1;
#elif defined(FIXTURE_SLOW_ACTIVATE)
        if (state != 0) slow_switch(10'000);
#elif defined(FIXTURE_SLOW_DEACTIVATE)
        if (state == 0) slow_switch(100);
#endif
        return Component::setActive(state);
    }
    tresult process(ProcessData& data) override {
        ++blocks_;
#if defined(FIXTURE_PROCESS_FAULT)
        fault();
#elif defined(FIXTURE_FAULT_LATER)
        if (blocks_ == 500) fault();
#elif defined(FIXTURE_STACK_OVERFLOW)
        if (recurse(0) >= 0) std::abort();  // never returns: the stack runs out first
#endif
        [[maybe_unused]] bool broken = false;
#if defined(FIXTURE_PROCESSING_THROW)
        broken = blocks_ >= kLateBlock;
#elif defined(FIXTURE_SOMETIMES_NAN)
        broken = blocks_ >= kLateBlock && blocks_ % 100 == 0;
#endif
        if (data.numInputs < 1 || data.numOutputs < 1) return kInvalidArgument;
        for (int32 channel = 0; channel < 2; ++channel) {
            const float* in = data.inputs[0].channelBuffers32[channel];
            float* out = data.outputs[0].channelBuffers32[channel];
            for (int32 i = 0; i < data.numSamples; ++i) {
#if defined(FIXTURE_NAN)
                out[i] = in[i] == 0.0F ? 0.0F : std::numeric_limits<float>::quiet_NaN();
#else
                out[i] = broken ? std::numeric_limits<float>::quiet_NaN() : kGain * in[i];
#endif
            }
        }
        return kResultOk;
    }

private:
    std::atomic<int> blocks_{0};
};

class Factory final : public vantor::fixtures::Factory<Effect> {
public:
    using vantor::fixtures::Factory<Effect>::Factory;
    tresult getFactoryInfo(PFactoryInfo* info) override {
#if defined(FIXTURE_INFO_FAULT)
        fault();
#endif
        return vantor::fixtures::Factory<Effect>::getFactoryInfo(info);
    }
    tresult createInstance(FIDString cid, FIDString iid, void** object) override {
#if defined(FIXTURE_CREATE_FAULT)
        fault();
#endif
        return vantor::fixtures::Factory<Effect>::createInstance(cid, iid, object);
    }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) IPluginFactory* GetPluginFactory() {
    static Factory factory(make_tuid(0x56414E54, 0x4F520000, 0x46495854, 0x55524501), "Fixture Effect");
    return &factory;
}
#endif
