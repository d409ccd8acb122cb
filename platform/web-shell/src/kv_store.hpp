#pragma once
/// The page's key-value stores: one JSON object a file below one folder, kept in memory from the
/// first use and written whole on save. Main thread only.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "vantor/base/json.hpp"
#include "vantor/base/result.hpp"

namespace vantor::web_shell {

class KeyValueStores {
public:
    KeyValueStores() = default;
    explicit KeyValueStores(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Loads the store `name` ("settings.json") unless it is loaded already. A missing file is an
    /// empty store; a file that does not hold a JSON object fails and is left as it is.
    [[nodiscard]] Status load(std::string_view name);
    /// The value under `key`, or null.
    [[nodiscard]] Result<json::Value> get(std::string_view name, std::string_view key);
    [[nodiscard]] Status set(std::string_view name, std::string key, json::Value value);
    /// Writes the store through a temporary sibling, two-space indented.
    [[nodiscard]] Status save(std::string_view name);

private:
    [[nodiscard]] Result<json::Object*> store(std::string_view name);

    std::filesystem::path folder_;
    std::map<std::string, json::Object, std::less<>> stores_;
};

/// A store name is one plain file name: letters, digits, ".", "-", "_", not beginning with ".".
[[nodiscard]] bool is_valid_store_name(std::string_view name);

}  // namespace vantor::web_shell
