/*
 * Compresses text with Brotli on the spot and checks that the file table and decompress give it
 * back exactly, or fail when the data and the recorded size disagree. The last test covers the
 * choice of content type from a path.
 */
#include "vantor/web-shell/file_table.hpp"

#include <gtest/gtest.h>

#include <brotli/encode.h>

#include <vector>

namespace vantor::web_shell {
namespace {

std::vector<std::uint8_t> brotli(const std::string& text) {
    std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(text.size()) + 16);
    // Holds the buffer's capacity going in and the number of bytes written coming out; the resize
    // below trims to it.
    std::size_t size = out.size();
    BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT, text.size(),
                          reinterpret_cast<const std::uint8_t*>(text.data()), &size, out.data());
    out.resize(size);
    return out;
}

TEST(FileTable, FindsByExactPathAndDecompresses) {
    // 31 characters of markup and 5000 repeated letters make 5031 bytes that compress to very
    // little, so the output is far larger than the input.
    const std::string page = "<!doctype html><title>x</title>" + std::string(5000, 'a');
    const auto compressed = brotli(page);
    const std::vector<EmbeddedFile> files{{"/index.html", compressed, page.size()}};
    const FileTable table(files);

    auto read = table.read("/index.html");
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(*read, page);
    // Lookup is case-sensitive and needs the leading slash; nothing is normalised.
    EXPECT_EQ(table.read("/Index.html").error().message, "No such file: /Index.html");
    EXPECT_EQ(table.find("index.html"), nullptr);
}

TEST(FileTable, RefusesCorruptOrMislabelledData) {
    // The text is 9 bytes long, so only a recorded size of 9 can succeed.
    const auto compressed = brotli("some text");
    EXPECT_FALSE(decompress(compressed, 8));   // expands beyond the size recorded
    EXPECT_FALSE(decompress(compressed, 10));  // falls short of it
    // Here the size is right but half of the stream is gone, which must fail too.
    auto truncated = compressed;
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(decompress(truncated, 9));
    EXPECT_TRUE(decompress(compressed, 9));
}

// The extension is matched without regard to case (".JPG"), and a dot in a folder name, as in
// "/assets.d/README", doesn't count as one. Unknown or absent extensions give the generic binary
// type.
TEST(MimeType, ByExtension) {
    for (const auto& [path, type] : std::vector<std::pair<const char*, const char*>>{
             {"/index.html", "text/html; charset=utf-8"},
             {"/assets/index-Ab3d_9xZ.js", "text/javascript; charset=utf-8"},
             {"/assets/index-Ab3d_9xZ.css", "text/css; charset=utf-8"},
             {"/assets/skiff-wood-00000000.JPG", "image/jpeg"},
             {"/favicon.svg", "image/svg+xml"},
             {"/assets.d/README", "application/octet-stream"},
             {"/x.unknownlong", "application/octet-stream"},
         }) {
        EXPECT_EQ(mime_type(path), type) << path;
    }
}

}  // namespace
}  // namespace vantor::web_shell
