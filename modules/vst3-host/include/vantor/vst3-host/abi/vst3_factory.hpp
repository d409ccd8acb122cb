#pragma once
/// The plug-in factory a VST3 module exports, and its fixed-width description records.

#include "vantor/vst3-host/abi/vst3_base.hpp"

namespace vantor::vst3 {

struct PFactoryInfo {
    char vendor[64];
    char url[256];
    char email[128];
    int32 flags;
};
static_assert(sizeof(PFactoryInfo) == 452);

struct PClassInfo {
    TUID cid;
    int32 cardinality;
    char category[32];
    char name[64];
};
static_assert(sizeof(PClassInfo) == 116);

inline constexpr int32 kManyInstances = 0x7FFFFFFF;
inline constexpr const char* kAudioModuleClass = "Audio Module Class";

class IPluginFactory : public FUnknown {
public:
    virtual tresult getFactoryInfo(PFactoryInfo* info) = 0;
    virtual int32 countClasses() = 0;
    virtual tresult getClassInfo(int32 index, PClassInfo* info) = 0;
    virtual tresult createInstance(FIDString cid, FIDString iid, void** object) = 0;

protected:
    ~IPluginFactory() = default;
};

inline constexpr TUID kIPluginFactoryIid = make_tuid(0x7A4D811C, 0x52114A1F, 0xAED9D2EE, 0x0B43BF9F);

/// The module's exports on Linux: the entry receives the loader's handle of the module.
using GetFactoryProc = IPluginFactory* (*)();
using ModuleEntryProc = bool (*)(void*);
using ModuleExitProc = bool (*)();

}  // namespace vantor::vst3
