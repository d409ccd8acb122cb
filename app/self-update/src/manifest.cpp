// The release manifest: one JSON object with the offered version and its file.

#include "vantor/app-config/app_context.hpp"
#include "vantor/base/json.hpp"
#include "vantor/self-update/self_update.hpp"

namespace vantor::self_update {
namespace {

Result<std::string> text_member(const json::Value& manifest, std::string_view key, bool required) {
    const json::Value* value = manifest.find(key);
    if (value == nullptr || value->is_null()) {
        if (required) return fail("the release manifest has no {:?}", key);
        return std::string();
    }
    if (!value->is_string()) return fail("the release manifest's {:?} is not a text", key);
    return value->as_string();
}

/// "https://host:port" of an address, for a file path given from the root.
std::string origin_of(std::string_view url) {
    const auto scheme_end = url.find("://");
    if (scheme_end == std::string_view::npos) return {};
    const auto host_end = url.find_first_of("/?#", scheme_end + 3);
    return std::string(url.substr(0, host_end));
}

}  // namespace

Result<Release> parse_manifest(std::string_view text, std::string_view manifest_url) {
    auto manifest = json::parse(text);
    if (!manifest) return fail("the release manifest is not JSON: {}", manifest.error().text());
    if (!manifest->is_object()) return fail_text("the release manifest is not a JSON object");
    Release release;
    auto version = text_member(*manifest, "version", true);
    auto url = text_member(*manifest, "url", true);
    auto signature = text_member(*manifest, "signature", true);
    auto notes = text_member(*manifest, "notes", false);
    auto date = text_member(*manifest, "date", false);
    for (const auto* member : {&version, &url, &signature, &notes, &date})
        if (!*member) return tl::unexpected(member->error());
    if (!app_config::parse_version(*version)) return fail("the release manifest's version {:?} is invalid", *version);
    release.version = std::move(*version);
    release.url = url->starts_with('/') ? origin_of(manifest_url) + *url : std::move(*url);
    release.signature = std::move(*signature);
    release.notes = std::move(*notes);
    release.date = std::move(*date);
    return release;
}

}  // namespace vantor::self_update
