#include "vantor/app-config/app_context.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "vantor/app-config/embedded.hpp"

namespace vantor::app_config {
namespace {

AppContext context(std::string service = "https://svc.example.test") {
    auto built = build_app_context(web_shell::FileTable(page::files()), {std::move(service), "key"});
    EXPECT_TRUE(built) << built.error().message;
    return built.value();
}

TEST(AppContext, MainWindowAndIdentity) {
    const AppContext c = context();
    EXPECT_EQ(c.main_window.label, "main");
    EXPECT_EQ(c.main_window.url, "index.html");
    EXPECT_EQ(c.main_window.title, "Vantor Studio");
    EXPECT_EQ(c.main_window.size, (web_shell::Size{1280, 800}));
    EXPECT_EQ(c.main_window.min_size, (web_shell::Size{1024, 600}));
    EXPECT_TRUE(c.main_window.resizable && c.main_window.decorations && c.main_window.visible);
    EXPECT_FALSE(c.main_window.always_on_top || c.main_window.center || c.main_window.has_position);
    EXPECT_EQ(c.version, (SemanticVersion{0, 7, 11}));
    EXPECT_EQ(shell_options(c).version, "0.7.11");
    EXPECT_EQ(c.identifier, "com.norvika.vantor-desk");
    ASSERT_EQ(c.icons.size(), 5u);
    EXPECT_TRUE(c.icons.front().starts_with("\x89PNG"));
}

TEST(AppContext, TheUpdateSourceAndFetchScopeFollowTheServiceHost) {
    const AppContext c = context("https://svc.example.test/base");
    ASSERT_EQ(c.updater.endpoints.size(), 1u);
    EXPECT_EQ(c.updater.endpoints[0], "https://svc.example.test/updates/latest.json");
    EXPECT_TRUE(c.fetch_scope.admits("https://svc.example.test/api/v1/me/telemetry"));
    EXPECT_TRUE(context("").updater.endpoints.empty());
    EXPECT_EQ(context("http://127.0.0.1:8123/api").updater.endpoints.at(0),
              "http://127.0.0.1:8123/updates/latest.json");
    EXPECT_EQ(context("https://svc.example.test:8443").updater.endpoints.at(0),
              "https://svc.example.test:8443/updates/latest.json");
    EXPECT_FALSE(context("").fetch_scope.admits("https://svc.example.test/"));
}

TEST(AppContext, EveryGrantedOperationExistsInTheShellAndNothingElseIsGranted) {
    const auto capability = make_capability();
    const auto known = web_shell::shell_operations();
    for (const auto& operation : capability.operations) {
        EXPECT_NE(std::find(known.begin(), known.end(), operation), known.end()) << operation;
        EXPECT_TRUE(capability.allows("main", operation));
        EXPECT_TRUE(capability.allows("yt-player", operation));
        EXPECT_FALSE(capability.allows("yt-logout", operation));
        EXPECT_FALSE(capability.allows("Main", operation));
    }
    for (const char* refused :
         {"window.minimize", "window.set_title", "process.exit", "dialog.message", "shell.open"}) {
        EXPECT_FALSE(capability.allows("main", refused)) << refused;
    }
}

TEST(AppContext, ThePageIsEmbeddedWithItsEntry) {
    const AppContext c = context();
    auto page = c.page.read("/index.html");
    ASSERT_TRUE(page) << page.error().message;
    EXPECT_NE(page->find("<!doctype html>"), std::string::npos);
    for (const auto& file : c.page.files()) EXPECT_TRUE(file.path.starts_with('/')) << file.path;
}

TEST(ParseVersion, AcceptsPlainTripletsOnly) {
    EXPECT_EQ(parse_version("10.0.3").value(), (SemanticVersion{10, 0, 3}));
    for (const char* bad : {"", "0.7", "0.7.11-beta", "0.7.11+1", "0.07.1", "a.b.c", "0.7.11.0", "-1.0.0"}) {
        EXPECT_FALSE(parse_version(bad)) << bad;
    }
}

}  // namespace
}  // namespace vantor::app_config
