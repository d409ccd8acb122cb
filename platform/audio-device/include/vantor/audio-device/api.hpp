#pragma once
/// The three audio APIs the program offers, by the names the page and stored settings use.
///
/// The labels are those the user knows from the settings; on Linux each is served by another
/// system: "wasapi_shared" by the sound server (PulseAudio, or PipeWire through its PulseAudio
/// service), "wasapi_exclusive" by ALSA devices opened directly, "asio" by a JACK client.

#include <array>
#include <optional>
#include <string_view>

namespace vantor::audio_device {

enum class Api { wasapi_shared, wasapi_exclusive, asio };

inline constexpr std::array<Api, 3> kAllApis{Api::wasapi_shared, Api::wasapi_exclusive, Api::asio};

/// "wasapi_shared", "wasapi_exclusive", "asio".
[[nodiscard]] std::string_view wire_name(Api api) noexcept;

/// "WASAPI Shared", "WASAPI Exclusive", "ASIO".
[[nodiscard]] std::string_view label(Api api) noexcept;

/// The enumerator's own name ("WasapiShared"), as engine log lines print it.
[[nodiscard]] std::string_view variant_name(Api api) noexcept;

/// The wire name read back; nullopt for any other text.
[[nodiscard]] std::optional<Api> parse_api(std::string_view wire) noexcept;

}  // namespace vantor::audio_device
