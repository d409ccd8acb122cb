/*
 * Decides by address which pages count as the program's own.
 */
#include "page_origin.hpp"

namespace vantor::web_shell {

bool is_own_page(std::string_view uri) noexcept {
    if (!uri.starts_with(kOrigin)) return false;
    const auto rest = uri.substr(kOrigin.size());
    return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

bool main_may_show(std::string_view uri) noexcept {
    return is_own_page(uri) || uri == "about:blank" || uri == "about:srcdoc";
}

}  // namespace vantor::web_shell
