/*
 * Turns an overlay state and its theme into JSON text, and brings a theme's numbers into their
 * allowed ranges. state_text goes through the state's to_json, which names each row's state with
 * entry_state_text and nests the theme through the other overload. Nothing on that path calls
 * within_limits, so a theme is written with the values it holds.
 */
#include "vantor/setlist-overlay-server/view_model.hpp"

#include <algorithm>

namespace vantor::setlist_overlay_server {

std::string_view entry_state_text(EntryState state) noexcept {
    switch (state) {
        case EntryState::played:
            return "played";
        case EntryState::current:
            return "current";
        case EntryState::next:
            return "next";
        // Leaves the switch, so a value that matches no enumerator also comes out as "upcoming".
        case EntryState::upcoming:
            break;
    }
    return "upcoming";
}

OverlayTheme within_limits(OverlayTheme theme) noexcept {
    // std::min needs both arguments of one type, so the limit is cast to the field's own type and
    // has to fit in it.
    const auto at_most = [](auto value, auto limit) { return std::min(value, static_cast<decltype(value)>(limit)); };
    // A scale of 10 becomes 50 and 255 becomes 200.
    const auto between = [](std::uint8_t value) { return std::clamp<std::uint8_t>(value, 50, 200); };
    theme.outline = at_most(theme.outline, 6);
    theme.glow = at_most(theme.glow, 3);
    theme.bg_opacity = at_most(theme.bg_opacity, 100);
    theme.scale = between(theme.scale);
    theme.sung_scale = between(theme.sung_scale);
    theme.sung_max_visible = at_most(theme.sung_max_visible, 999);
    return theme;
}

json::Value to_json(const OverlayTheme& theme) {
    // The braces permit only conversions that cannot lose a value.
    return json::object({
        {"preset", theme.preset},
        {"accent", theme.accent},
        {"font", theme.font},
        {"outline", unsigned{theme.outline}},
        {"glow", unsigned{theme.glow}},
        {"animation", theme.animation},
        {"bg_opacity", unsigned{theme.bg_opacity}},
        {"scale", unsigned{theme.scale}},
        {"uppercase", theme.uppercase},
        {"sung_color", theme.sung_color},
        {"sung_scale", unsigned{theme.sung_scale}},
        {"sung_max_visible", unsigned{theme.sung_max_visible}},
    });
}

json::Value to_json(const OverlayState& state) {
    json::Array entries;
    entries.reserve(state.entries.size());
    for (const auto& entry : state.entries) {
        entries.push_back(json::object({
            {"index", static_cast<std::uint64_t>(entry.index)},
            {"title", entry.title},
            {"artist", entry.artist},
            {"state", entry_state_text(entry.state)},
            {"key_offset", int{entry.key_offset}},
        }));
    }
    return json::object({
        {"type", state.type},
        {"current_index", static_cast<std::uint64_t>(state.current_index)},
        {"total", static_cast<std::uint64_t>(state.total)},
        {"entries", std::move(entries)},
        {"setlist_name", state.setlist_name},
        {"theme", to_json(state.theme)},
    });
}

std::string state_text(const OverlayState& state) {
    return json::write(to_json(state));
}

}  // namespace vantor::setlist_overlay_server
