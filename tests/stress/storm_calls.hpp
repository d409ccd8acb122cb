#pragma once
/// What the storms share: the commands they leave alone and their settings from the environment.

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

namespace vantor::testing {

/// Commands that reach outside the process (child processes, other programs, windows, the
/// network, the plug-in folders of the machine), which a storm must not set off.
inline const std::set<std::string_view> kLeftOut = {
    "scan_vst3_plugins",       "test_all_plugins",       "collabo_find_bridges",
    "collabo_launch_syncroom", "open_device_properties", "open_sound_control_panel",
    "google_auth_start",       "discord_auth_start",     "google_token_refresh",
};

inline std::uint64_t environment_number(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

}  // namespace vantor::testing
