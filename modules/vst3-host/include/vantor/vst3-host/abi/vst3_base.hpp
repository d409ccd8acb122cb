#pragma once
/// The VST3 binary contract as this host calls it: the base types, result codes and interface
/// identifiers in the non-COM byte order that Linux plug-ins use, and the reference-counted root
/// interface. Only what the host calls is declared; every method is a virtual slot, so the
/// declaration order below is the vtable order and must not change.

#include <array>
#include <cstdint>

namespace vantor::vst3 {

using tresult = std::int32_t;
using int32 = std::int32_t;
using uint32 = std::uint32_t;
using int64 = std::int64_t;
using uint64 = std::uint64_t;
using TBool = std::uint8_t;
using char16 = char16_t;
using String128 = char16[128];
using ParamID = std::uint32_t;
using ParamValue = double;
using SpeakerArrangement = std::uint64_t;
using TUID = std::array<char, 16>;
using FIDString = const char*;

inline constexpr tresult kResultOk = 0;
inline constexpr tresult kNoInterface = -1;  // the non-COM value of "no such interface"
inline constexpr tresult kResultFalse = 1;
inline constexpr tresult kInvalidArgument = 2;
inline constexpr tresult kNotImplemented = 3;

/// The identifier whose four 32-bit words are written most significant byte first.
constexpr TUID make_tuid(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) noexcept {
    TUID id{};
    const std::array<std::uint32_t, 4> words{a, b, c, d};
    for (std::size_t w = 0; w < 4; ++w) {
        for (std::size_t byte = 0; byte < 4; ++byte) {
            id[w * 4 + byte] = static_cast<char>((words[w] >> (24 - 8 * byte)) & 0xFF);
        }
    }
    return id;
}

[[nodiscard]] inline bool same_tuid(const char* a, const TUID& b) noexcept {
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

class FUnknown {
public:
    virtual tresult queryInterface(const char* iid, void** object) = 0;
    virtual uint32 addRef() = 0;
    virtual uint32 release() = 0;

protected:
    ~FUnknown() = default;
};

inline constexpr TUID kFUnknownIid = make_tuid(0x00000000, 0x00000000, 0xC0000000, 0x00000046);

class IPluginBase : public FUnknown {
public:
    virtual tresult initialize(FUnknown* context) = 0;
    virtual tresult terminate() = 0;

protected:
    ~IPluginBase() = default;
};

inline constexpr TUID kIPluginBaseIid = make_tuid(0x22888DDB, 0x156E45AE, 0x8358B348, 0x08190625);

/// The answer to `queryInterface` of an object that offers one interface besides FUnknown: the
/// object itself for either, with no count added (the caller adds one where it counts).
template <class Self>
[[nodiscard]] tresult answer_query(Self* self, const TUID& own, const char* iid, void** object) noexcept {
    if (object == nullptr) return kInvalidArgument;
    if (same_tuid(iid, own) || same_tuid(iid, kFUnknownIid)) {
        *object = self;
        return kResultOk;
    }
    *object = nullptr;
    return kNoInterface;
}

/// Queries `from` for the interface `iid` names; nullptr unless the answer is a success with an
/// object. The returned reference is the caller's.
template <class Interface>
[[nodiscard]] Interface* query(FUnknown* from, const TUID& iid) noexcept {
    void* object = nullptr;
    if (from == nullptr || from->queryInterface(iid.data(), &object) != kResultOk) return nullptr;
    return static_cast<Interface*>(object);
}

}  // namespace vantor::vst3
