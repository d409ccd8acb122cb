/*
 * Keeps the three spellings of each Api in one table, from which the name getters read and which
 * parse_api searches backwards.
 */
#include "vantor/audio-device/api.hpp"

namespace vantor::audio_device {
namespace {

struct Names {
    std::string_view wire, label, variant;
};

constexpr Names names(Api api) noexcept {
    switch (api) {
        case Api::wasapi_shared:
            return {"wasapi_shared", "WASAPI Shared", "WasapiShared"};
        case Api::wasapi_exclusive:
            return {"wasapi_exclusive", "WASAPI Exclusive", "WasapiExclusive"};
        case Api::asio:
            return {"asio", "ASIO", "Asio"};
    }
    // Reached only by a value outside the enumerators, which gets the shared API's names.
    return {"wasapi_shared", "WASAPI Shared", "WasapiShared"};
}

}  // namespace

std::string_view wire_name(Api api) noexcept {
    return names(api).wire;
}

std::string_view label(Api api) noexcept {
    return names(api).label;
}

std::string_view variant_name(Api api) noexcept {
    return names(api).variant;
}

// The match is exact and case-sensitive: "asio" is found, while "ASIO" is a label and gives
// nullopt.
std::optional<Api> parse_api(std::string_view wire) noexcept {
    for (Api api : kAllApis) {
        if (names(api).wire == wire) return api;
    }
    return std::nullopt;
}

}  // namespace vantor::audio_device
