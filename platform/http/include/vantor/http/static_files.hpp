#pragma once
/// Files served from memory, such as a table built into the program: looked up by path, answered
/// with a content type by suffix and "Cache-Control: no-store". Read-only once built, so any
/// number of connections may share it without a lock.

#include <string>
#include <string_view>
#include <unordered_map>

#include "vantor/http/router.hpp"

namespace vantor::http {

/// By the name's suffix, ASCII letters in any case: ".html", ".css", ".js", ".json", ".svg",
/// ".png", ".woff2"; "application/octet-stream" for any other name.
[[nodiscard]] std::string_view content_type(std::string_view name) noexcept;

class StaticFiles {
public:
    /// `files` maps paths below the root ("neon/style.css") to their bytes.
    explicit StaticFiles(std::unordered_map<std::string, std::string> files) : files_(std::move(files)) {}

    /// "/" and "\" separate components, empty and "." components are skipped, ".." is an ordinary
    /// component that matches nothing, and case matters: a request reaches only a file of the
    /// folder it names. nullptr for no such file.
    [[nodiscard]] const std::string* find(std::string_view path) const;

    /// The file `name` of `folder`, or 404 with the bare body "not found".
    [[nodiscard]] Response answer(std::string_view folder, std::string_view name) const;

private:
    std::unordered_map<std::string, std::string> files_;
};

}  // namespace vantor::http
