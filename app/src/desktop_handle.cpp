/*
 * Answers for a handle that has no windows: both window calls fail and name the label, while
 * addresses go to the desktop's opener.
 */
#include "vantor/app/app_handle.hpp"
#include "vantor/process/spawn.hpp"

namespace vantor::app {

Status AppHandle::run_in_window(std::string_view label, std::string) {
    return fail("{} window not found", label);
}

Result<std::string> AppHandle::window_address(std::string_view label) const {
    return fail("{} window not found", label);
}

Status DesktopHandle::open_url(std::string_view url) {
    return process::open_with_desktop(url);
}

}  // namespace vantor::app
