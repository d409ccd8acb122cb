/*
 * Checks lookups in a small in-memory set of files, the answers built from them, and the content
 * type chosen from a name's ending.
 */
#include "vantor/http/static_files.hpp"

#include <gtest/gtest.h>

namespace vantor::http {
namespace {

TEST(StaticFiles, ReachOnlyTheFolderNamedAndNameTheirType) {
    const StaticFiles files({{"neon/style.css", "n"}, {"aurora/style.css", "a"}, {"_shared/app.js", "j"}});
    ASSERT_NE(files.find("neon//./style.css"), nullptr);
    ASSERT_NE(files.find("neon\\style.css"), nullptr);
    EXPECT_EQ(*files.find("neon//./style.css"), "n");
    EXPECT_EQ(*files.find("neon\\style.css"), "n");
    // The ".." is not resolved, so it matches no entry, and neither does a different case, a bare
    // folder or an empty path.
    for (std::string_view path : {"neon/../aurora/style.css", "Neon/style.css", "neon/STYLE.css", "neon", ""}) {
        EXPECT_EQ(files.find(path), nullptr) << path;
    }
    const auto script = files.answer("_shared", "app.js");
    EXPECT_EQ(script.body, "j");
    // The order of headers matters here: the type comes first, then the caching rule.
    EXPECT_EQ(script.headers[0].value, "application/javascript; charset=utf-8");
    EXPECT_EQ(script.headers[1].value, "no-store");
    const auto missing = files.answer("neon", "app.js");
    EXPECT_EQ(missing.status, 404u);
    EXPECT_TRUE(missing.headers.empty());
    EXPECT_EQ(content_type("A.HTML"), "text/html; charset=utf-8");
    EXPECT_EQ(content_type("font.woff2"), "font/woff2");
    EXPECT_EQ(content_type(""), "application/octet-stream");
    // An ending needs its dot, so a file named just "css" gets the fallback type.
    EXPECT_EQ(content_type("css"), "application/octet-stream");
}

}  // namespace
}  // namespace vantor::http
