/*
 * Pins down which addresses the client accepts and the exact bytes of its form encoding, without
 * needing a network.
 */
#include <gtest/gtest.h>

#include "vantor/http-client/client.hpp"

namespace vantor::http_client {
namespace {

TEST(HttpClient, PlainHttpOnlyOnLoopback) {
    for (std::string_view allowed :
         {"https://example.test/x", "http://127.0.0.1:8080/a", "http://localhost/", "http://[::1]:9/"})
        EXPECT_TRUE(transport_allowed(allowed)) << allowed;
    // Includes a name that merely begins with the loopback address, a loopback address under
    // another scheme, and text straight after the bracket.
    for (std::string_view refused : {"http://example.test/", "http://127.0.0.1.example.test/", "ftp://127.0.0.1/",
                                     "file:///etc/passwd", "", "http://[::1]x/"})
        EXPECT_FALSE(transport_allowed(refused)) << refused;
    // The refusal comes before any libcurl call, so nothing is resolved or sent here.
    EXPECT_EQ(perform({.method = Request::Method::get,
                       .url = "http://example.test/",
                       .headers = {},
                       .body = {},
                       .timeout = std::nullopt})
                  .error()
                  .message,
              "refused address: only https, or http on loopback");
}

TEST(HttpClient, FormEncodingOfThePairsInOrder) {
    // Shows that "~" is escaped although "*-._" are not, and that "é" becomes two escapes, one for
    // each of its UTF-8 bytes.
    EXPECT_EQ(form_encode({{"code", "4/0A b"}, {"redirect_uri", "http://127.0.0.1:5000"}, {"x", "*-._~é"}}),
              "code=4%2F0A+b&redirect_uri=http%3A%2F%2F127.0.0.1%3A5000&x=*-._%7E%C3%A9");
    EXPECT_EQ(form_encode({}), "");
}

}  // namespace
}  // namespace vantor::http_client
