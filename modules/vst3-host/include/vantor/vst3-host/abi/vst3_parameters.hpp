/*
 * Carries automation as nested lists: IParameterChanges holds queues, and a queue holds points of
 * sample offset and value for one ParamID. A reader walks both by index, from 0 to the count less
 * one.
 */
#pragma once
/// Parameter changes handed to and taken from `process`, one queue of points per parameter.

#include "vantor/vst3-host/abi/vst3_base.hpp"

namespace vantor::vst3 {

class IParamValueQueue : public FUnknown {
public:
    virtual ParamID getParameterId() = 0;
    virtual int32 getPointCount() = 0;
    // The offset counts samples from the start of the block, so in a block of 512 it lies between
    // 0 and 511.
    virtual tresult getPoint(int32 index, int32& sample_offset, ParamValue& value) = 0;
    virtual tresult addPoint(int32 sample_offset, ParamValue value, int32& index) = 0;

protected:
    ~IParamValueQueue() = default;
};

inline constexpr TUID kIParamValueQueueIid = make_tuid(0x01263A18, 0xED074F6F, 0x98C9D356, 0x4686F9BA);

class IParameterChanges : public FUnknown {
public:
    virtual int32 getParameterCount() = 0;
    virtual IParamValueQueue* getParameterData(int32 index) = 0;
    // The id goes by reference, which passes an address across the binary boundary; taking it by
    // value would break the call.
    virtual IParamValueQueue* addParameterData(const ParamID& id, int32& index) = 0;

protected:
    ~IParameterChanges() = default;
};

inline constexpr TUID kIParameterChangesIid = make_tuid(0xA4779663, 0x0BB64A34, 0xB485F7C6, 0xDEA70BDC);

}  // namespace vantor::vst3
