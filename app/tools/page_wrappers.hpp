#pragma once
/// How the page's wrappers depart from the plain form `commandName(key, ...)` that sends each
/// argument under its key. Every command named here must be declared; the generator checks.

#include <array>
#include <string_view>

namespace vantor::commands::page {

struct Rename {
    std::string_view command, wrapper;
};

inline constexpr std::array kRenames = {
    Rename{"bgm_status", "bgmGetStatus"},
    Rename{"community_link_youtube", "communityLinkYouTube"},
    Rename{"community_unlink_youtube", "communityUnlinkYouTube"},
};

/// Settings writers: one object with the snake_case names of the keys; a field not set is sent
/// as null, so that the core leaves that setting alone.
inline constexpr std::array<std::string_view, 7> kSettingsWriters = {
    "vcomp_set_params",      "quince_gate_set_params", "velour_verb_set_params", "enhancer_set_params",
    "pitch_tune_set_params", "tessel_eq_set_global",   "tessel_eq_set_band",
};

/// Plug-in adders: `format` goes lower-cased and is left out when not given; `fromRestore`
/// (where declared) goes as false when not given.
inline constexpr std::array<std::string_view, 3> kPluginAdders = {"add_vst3_plugin", "add_send_plugin",
                                                                  "add_send2_plugin"};

/// Commands whose options after the first argument come as one object with snake_case fields.
inline constexpr std::array<std::string_view, 1> kOptionObjects = {"bgm_load"};

/// Commands that send null for every optional argument that is not given.
inline constexpr std::array<std::string_view, 8> kNullWhenAbsent = {
    "collabo_set_member",       "collabo_set_send", "community_list_friends", "melodex_list",
    "open_sound_control_panel", "overlay_get_url",  "overlay_server_start",   "start_audio",
};

/// Enumerations the page lists as constants (the others are types only).
struct EnumerationList {
    std::string_view enumeration, constant;
};

inline constexpr std::array kEnumerationLists = {
    EnumerationList{"Genre", "ALL_GENRES"},
    EnumerationList{"Era", "ALL_ERAS"},
    EnumerationList{"Visibility", "ALL_VISIBILITIES"},
    EnumerationList{"Channel", "ALL_CHANNELS"},
};

/// Pitch-correction scale presets, kept only by the page: row = the `scale` value; masks for
/// root C, bit n = pitch class n.
struct Scale {
    std::string_view name;
    unsigned mask;
};

inline constexpr std::array kPitchTuneScales = {
    Scale{"Chromatic", 4095},        Scale{"Major", 2741},         Scale{"Natural Minor", 1453},
    Scale{"Harmonic Minor", 2477},   Scale{"Melodic Minor", 2733}, Scale{"Major Pentatonic", 661},
    Scale{"Minor Pentatonic", 1193}, Scale{"Blues", 1257},         Scale{"Dorian", 1709},
    Scale{"Phrygian", 1451},         Scale{"Lydian", 2773},        Scale{"Mixolydian", 1717},
    Scale{"Locrian", 1387},
};

inline constexpr unsigned kPitchTuneCustomScale = 255;

}  // namespace vantor::commands::page
