/*
 * Lets component and controller talk without knowing each other's types: a sender asks
 * IHostApplication for an IMessage, fills its IAttributeList and passes it to a connection point.
 * The host implements these interfaces and the plug-in calls them, so their vtable order must
 * match what plug-ins expect.
 */
#pragma once
/// What the host offers the plug-in through the context of `initialize`: its name, and the
/// message and attribute-list objects that a component and its controller exchange.

#include "vantor/vst3-host/abi/vst3_base.hpp"

namespace vantor::vst3 {

using AttrID = const char*;

class IAttributeList : public FUnknown {
public:
    virtual tresult setInt(AttrID id, int64 value) = 0;
    virtual tresult getInt(AttrID id, int64& value) = 0;
    virtual tresult setFloat(AttrID id, double value) = 0;
    virtual tresult getFloat(AttrID id, double& value) = 0;
    virtual tresult setString(AttrID id, const char16* text) = 0;
    // The size counts bytes, not characters: a String128 buffer is 256, room for 127 units and the
    // terminator.
    virtual tresult getString(AttrID id, char16* text, uint32 size_in_bytes) = 0;
    virtual tresult setBinary(AttrID id, const void* data, uint32 size_in_bytes) = 0;
    // Hands out an address instead of filling a caller's buffer, so the receiver must not free the
    // bytes or keep the pointer beyond the list.
    virtual tresult getBinary(AttrID id, const void*& data, uint32& size_in_bytes) = 0;

protected:
    ~IAttributeList() = default;
};

inline constexpr TUID kIAttributeListIid = make_tuid(0x1E5F0AEB, 0xCC7F4533, 0xA2544011, 0x38AD5EE4);

class IMessage : public FUnknown {
public:
    virtual FIDString getMessageID() = 0;
    virtual void setMessageID(FIDString id) = 0;
    virtual IAttributeList* getAttributes() = 0;

protected:
    ~IMessage() = default;
};

inline constexpr TUID kIMessageIid = make_tuid(0x936F033B, 0xC6C047DB, 0xBB0882F8, 0x13C1E613);

class IHostApplication : public FUnknown {
public:
    virtual tresult getName(String128 name) = 0;
    // Both ids are 16 raw bytes that may include zeros, so they cannot be compared as C strings.
    virtual tresult createInstance(char* cid, char* iid, void** object) = 0;

protected:
    ~IHostApplication() = default;
};

inline constexpr TUID kIHostApplicationIid = make_tuid(0x58E595CC, 0xDB2D4969, 0x8B6AAF8C, 0x36A664E5);

}  // namespace vantor::vst3
