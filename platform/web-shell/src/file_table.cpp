/*
 * Looks up files embedded in the program, unpacks them with Brotli and names their MIME types.
 * read() joins find() and decompress(), passing on the size recorded with the file; mime_type()
 * works from the path alone and needs no table.
 */
#include "vantor/web-shell/file_table.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include <brotli/decode.h>

namespace vantor::web_shell {

// A linear search for the exact, case-sensitive path; with duplicates the first entry wins. The
// pointer refers to an element of files_ and must not outlive it.
const EmbeddedFile* FileTable::find(std::string_view path) const noexcept {
    const auto found =
        std::find_if(files_.begin(), files_.end(), [&](const EmbeddedFile& f) { return f.path == path; });
    return found == files_.end() ? nullptr : &*found;
}

Result<std::string> FileTable::read(std::string_view path) const {
    const EmbeddedFile* file = find(path);
    if (file == nullptr) return fail("No such file: {}", path);
    return decompress(file->compressed, file->size);
}

// `size` must be the exact unpacked size, since the buffer is allocated from it. Data that unpack
// to more fail in the decoder; data that unpack to less succeed there and are caught by the
// comparison of `written`.
Result<std::string> decompress(std::span<const std::uint8_t> compressed, std::size_t size) {
    std::string bytes(size, '\0');
    std::size_t written = size;
    // The one-shot decoder writes at most `written` bytes and reports the true count.
    const BrotliDecoderResult result = BrotliDecoderDecompress(compressed.size(), compressed.data(), &written,
                                                               reinterpret_cast<std::uint8_t*>(bytes.data()));
    if (result != BROTLI_DECODER_RESULT_SUCCESS) return fail_text("Brotli decoding failed: corrupt or truncated data");
    if (written != size) return fail("Brotli decoding failed: {} bytes instead of {}", written, size);
    return bytes;
}

std::string_view mime_type(std::string_view path) noexcept {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kTypes{{
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".json", "application/json"},
        {".map", "application/json"},
        {".svg", "image/svg+xml"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".webp", "image/webp"},
        {".ico", "image/x-icon"},
        {".woff2", "font/woff2"},
        {".woff", "font/woff"},
        {".wasm", "application/wasm"},
        {".txt", "text/plain; charset=utf-8"},
    }};
    // Only the last path segment counts, so the dot in "v1.2/readme" is not taken for an
    // extension.
    const auto slash = path.rfind('/');
    const auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return "application/octet-stream";
    // Extensions are short; longer ones are unknown anyway.
    std::array<char, 8> lower{};
    const auto extension = name.substr(dot);
    // Guards the fixed buffer, which the transform below fills without a check of its own. The dot
    // counts: ".woff2" takes 6 of the 8 places.
    if (extension.size() > lower.size()) return "application/octet-stream";
    std::transform(extension.begin(), extension.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    // The view needs the explicit length, as an extension of 8 characters leaves no terminating
    // zero. "App.JS" is looked up as ".js".
    const std::string_view lowered(lower.data(), extension.size());
    for (const auto& [ext, type] : kTypes) {
        if (ext == lowered) return type;
    }
    return "application/octet-stream";
}

}  // namespace vantor::web_shell
