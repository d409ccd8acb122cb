/*
 * Lays out the vtables through which the host and a plug-in's controller call each other, so
 * method order and signatures are a binary contract. Values go from the host into IEditController,
 * while the user's gestures come back through the IComponentHandler set on it. The protected,
 * non-virtual destructors forbid `delete` through an interface pointer; lifetime runs through
 * FUnknown's reference count.
 */
#pragma once
/// The edit controller, the connection between it and the component, and the host's side of
/// parameter edits and messages.

#include "vantor/vst3-host/abi/vst3_base.hpp"

namespace vantor::vst3 {

class IBStream;
class IComponentHandler;

struct ParameterInfo {
    ParamID id;
    String128 title;
    String128 shortTitle;
    String128 units;
    int32 stepCount;
    // One 4-byte id, three 256-byte strings and a 4-byte count put this double at offset 776, a
    // multiple of 8, so no padding precedes it.
    ParamValue defaultNormalizedValue;
    int32 unitId;
    int32 flags;
};

class IEditController : public IPluginBase {
public:
    // Takes the component's state, not the controller's own; a stream the component has just
    // written must be rewound first, or reading starts at its end.
    virtual tresult setComponentState(IBStream* state) = 0;
    virtual tresult setState(IBStream* state) = 0;
    virtual tresult getState(IBStream* state) = 0;
    virtual int32 getParameterCount() = 0;
    // `index` runs from 0 to getParameterCount() - 1; the value calls below take ParameterInfo::id
    // instead, which need not equal it.
    virtual tresult getParameterInfo(int32 index, ParameterInfo& info) = 0;
    virtual tresult getParamStringByValue(ParamID id, ParamValue value, String128 text) = 0;
    virtual tresult getParamValueByString(ParamID id, char16* text, ParamValue& value) = 0;
    virtual ParamValue normalizedParamToPlain(ParamID id, ParamValue value) = 0;
    virtual ParamValue plainParamToNormalized(ParamID id, ParamValue value) = 0;
    virtual ParamValue getParamNormalized(ParamID id) = 0;
    virtual tresult setParamNormalized(ParamID id, ParamValue value) = 0;
    virtual tresult setComponentHandler(IComponentHandler* handler) = 0;
    // Untyped here, so the caller casts the result to IPlugView itself; null means there is no
    // view.
    virtual void* createView(FIDString name) = 0;

protected:
    ~IEditController() = default;
};

inline constexpr TUID kIEditControllerIid = make_tuid(0xDCD7BBE3, 0x7742448D, 0xA874AACC, 0x979C759E);

class IMessage;

class IConnectionPoint : public FUnknown {
public:
    virtual tresult connect(IConnectionPoint* other) = 0;
    virtual tresult disconnect(IConnectionPoint* other) = 0;
    virtual tresult notify(IMessage* message) = 0;

protected:
    ~IConnectionPoint() = default;
};

inline constexpr TUID kIConnectionPointIid = make_tuid(0x70A4156F, 0x6E6E4026, 0x989148BF, 0xAA60D8D1);

class IComponentHandler : public FUnknown {
public:
    virtual tresult beginEdit(ParamID id) = 0;
    virtual tresult performEdit(ParamID id, ParamValue value) = 0;
    virtual tresult endEdit(ParamID id) = 0;
    virtual tresult restartComponent(int32 flags) = 0;

protected:
    ~IComponentHandler() = default;
};

inline constexpr TUID kIComponentHandlerIid = make_tuid(0x93A0BEA3, 0x0BD045DB, 0x8E890B0C, 0xC1E46AC6);

}  // namespace vantor::vst3
