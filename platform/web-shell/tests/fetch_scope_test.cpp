/*
 * Pins down which addresses a FetchScope built from a service address admits, and how
 * parse_http_url splits an address. The scope tests go from an https service, through plain http
 * on loopback, to service addresses that can't be used and must admit nothing. The parser tests
 * cover the host and port limits that such decisions need.
 */
#include "vantor/web-shell/fetch_scope.hpp"

#include <gtest/gtest.h>

namespace vantor::web_shell {
namespace {

struct Case {
    const char* url;
    bool admitted;
};

TEST(FetchScope, AdmitsHttpsOnTheServiceHostAndItsSubdomainsOnly) {
    const FetchScope scope("https://svc.example.test");
    // Admitted rows show that host case is ignored, that port 443 equals the default, and that
    // subdomains may be any depth. Among the refused, "evilsvc.example.test" ends in the service
    // host but lacks the dot before it, and user information is refused even when the host after
    // it is right. Empty labels, a trailing dot and a space also fail.
    for (const Case& c : {
             Case{"https://svc.example.test/api/v1/me?x=1#top", true},
             Case{"https://SVC.Example.TEST/", true},
             Case{"https://svc.example.test:443/api/v1/", true},
             Case{"https://a.svc.example.test/x", true},
             Case{"https://a.b.svc.example.test/x", true},
             Case{"http://svc.example.test/api/v1/", false},
             Case{"https://svc.example.test:8443/", false},
             Case{"https://evilsvc.example.test/", false},
             Case{"https://svc.example.test.evil.test/", false},
             Case{"https://other.test/", false},
             Case{"https://user@svc.example.test/", false},
             Case{"https://svc.example.test@evil.test/", false},
             Case{"https://evil.test\\@svc.example.test/", false},
             Case{"https://svc.example.test./", false},
             Case{"https://.svc.example.test/", false},
             Case{"https://a..svc.example.test/", false},
             Case{"https://svc.example.test /", false},
             Case{"ftp://svc.example.test/", false},
             Case{"svc.example.test/api", false},
             Case{"", false},
         }) {
        EXPECT_EQ(scope.admits(c.url), c.admitted) << c.url;
    }
}

TEST(FetchScope, PlainHttpOnlyForAnOverriddenLoopbackService) {
    const FetchScope local("http://127.0.0.1:8787");
    EXPECT_TRUE(local.admits("http://127.0.0.1:8787/api/v1/me"));
    // The port has to match exactly: 8788 is refused where the service is on 8787.
    EXPECT_FALSE(local.admits("http://127.0.0.1:8788/api/v1/me"));
    // An IP address has no subdomains, so the subdomain rule doesn't apply to it.
    EXPECT_FALSE(local.admits("http://sub.127.0.0.1:8787/"));
    EXPECT_FALSE(local.admits("https://evil.test/"));

    // A plain http service outside loopback makes the scope empty: even https on the same host is
    // refused.
    const FetchScope remote_http("http://svc.example.test");
    EXPECT_FALSE(remote_http.admits("http://svc.example.test/"));
    EXPECT_FALSE(remote_http.admits("https://svc.example.test/"));
}

TEST(FetchScope, AnEmptyServiceAddressAdmitsNothing) {
    EXPECT_FALSE(FetchScope("").admits("https://svc.example.test/"));
    // A default-constructed scope and one built from unparsable text behave like the empty
    // address.
    EXPECT_FALSE(FetchScope().admits("https://localhost/"));
    EXPECT_FALSE(FetchScope("not a url").admits("https://localhost/"));
}

TEST(ParseHttpUrl, SplitsHostAndPort) {
    auto parts = parse_http_url("HTTPS://[::1]:8443/x");
    ASSERT_TRUE(parts);
    // The scheme comes back in lower case and the IPv6 host without its brackets.
    EXPECT_EQ(parts->scheme, "https");
    EXPECT_EQ(parts->host, "::1");
    EXPECT_EQ(parts->port, 8443u);
    // A port must lie between 1 and 65535, and a colon with nothing after it is an error rather
    // than the default port.
    EXPECT_FALSE(parse_http_url("https://host:0/"));
    EXPECT_FALSE(parse_http_url("https://host:65536/"));
    EXPECT_FALSE(parse_http_url("https://host:/"));
    EXPECT_FALSE(parse_http_url("https://[::1/"));
    // The whole 127 range counts as loopback, but a name that merely starts with "127." doesn't.
    EXPECT_TRUE(is_loopback_host("127.8.0.1"));
    EXPECT_FALSE(is_loopback_host("127.example.test"));
}

}  // namespace
}  // namespace vantor::web_shell
