/*
 * Checks names against a fixed catalogue, serves the packed files from memory and builds page
 * addresses. Lookups by path and the server's template routes share one decompressed tree, which
 * is never changed after it is built. Template names and row states from callers are matched
 * against constant lists before they enter an address.
 */
#include "vantor/setlist-overlay-server/templates.hpp"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "shared.hpp"
#include "vantor/setlist-overlay-server/server.hpp"
#include "vantor/web-shell/file_table.hpp"

namespace vantor::setlist_overlay_server::embedded {
/// The template folder, packed at build time: "/_shared/app.js", "/neon/style.css", …
std::span<const web_shell::EmbeddedFile> files();
}  // namespace vantor::setlist_overlay_server::embedded

namespace vantor::setlist_overlay_server {
namespace {

// The first entry is also the fallback of resolve_template, so reordering changes the default.
constexpr std::array<std::string_view, 13> kTemplates{
    "simple-white-a", "simple-white-b", "simple-black-a", "simple-black-b", "mini",   "text-only", "label",
    "ranking",        "kadomaru",       "shirowaku",      "neon",           "aurora", "sakura",
};

constexpr std::array<std::string_view, 4> kRowStates{"played", "current", "next", "upcoming"};

}  // namespace

/// Decompressed once, on first use, and kept for the run: about 60 kB.
const http::StaticFiles& template_tree() {
    static const http::StaticFiles files = [] {
        std::unordered_map<std::string, std::string> out;
        for (const auto& file : embedded::files()) {
            // A file that fails to decompress is left out and later looks like one that doesn't
            // exist. The leading slash goes: "/neon/style.css" is stored as "neon/style.css".
            auto bytes = web_shell::decompress(file.compressed, file.size);
            if (bytes) out.emplace(std::string(file.path.substr(1)), std::move(*bytes));
        }
        return http::StaticFiles(std::move(out));
    }();
    return files;
}

std::vector<std::string> template_names() {
    return {kTemplates.begin(), kTemplates.end()};
}

bool is_template(std::string_view name) noexcept {
    for (auto known : kTemplates) {
        if (known == name) return true;
    }
    return false;
}

std::string_view resolve_template(std::string_view name) noexcept {
    for (auto known : kTemplates) {
        // Returns the constant, not the argument: the view stays valid after the caller's string
        // is gone.
        if (known == name) return known;
    }
    return kTemplates.front();
}

const std::string* find_embedded_file(std::string_view path) {
    return template_tree().find(path);
}

std::optional<std::string> build_overlay_url(const OverlayServer& server, std::string_view name,
                                             const std::vector<std::string>& hide) {
    const auto port = server.port();
    if (!port) return std::nullopt;
    std::string url = fmt::format("http://127.0.0.1:{}/?template={}", *port, resolve_template(name));
    std::string kept;
    for (const auto& state : hide) {
        // Unknown states are dropped and repeats stay: {"next", "foo", "played"} gives
        // "&hide=next,played", and {"foo"} adds no parameter.
        if (std::find(kRowStates.begin(), kRowStates.end(), state) == kRowStates.end()) continue;
        kept += kept.empty() ? "" : ",";
        kept += state;
    }
    if (!kept.empty()) url += "&hide=" + kept;
    return url;
}

}  // namespace vantor::setlist_overlay_server
