/*
 * Keeps each store as an ordered list of members in memory, filled from its file on first use.
 * Every access goes through `store`, which calls `load`, so name checking and reading happen in
 * one place. Changes reach the disk only through `save`, which writes the whole object back.
 */
#include "kv_store.hpp"

#include <algorithm>
#include <system_error>

#include "member_order.hpp"
#include "vantor/base/files.hpp"

namespace vantor::web_shell {

// With no slash allowed and no leading dot, a name stays one component directly below the folder:
// "settings.json" passes, while "..", "a/b" and ".hidden" fail. The emptiness test must precede
// `front()`.
bool is_valid_store_name(std::string_view name) {
    return !name.empty() && name.size() <= 128 && name.front() != '.' &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                      c == '-' || c == '_';
           });
}

Status KeyValueStores::load(std::string_view name) {
    if (!is_valid_store_name(name)) return fail("Invalid store name: {}", name);
    if (stores_.contains(name)) return ok();
    const auto text = files::read(folder_ / name);
    json::Object values;
    if (text) {
        auto parsed = json::parse(*text);
        if (!parsed) return fail("Store {} is unreadable: {}", name, parsed.error().text());
        if (!parsed->is_object()) return fail("Store {} is unreadable: not a JSON object", name);
        // Needs the complete parsed value, so it comes before the members are moved out.
        restore_member_order(*parsed, *text);
        values = std::move(parsed->as_object());
    } else if (text.error().kind != files::ReadFailure::not_found) {
        return fail("Store {} is unreadable: {}", name, text.error().message);
    }
    // Reached only on success or a missing file. After a failure nothing is remembered, so the
    // next call reads the file again.
    stores_.emplace(std::string(name), std::move(values));
    return ok();
}

Result<json::Object*> KeyValueStores::store(std::string_view name) {
    if (auto loaded = load(name); !loaded) return tl::unexpected(loaded.error());
    // `load` succeeded, so the entry exists. Map nodes do not move, so the pointer survives the
    // loading of other stores.
    return &stores_.find(name)->second;
}

Result<json::Value> KeyValueStores::get(std::string_view name, std::string_view key) {
    auto values = store(name);
    if (!values) return tl::unexpected(values.error());
    for (const auto& [k, v] : **values) {
        if (k == key) return v;
    }
    return json::Value();
}

Status KeyValueStores::set(std::string_view name, std::string key, json::Value value) {
    auto values = store(name);
    if (!values) return tl::unexpected(values.error());
    for (auto& [k, v] : **values) {
        if (k == key) {
            // Replacing in place keeps the member's position; a new key goes to the end.
            v = std::move(value);
            return ok();
        }
    }
    (*values)->emplace_back(std::move(key), std::move(value));
    return ok();
}

Status KeyValueStores::save(std::string_view name) {
    // Saving a store not yet used reads its file first, so existing members are written back
    // rather than lost.
    auto values = store(name);
    if (!values) return tl::unexpected(values.error());
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) return fail("Creating {} failed: {}", folder_.string(), error.message());
    return files::replace(folder_ / name, json::write(json::Value(**values), json::Layout::pretty) + "\n",
                          {.temporary_extension = "json.tmp"});
}

}  // namespace vantor::web_shell
