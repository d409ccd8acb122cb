/*
 * Each test calls the overlay commands by name through a fixture holding the full handler table
 * and compares the textual reply, "ok " with JSON or "err " with a message. googletest builds a
 * new fixture object per test, so a stored port, template or theme does not carry over from one
 * test to the next. The port is not known beforehand, so it is read out of the start reply and
 * spliced into the later expectations. A test that leaves the server running ends by shutting it
 * down directly through the overlay state.
 */
#include "dispatcher_fixture.hpp"
#include "vantor/http/listener.hpp"

namespace vantor::app {
namespace {

class OverlayCommands : public ::testing::Test {
protected:
    // Skips the three characters of "ok " and returns the port as JSON text, ready to be joined
    // into an expected reply. An "err" reply does not parse after that cut, so the expectation
    // fails and the whole reply is returned to show up in the comparison.
    std::string port_of(const std::string& answer) {
        const auto value = json::parse(answer.substr(3));
        const json::Value* port = value ? value->find("port") : nullptr;
        EXPECT_NE(port, nullptr) << answer;
        return port != nullptr ? json::write(*port) : answer;
    }
    testing::DispatcherFixture core{commands::all_handlers()};
};

TEST_F(OverlayCommands, StartStopAndStatus) {
    EXPECT_EQ(core.call("overlay_server_status"),
              R"(ok {"running":false,"port":null,"template":"simple-white-a","url":null})");
    // The prefix is 19 characters long; asserting it first ends the test here on an error reply,
    // before the port is taken from it.
    const std::string started = core.call("overlay_server_start");
    ASSERT_EQ(started.substr(0, 19), R"(ok {"running":true,)") << started;
    const std::string port = port_of(started);
    EXPECT_EQ(started, R"(ok {"running":true,"port":)" + port +
                           R"(,"template":"simple-white-a","url":"http://127.0.0.1:)" + port +
                           R"(/?template=simple-white-a"})");
    // Running: the same port, whatever is asked, and it is stored as the next one to ask for.
    EXPECT_EQ(port_of(core.call("overlay_server_start", R"({"preferredPort":1})")), port);
    EXPECT_EQ(core.call("overlay_server_stop"), "ok null");
    EXPECT_EQ(core.call("overlay_server_stop"), "ok null");
    EXPECT_EQ(core.call("overlay_get_url"), "ok null");
    // The port asked for while running was not stored: a start without arguments goes back to the
    // port of the first run.
    EXPECT_EQ(port_of(core.call("overlay_server_start")), port);
    core.states.overlay().server->shutdown();
}

TEST_F(OverlayCommands, ABusyPortIsReplacedAndTheReplacementRemembered) {
    // Asking for port 0 lets the system pick a free one. The listener lives until the end of the
    // test, so that port stays occupied during both starts below.
    auto taken = http::Listener::bind_loopback(0);
    ASSERT_TRUE(taken) << taken.error().message;
    const auto busy = std::to_string(taken->port());
    EXPECT_EQ(core.call("overlay_set_preferred_port", R"({"port":)" + busy + "}"), "ok null");
    const std::string port = port_of(core.call("overlay_server_start"));
    EXPECT_NE(port, busy);
    EXPECT_EQ(core.call("overlay_server_stop"), "ok null");
    // A null preference falls back on the stored port. The first choice is still occupied, so an
    // equal port here means the replacement was stored.
    EXPECT_EQ(port_of(core.call("overlay_server_start", R"({"preferredPort":null})")), port);
    core.states.overlay().server->shutdown();
    EXPECT_EQ(core.call("overlay_set_preferred_port", R"({"port":0})"), "ok null");
    // Zero is kept as a present value, which differs from an empty optional.
    EXPECT_EQ(core.states.overlay().preferred_port.with([](auto& p) { return p; }).value(),
              std::optional<std::uint16_t>(0));
}

TEST_F(OverlayCommands, TemplatesAreCheckedExactly) {
    EXPECT_EQ(core.call("overlay_list_templates"),
              R"(ok ["simple-white-a","simple-white-b","simple-black-a","simple-black-b","mini","text-only","label",)"
              R"("ranking","kadomaru","shirowaku","neon","aurora","sakura"])");
    // Names are compared with their case, so "Neon" is refused although "neon" is in the list.
    EXPECT_EQ(core.call("overlay_set_template", R"({"template":"Neon"})"), "err 不明なテンプレート: Neon");
    EXPECT_EQ(core.call("overlay_set_template", R"({"template":"neon"})"), "ok null");
    EXPECT_EQ(core.call("overlay_get_template"), R"(ok "neon")");
    const std::string port = port_of(core.call("overlay_server_start"));
    const std::string base = "http://127.0.0.1:" + port + "/?template=";
    EXPECT_EQ(core.call("overlay_get_url"), "ok \"" + base + "neon\"");
    // Unlike the setter, the URL command does not refuse an unknown name: it answers with
    // simple-white-a, even though neon is the template set.
    EXPECT_EQ(core.call("overlay_get_url", R"({"template":"nope"})"), "ok \"" + base + "simple-white-a\"");
    core.states.overlay().server->shutdown();
}

TEST_F(OverlayCommands, ThemesAreReadWholeAndLimited) {
    // The text is left without its closing brace so that each call can end the object itself,
    // first without `uppercase` and then with it.
    const std::string theme = R"("preset":"custom","accent":"","font":"gothic","outline":0,"glow":0,)"
                              R"("animation":"fade","bg_opacity":100,"scale":20)";
    EXPECT_EQ(core.call("overlay_set_theme", R"({"theme":{)" + theme + "}}"),
              "err invalid args `theme` for command `overlay_set_theme`: missing field `uppercase`");
    // The scale of 20 is accepted but reads back as 50, and the three `sung_` fields that were not
    // sent read back as "", 100 and 0.
    EXPECT_EQ(core.call("overlay_set_theme", R"({"theme":{)" + theme + R"(,"uppercase":false}})"), "ok null");
    EXPECT_EQ(
        core.call("overlay_get_theme"),
        R"(ok {"preset":"custom","accent":"","font":"gothic","outline":0,"glow":0,"animation":"fade",)"
        R"("bg_opacity":100,"scale":50,"uppercase":false,"sung_color":"","sung_scale":100,"sung_max_visible":0})");
}

}  // namespace
}  // namespace vantor::app
