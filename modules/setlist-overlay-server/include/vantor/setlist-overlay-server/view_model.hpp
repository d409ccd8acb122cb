#pragma once
/// What an overlay page draws: a snapshot of the active set list, one row per entry marked
/// played, current, next or upcoming, and the look settings. The JSON written here is the very
/// text that "/api/state" answers and that every page receives over its socket.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vantor/base/json.hpp"
#include "vantor/base/result.hpp"

namespace vantor::setlist_overlay_server {

enum class EntryState { played, current, next, upcoming };

[[nodiscard]] std::string_view entry_state_text(EntryState state) noexcept;

struct OverlayEntry {
    std::uint64_t index = 0;  ///< position in the set list, sung entries included
    std::string title, artist;
    EntryState state = EntryState::upcoming;
    std::int8_t key_offset = 0;  ///< semitones
};

/// Twelve look settings. The core stores the texts as given and holds the numbers to their
/// limits (see `within_limits`); the pages give them their meaning.
struct OverlayTheme {
    std::string preset = "default";
    std::string accent;                  ///< a CSS colour; empty: the template's own
    std::string font = "gothic";         ///< "gothic", "rounded", "mincho", "pop" or "custom:<family>"
    std::uint8_t outline = 0;            ///< px, 0..6
    std::uint8_t glow = 0;               ///< level 0..3
    std::string animation = "fade";      ///< "slide", "fade", "pop", "type"; others: none
    std::uint8_t bg_opacity = 100;       ///< %, 0..100; kept and sent, drawn by no page
    std::uint8_t scale = 100;            ///< %, 50..200
    bool uppercase = true;               ///< keep the templates' casing of the section labels
    std::string sung_color;              ///< empty: the template's own
    std::uint8_t sung_scale = 100;       ///< %, 50..200
    std::uint16_t sung_max_visible = 0;  ///< newest played rows shown, 0..999; 0: all

    friend bool operator==(const OverlayTheme&, const OverlayTheme&) = default;
};

struct OverlayState {
    std::string type = "state";
    std::uint64_t current_index = 0;  ///< the number of entries when none is current
    std::uint64_t total = 0;
    std::vector<OverlayEntry> entries;
    std::string setlist_name;
    OverlayTheme theme;
};

/// The theme with each number brought into its limits; texts and `uppercase` unchanged.
[[nodiscard]] OverlayTheme within_limits(OverlayTheme theme) noexcept;

/// The theme argument of a command: an object with the twelve keys (the first nine required) or
/// an array of 9 to 12 values in field order. Fails with the JSON reader's message.
[[nodiscard]] Result<OverlayTheme> read_theme(const json::Value& value);

[[nodiscard]] json::Value to_json(const OverlayTheme& theme);
[[nodiscard]] json::Value to_json(const OverlayState& state);
/// Compact text, members in declaration order.
[[nodiscard]] std::string state_text(const OverlayState& state);

/// The rows of a set list. `Setlist` gives `entries` (each with `title`, `artist`, `key_offset`,
/// `played_at` (optional) and `is_played`), an optional `current_index` and a `name`. A sung
/// entry stays "played" even where it is current; without a current entry only the first row
/// can be "next". The theme is the default: publishing puts the current one in its place.
template <class Setlist>
[[nodiscard]] OverlayState state_from_setlist(const Setlist& setlist) {
    OverlayState state;
    const std::uint64_t count = setlist.entries.size();
    const std::optional<std::uint64_t> current = setlist.current_index;
    state.entries.reserve(setlist.entries.size());
    std::uint64_t i = 0;
    for (const auto& entry : setlist.entries) {
        EntryState row = EntryState::upcoming;
        if (entry.is_played || entry.played_at.has_value()) {
            row = EntryState::played;
        } else if (current) {
            // `i - 1`, not `current + 1`: the largest index has no row after it and marks none.
            row = i == *current                 ? EntryState::current
                  : i != 0 && i - 1 == *current ? EntryState::next
                                                : EntryState::upcoming;
        } else if (i == 0) {
            row = EntryState::next;
        }
        state.entries.push_back({i, entry.title, entry.artist, row, static_cast<std::int8_t>(entry.key_offset)});
        ++i;
    }
    state.current_index = current.value_or(count);
    state.total = count;
    state.setlist_name = setlist.name;
    return state;
}

}  // namespace vantor::setlist_overlay_server
