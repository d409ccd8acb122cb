// The theme argument, read by the JSON layer's record rules: members in any order, unknown ones
// skipped, the sung settings optional; numbers must be whole and within their field's width.

#include "vantor/base/json_record.hpp"
#include "vantor/setlist-overlay-server/view_model.hpp"

namespace vantor::json {

/// 0..255; the JSON layer reads no 8-bit unsigned field of its own.
template <>
struct Reader<std::uint8_t> {
    static std::string expected() { return "u8"; }
    static Read<void> from(Source& source, const Token& token, std::uint8_t& out) {
        if (token.kind == Token::Kind::unsigned_integer && token.u <= 255) {
            out = static_cast<std::uint8_t>(token.u);
            return {};
        }
        if (token.kind == Token::Kind::unsigned_integer || token.kind == Token::Kind::signed_integer) {
            return tl::unexpected(invalid_value(source, token, expected()));
        }
        return tl::unexpected(invalid_type(source, token, expected()));
    }
};

template <>
struct Record<setlist_overlay_server::OverlayTheme> {
    using T = setlist_overlay_server::OverlayTheme;
    static constexpr std::string_view name = "OverlayTheme";
    static constexpr auto members = std::tuple{
        member("preset", &T::preset, Presence::required),
        member("accent", &T::accent, Presence::required),
        member("font", &T::font, Presence::required),
        member("outline", &T::outline, Presence::required),
        member("glow", &T::glow, Presence::required),
        member("animation", &T::animation, Presence::required),
        member("bg_opacity", &T::bg_opacity, Presence::required),
        member("scale", &T::scale, Presence::required),
        member("uppercase", &T::uppercase, Presence::required),
        member("sung_color", &T::sung_color, Presence::defaulted),
        member("sung_scale", &T::sung_scale, Presence::defaulted),
        member("sung_max_visible", &T::sung_max_visible, Presence::defaulted),
    };
};

}  // namespace vantor::json

namespace vantor::setlist_overlay_server {

Result<OverlayTheme> read_theme(const json::Value& value) {
    return json::to<OverlayTheme>(value);
}

}  // namespace vantor::setlist_overlay_server
