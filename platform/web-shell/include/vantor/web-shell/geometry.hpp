#pragma once
/// Window geometry. Logical sizes are device-independent pixels; physical ones are logical
/// times the scale factor.

#include <string>

namespace vantor::web_shell {

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(Size, Size) = default;
};

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(Point, Point) = default;
};

/// A monitor in physical pixels, as the page reads it.
struct Monitor {
    std::string name;
    Point position;
    Size size;
    double scale_factor = 1;
};

/// How a window is created. Sizes and the position are logical pixels.
struct WindowOptions {
    std::string label;
    /// An absolute address, or a path of the embedded page ("index.html", "/settings").
    std::string url = "index.html";
    std::string title;
    Size size{800, 600};
    Size min_size{0, 0};  ///< 0 × 0: no smallest size
    bool resizable = true;
    bool decorations = true;
    bool always_on_top = false;
    bool visible = true;
    /// Centred on the screen when true and no position is given; else the system places it.
    bool center = false;
    bool has_position = false;
    Point position;
    /// Lets this view's https:// page open ws:// sockets on the loopback address (the player's
    /// view, for the local audio bridge); no other view should have it.
    bool allow_insecure_loopback = false;
};

}  // namespace vantor::web_shell
