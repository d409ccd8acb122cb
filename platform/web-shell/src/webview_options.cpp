/*
 * Turns the page's arguments into checked window options, or into the first error found. Label,
 * url and title come first, then the address rule, the numbers and the flags, so a call with
 * several mistakes reports only the earliest. Nothing is created here; the caller passes the
 * result on.
 */
#include "webview_options.hpp"

#include <cmath>

#include "vantor/web-shell/fetch_scope.hpp"

namespace vantor::web_shell {
namespace {

Result<int> pixels(const OpArgs& args, std::string_view key, int fallback) {
    auto value = args.optional_number(key);
    if (!value) return tl::unexpected(value.error());
    if (!*value) return fallback;
    // The limit applies before rounding and to both signs: 100000 passes and 100000.4 is refused.
    // Accepted values round to the nearest pixel, so 799.5 gives 800.
    if (std::abs(**value) > 100'000) return fail("Invalid argument {}: out of range", key);
    return static_cast<int>(std::lround(**value));
}

bool allowed_address(std::string_view url) {
    // "settings/about" has no colon and passes as a page path. "//host/x" would name another host,
    // so it must pass the http parse, as must any address with a colon, even "/log?t=1:2".
    if (url.find(':') == std::string_view::npos && !url.starts_with("//")) return true;  // a page path
    return parse_http_url(url).has_value();
}

}  // namespace

Result<WindowOptions> webview_options(const OpArgs& args) {
    WindowOptions options;
    auto label = args.string("label");
    auto url = args.string("url");
    auto title = args.optional_string("title");
    if (!label) return tl::unexpected(label.error());
    if (!url) return tl::unexpected(url.error());
    if (!title) return tl::unexpected(title.error());
    if (!allowed_address(*url)) return fail("Window address not allowed: {}", *url);
    options.label = *label;
    options.url = *url;
    options.title = title->value_or("");

    auto width = pixels(args, "width", 800), height = pixels(args, "height", 600);
    auto min_width = pixels(args, "minWidth", 0), min_height = pixels(args, "minHeight", 0);
    auto x = pixels(args, "x", 0), y = pixels(args, "y", 0);
    for (const auto* value : {&width, &height, &min_width, &min_height, &x, &y}) {
        if (!*value) return tl::unexpected(value->error());
    }
    options.size = {*width, *height};
    options.min_size = {*min_width, *min_height};
    // Presence is tested on the raw arguments because `pixels` has already turned an absent
    // coordinate into 0, which is also a valid position.
    if ((args.get("x") == nullptr) != (args.get("y") == nullptr)) return fail_text("Give both x and y, or neither");
    options.has_position = args.get("x") != nullptr;
    options.position = {*x, *y};

    struct Flag {
        std::string_view key;
        bool* field;
    };
    for (const Flag flag :
         {Flag{"resizable", &options.resizable}, Flag{"decorations", &options.decorations},
          Flag{"alwaysOnTop", &options.always_on_top}, Flag{"center", &options.center},
          Flag{"visible", &options.visible}, Flag{"allowInsecureLoopback", &options.allow_insecure_loopback}}) {
        auto value = args.optional_bool(flag.key);
        if (!value) return tl::unexpected(value.error());
        // An absent flag leaves the default of WindowOptions in place.
        if (*value) *flag.field = **value;
    }
    return options;
}

}  // namespace vantor::web_shell
