/*
 * Answers requests for files from a map held in memory. A folder and a name are joined into one
 * path, which is reduced to plain segments with single slashes between them and then looked up as
 * a key. Nothing here reads the disk, so a path reaches only what the map holds.
 */
#include "vantor/http/static_files.hpp"

#include <array>

namespace vantor::http {
namespace {

// Empty and "." segments are dropped and a backslash separates like a slash: "neon//./style.css"
// becomes "neon/style.css". A ".." is kept as an ordinary segment and never climbs.
std::string normalise(std::string_view path) {
    std::string out;
    while (!path.empty()) {
        const auto cut = path.find_first_of("/\\");
        const auto part = path.substr(0, cut);
        // Without the npos case, npos + 1 would wrap to 0 and the last segment would be cut again
        // without end.
        path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
        if (part.empty() || part == ".") continue;
        if (!out.empty()) out += '/';
        out += part;
    }
    return out;
}

}  // namespace

std::string_view content_type(std::string_view name) noexcept {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kTypes{{
        {".html", "text/html; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".js", "application/javascript; charset=utf-8"},
        {".json", "application/json; charset=utf-8"},
        {".svg", "image/svg+xml"},
        {".png", "image/png"},
        {".woff2", "font/woff2"},
    }};
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const auto& [suffix, type] : kTypes) {
        // Keeps the subtraction below from wrapping when the name is shorter than the suffix.
        if (name.size() < suffix.size()) continue;
        const auto tail = name.substr(name.size() - suffix.size());
        bool same = true;
        for (std::size_t i = 0; i < suffix.size(); ++i) same = same && lower(tail[i]) == suffix[i];
        if (same) return type;
    }
    return "application/octet-stream";
}

// The pointer refers to the stored entry itself, so it must not outlive that entry.
const std::string* StaticFiles::find(std::string_view path) const {
    const auto found = files_.find(normalise(path));
    return found == files_.end() ? nullptr : &found->second;
}

Response StaticFiles::answer(std::string_view folder, std::string_view name) const {
    std::string path(folder);
    path += '/';
    path += name;
    const std::string* bytes = find(path);
    if (bytes == nullptr) return Response::bare(404, "not found");
    return Response::no_store(std::string(content_type(name)), *bytes);
}

}  // namespace vantor::http
