/*
 * Supplies the shared half of a test plug-in: a reference-counted effect object and a factory that
 * hands it out. A host asks the factory for its single class, then creates an instance by class id
 * and receives the interface it named. From then on the object lives by its own count, while the
 * factory's count is a constant. A deriving effect overrides only the calls it cares about and can
 * fall back on the base versions for the rest.
 */
#pragma once
// What the test plug-ins have in common, written against the host's own declarations: a
// component that is its own audio processor, counting its references and agreeing to every call
// that a simple effect has nothing to say to, and the factory of one such class.

#include <atomic>
#include <cstring>

#include "vantor/vst3-host/abi/vst3_factory.hpp"
#include "vantor/vst3-host/abi/vst3_processing.hpp"

namespace vantor::fixtures {

/// Leaves its buses and its processing to the plug-in that derives from it.
class Component : public vst3::IComponent, public vst3::IAudioProcessor {
public:
    // Virtual because release() deletes through this base, and the derived effect must be
    // destroyed with it.
    virtual ~Component() = default;

    vst3::tresult queryInterface(const char* iid, void** object) override {
        // The two interface bases sit at different addresses within the object, so each id needs
        // its own cast before the pointer becomes void*. The shared base ids all go through
        // IComponent, which gives the object one identity whichever interface is asked.
        if (vst3::same_tuid(iid, vst3::kIAudioProcessorIid)) {
            *object = static_cast<vst3::IAudioProcessor*>(this);
        } else if (vst3::same_tuid(iid, vst3::kIComponentIid) || vst3::same_tuid(iid, vst3::kIPluginBaseIid) ||
                   vst3::same_tuid(iid, vst3::kFUnknownIid)) {
            *object = static_cast<vst3::IComponent*>(this);
        } else {
            *object = nullptr;
            return vst3::kNoInterface;
        }
        // The caller gets a reference of its own and must release it; a refused query adds none.
        addRef();
        return vst3::kResultOk;
    }
    vst3::uint32 addRef() override { return ++count_; }
    vst3::uint32 release() override {
        // The result is kept in a local because count_ no longer exists after the delete.
        vst3::uint32 left = --count_;
        if (left == 0) delete this;
        return left;
    }
    vst3::tresult initialize(vst3::FUnknown*) override { return vst3::kResultOk; }
    vst3::tresult terminate() override { return vst3::kResultOk; }
    vst3::tresult getControllerClassId(char*) override { return vst3::kResultFalse; }
    vst3::tresult setIoMode(vst3::int32) override { return vst3::kResultOk; }
    vst3::tresult getRoutingInfo(void*, void*) override { return vst3::kNotImplemented; }
    vst3::tresult activateBus(vst3::int32, vst3::int32, vst3::int32, vst3::TBool) override { return vst3::kResultOk; }
    vst3::tresult setActive(vst3::TBool) override { return vst3::kResultOk; }
    vst3::tresult setState(vst3::IBStream*) override { return vst3::kNotImplemented; }
    vst3::tresult getState(vst3::IBStream*) override { return vst3::kNotImplemented; }

    vst3::tresult setBusArrangements(vst3::SpeakerArrangement*, vst3::int32, vst3::SpeakerArrangement*,
                                     vst3::int32) override {
        return vst3::kResultOk;
    }
    vst3::tresult getBusArrangement(vst3::int32, vst3::int32, vst3::SpeakerArrangement& arrangement) override {
        arrangement = vst3::kStereo;
        return vst3::kResultOk;
    }
    vst3::tresult canProcessSampleSize(vst3::int32 size) override {
        return size == vst3::kSample32 ? vst3::kResultOk : vst3::kResultFalse;
    }
    vst3::uint32 getLatencySamples() override { return 0; }
    vst3::tresult setupProcessing(vst3::ProcessSetup&) override { return vst3::kResultOk; }
    vst3::tresult setProcessing(vst3::TBool) override { return vst3::kResultOk; }
    vst3::uint32 getTailSamples() override { return 0; }

private:
    // Starts at 1, the reference held by whoever called new.
    std::atomic<vst3::uint32> count_{1};
};

/// The factory of one audio class, `Effect`, lasting as long as the library.
template <class Effect>
class Factory : public vst3::IPluginFactory {
public:
    // Only the pointer to the name is kept, so the string must outlive the factory, as a literal
    // does.
    constexpr Factory(vst3::TUID cid, const char* name) : cid_(cid), name_(name) {}
    virtual ~Factory() = default;

    vst3::tresult queryInterface(const char* iid, void** object) override {
        return vst3::answer_query(this, vst3::kIPluginFactoryIid, iid, object);
    }
    // A constant count: release() never destroys the factory, so it can be a static object.
    vst3::uint32 addRef() override { return 1; }
    vst3::uint32 release() override { return 1; }
    vst3::tresult getFactoryInfo(vst3::PFactoryInfo* info) override {
        std::strcpy(info->vendor, "Vantor test fixtures");
        return vst3::kResultOk;
    }
    vst3::int32 countClasses() override { return 1; }
    vst3::tresult getClassInfo(vst3::int32 index, vst3::PClassInfo* info) override {
        if (index != 0) return vst3::kInvalidArgument;
        info->cid = cid_;
        info->cardinality = vst3::kManyInstances;
        std::strcpy(info->category, vst3::kAudioModuleClass);
        std::strncpy(info->name, name_, sizeof info->name - 1);
        return vst3::kResultOk;
    }
    vst3::tresult createInstance(vst3::FIDString cid, vst3::FIDString iid, void** object) override {
        *object = nullptr;
        if (!vst3::same_tuid(cid, cid_)) return vst3::kNoInterface;
        auto* effect = new Effect();
        vst3::tresult result = effect->queryInterface(iid, object);
        // Drops the creation reference. On success the count goes 1, 2, 1 and the caller holds the
        // last one; if the interface was refused it goes 1, 0, and the effect deletes itself here.
        effect->release();
        return result;
    }

private:
    vst3::TUID cid_;
    const char* name_;
};

}  // namespace vantor::fixtures
