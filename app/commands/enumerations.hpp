#pragma once
/// Enumerations that travel as text. Commands read `AudioApi` and `Channel` directly; the song
/// enumerations are read inside their records and listed for the page; the others are only
/// answered, inside records.

#include <array>
#include <optional>
#include <string_view>

#include "commands/declaration.hpp"

namespace vantor::commands {

inline constexpr std::array kEnumerations = {
    Enumeration{"AudioApi", {"wasapi_shared", "wasapi_exclusive", "asio"}, 3},
    Enumeration{"Genre", {"jpop", "anisong", "vocaloid", "western", "kpop", "enka", "game", "other"}, 8},
    Enumeration{"Era", {"before2000", "2000s", "2010s", "2020s", "unknown"}, 5},
    Enumeration{"Visibility", {"public", "friends_only", "private"}, 3},
    Enumeration{
        "SortField", {"title", "artist", "created_at", "updated_at", "is_favorite", "last_sung_at", "sing_count"}, 7},
    Enumeration{"GateState", {"Idle", "Playing", "Break", "Locked"}, 4},
    Enumeration{"Channel", {"vocal", "karaoke", "bgm", "master"}, 4},
    Enumeration{
        "ShortcutAction",
        {"NextSong", "PrevSong", "BreakLock", "BgmToggle", "MuteAll", "VolumeUp", "VolumeDown", "RehearsalToggle"},
        8},
    Enumeration{"PluginFormat", {"Vst3", "Vst2"}, 2},
    Enumeration{"BgmPlayback", {"Playing", "Paused", "Stopped"}, 3},
    Enumeration{"FriendStatus", {"accepted", "pending_sent", "pending_received"}, 3},
};

/// Asked while the command table is built at compile time: it compares no pointers, which a
/// sanitised build cannot evaluate as a constant.
[[nodiscard]] constexpr bool is_enumeration(std::string_view name) {
    for (const auto& enumeration : kEnumerations) {
        if (enumeration.name == name) return true;
    }
    return false;
}

[[nodiscard]] constexpr const Enumeration* find_enumeration(std::string_view name) {
    for (const auto& enumeration : kEnumerations) {
        if (enumeration.name == name) return &enumeration;
    }
    return nullptr;
}

}  // namespace vantor::commands
