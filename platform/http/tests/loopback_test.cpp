/*
 * Pins down which Host and Origin header values count as the local server's own, given that it
 * listens on port 4321. Each table pairs a value with the expected verdict, and a failure prints
 * the value.
 */
#include "vantor/http/loopback.hpp"

#include <gtest/gtest.h>

namespace vantor::http {
namespace {

// The whole value has to match, port included. "4321x" and "+4321" catch a lenient number parser,
// and "localhost.evil.test" and "127.0.0.1.evil.test" catch a check that compares only the start
// of the name.
TEST(Loopback, HostMustNameTheLoopbackServerAndItsPort) {
    struct Case {
        std::string_view host;
        bool accepted;
    };
    for (const auto& [host, accepted] : {
             Case{"127.0.0.1:4321", true},
             Case{"localhost:4321", true},
             Case{"LocalHost:4321", true},
             Case{"[::1]:4321", true},
             Case{"127.0.0.1", false},
             Case{"127.0.0.1:80", false},
             Case{"127.0.0.1:4321x", false},
             Case{"127.0.0.1:+4321", false},
             Case{"127.0.0.1:", false},
             Case{"evil.test:4321", false},
             Case{"localhost.evil.test:4321", false},
             Case{"127.0.0.1.evil.test:4321", false},
             Case{"[::1]", false},
             Case{"", false},
         }) {
        EXPECT_EQ(is_loopback_host(host, 4321), accepted) << host;
    }
}

TEST(Loopback, OriginMustBeAPageOfTheServerItself) {
    struct Case {
        std::string_view origin;
        bool accepted;
    };
    for (const auto& [origin, accepted] : {
             Case{"http://127.0.0.1:4321", true},
             Case{"http://LOCALHOST:4321", true},
             Case{"http://[::1]:4321", true},
             Case{"http://127.0.0.1", false},
             Case{"http://127.0.0.1:8080", false},
             Case{"http://localhost", false},
             Case{"http://[::1]:3000", false},
             Case{"https://localhost:4321", false},
             Case{"http://127.0.0.2:4321", false},
             Case{"http://127.0.0.1:4321/", false},
             Case{"http://evil.test:4321", false},
             Case{"http://127.0.0.1.evil.test", false},
             Case{"http://localhost@evil.test", false},
             Case{"http://127.0.0.1:", false},
             Case{"http://127.0.0.1:99999", false},
             Case{"ftp://127.0.0.1", false},
             Case{"127.0.0.1", false},
             Case{"null", false},
         }) {
        EXPECT_EQ(is_loopback_origin(origin, 4321), accepted) << origin;
    }
}

}  // namespace
}  // namespace vantor::http
