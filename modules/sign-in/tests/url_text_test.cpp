/*
 * Pins down how a query value is read from a raw HTTP request and how text is percent-encoded,
 * including malformed input and the encode-decode round trip.
 */
#include <gtest/gtest.h>

#include "vantor/sign-in/url_text.hpp"

namespace vantor::sign_in {
namespace {

struct QueryCase {
    std::string request;
    std::string name;
    std::optional<std::string> expected;
};

TEST(ParseQueryString, ReadsTheRequestLineOnly) {
    // The first parameter of a name decides, so `code&code=x` gives nothing. Only the first `=`
    // splits name from value, broken escapes such as `%zz` stay as written, a wide space (U+3000)
    // separates like a plain one, and a byte that is not UTF-8 becomes U+FFFD.
    const std::vector<QueryCase> cases = {
        {"GET /?code=4%2F0AbC&scope=email%20profile&state=S HTTP/1.1\r\nHost: x\r\n\r\n", "code", "4/0AbC"},
        {"GET /?code=abc&state=S HTTP/1.1\nHost: x", "state", "S"},
        {"GET /?state=S&code=abc HTTP/1.1", "code", "abc"},
        {"GET /?code&code=x&state=S HTTP/1.1", "code", std::nullopt},
        {"GET /?code=a=b HTTP/1.1", "code", "a=b"},
        {"GET /?code=a+b HTTP/1.1", "code", "a b"},
        {"GET /?code=a%zz%4 HTTP/1.1", "code", "a%zz%4"},
        {"GET /?code=x?state=S HTTP/1.1", "state", std::nullopt},
        {"GET / HTTP/1.1", "code", std::nullopt},
        {"", "code", std::nullopt},
        {"GET /?Code=x HTTP/1.1", "code", std::nullopt},
        {"GET\xE3\x80\x80/?code=wide HTTP/1.1", "code", "wide"},
        {"GET", "code", std::nullopt},
        {"GET /?code=%FF HTTP/1.1", "code", "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_query_string(c.request, c.name), c.expected) << c.request;
}

TEST(PercentEncode, KeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(percent_encode("openid email profile"), "openid%20email%20profile");
    EXPECT_EQ(percent_encode("http://127.0.0.1:5000"), "http%3A%2F%2F127.0.0.1%3A5000");
    EXPECT_EQ(percent_encode("AZaz09-._~"), "AZaz09-._~");
    // Encoding goes byte by byte, so this two-byte character gives two escapes.
    EXPECT_EQ(percent_encode("\xC3\xA9"), "%C3%A9");
    EXPECT_EQ(percent_encode(""), "");
    EXPECT_EQ(percent_decode(percent_encode("a b/ü+%")), "a b/ü+%");
}

}  // namespace
}  // namespace vantor::sign_in
