#pragma once
/// A read-only table of files built into the program, each stored Brotli-compressed (RFC 7932)
/// and decompressed when it is served. The table is generated at build time by `vantor-pack`.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "vantor/base/result.hpp"

namespace vantor::web_shell {

struct EmbeddedFile {
    std::string_view path;  ///< from the root, beginning with "/": "/index.html", "/assets/index-Ab3d_9xZ.js"
    std::span<const std::uint8_t> compressed;
    std::size_t size = 0;  ///< bytes after decompression
};

/// Looks files up by exact path. Holds a view: the entries must outlive it (generated tables are
/// static).
class FileTable {
public:
    FileTable() = default;
    explicit FileTable(std::span<const EmbeddedFile> files) : files_(files) {}

    [[nodiscard]] const EmbeddedFile* find(std::string_view path) const noexcept;

    /// The decompressed bytes of `path`; fails with "No such file: {path}" or with the decoder's
    /// error. Allocates the file's size once.
    [[nodiscard]] Result<std::string> read(std::string_view path) const;

    [[nodiscard]] std::span<const EmbeddedFile> files() const noexcept { return files_; }

private:
    std::span<const EmbeddedFile> files_;
};

/// The content type served for a path, chosen by its extension; "application/octet-stream" when
/// the extension is unknown.
[[nodiscard]] std::string_view mime_type(std::string_view path) noexcept;

/// Brotli-decodes `compressed`, which must expand to exactly `size` bytes.
[[nodiscard]] Result<std::string> decompress(std::span<const std::uint8_t> compressed, std::size_t size);

}  // namespace vantor::web_shell
