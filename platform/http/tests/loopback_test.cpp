#include "vantor/http/loopback.hpp"

#include <gtest/gtest.h>

namespace vantor::http {
namespace {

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

TEST(Loopback, OriginMustBeAPageOfTheLoopbackAddress) {
    struct Case {
        std::string_view origin;
        bool accepted;
    };
    for (const auto& [origin, accepted] : {
             Case{"http://127.0.0.1:4321", true},
             Case{"http://127.0.0.1", true},
             Case{"https://localhost:8443", true},
             Case{"http://[::1]:80", true},
             Case{"http://[::1]", true},
             Case{"http://evil.test", false},
             Case{"http://127.0.0.1.evil.test", false},
             Case{"http://localhost@evil.test", false},
             Case{"http://127.0.0.1:", false},
             Case{"http://127.0.0.1:99999", false},
             Case{"ftp://127.0.0.1", false},
             Case{"127.0.0.1", false},
             Case{"null", false},
         }) {
        EXPECT_EQ(is_loopback_origin(origin), accepted) << origin;
    }
}

}  // namespace
}  // namespace vantor::http
