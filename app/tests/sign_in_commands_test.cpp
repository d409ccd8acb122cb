#include <chrono>
#include <cstdlib>
#include <thread>

#include "commands/sign_in_records.hpp"
#include "dispatcher_fixture.hpp"

namespace vantor::app {
namespace {

using namespace std::chrono_literals;

/// Google sign-ins with a client but a browser that never comes back: each waits for its redirect.
class WaitingSignIns : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("VANTOR_GOOGLE_CLIENT_ID", "google-client", 1);
        ::setenv("VANTOR_GOOGLE_CLIENT_SECRET", "google-secret", 1);
    }
    void TearDown() override {
        core.states.sign_ins().cancel();
        ::unsetenv("VANTOR_GOOGLE_CLIENT_ID");
        ::unsetenv("VANTOR_GOOGLE_CLIENT_SECRET");
    }

    /// Starts a sign-in and returns once it has sent the browser to its consent page.
    std::future<std::string> sign_in() {
        const std::size_t before = core.handle.opened_count();
        auto dispatch = core.send("google_auth_start", json::parse("{}").value());
        EXPECT_TRUE(dispatch.taken);
        for (int i = 0; i < 1000 && core.handle.opened_count() == before; ++i) std::this_thread::sleep_for(10ms);
        EXPECT_GT(core.handle.opened_count(), before) << "the sign-in never opened the browser";
        return std::move(dispatch.answer);
    }

    // Two workers and two blocking threads: fewer than the sign-ins that wait.
    testing::DispatcherFixture core{commands::all_handlers()};
};

TEST_F(WaitingSignIns, LeaveTheRuntimeToOtherCommandsAndEndOnCancel) {
    std::vector<std::future<std::string>> waiting;
    for (int i = 0; i < 5; ++i) waiting.push_back(sign_in());

    // An analysis needs a worker and a thread of the blocking pool.
    auto analysis = core.send("tonalis_analyze_file", json::object({{"path", "/nonexistent/song.wav"}}));
    ASSERT_EQ(analysis.answer.wait_for(10s), std::future_status::ready) << "the waiting sign-ins starve the runtime";
    EXPECT_TRUE(analysis.answer.get().starts_with("err ")) << "no such file";
    for (auto& answer : waiting) EXPECT_EQ(answer.wait_for(0s), std::future_status::timeout);

    EXPECT_EQ(core.call("sign_in_cancel"), "ok null");
    for (auto& answer : waiting) {
        ASSERT_EQ(answer.wait_for(5s), std::future_status::ready) << "a cancelled sign-in goes on waiting";
        EXPECT_EQ(answer.get(), "err Auth error: 認証がキャンセルされました");
    }

    // The cancel ended the sign-ins that were waiting, not the next one.
    auto next = sign_in();
    EXPECT_EQ(next.wait_for(300ms), std::future_status::timeout);
    EXPECT_EQ(core.call("sign_in_cancel"), "ok null");
    ASSERT_EQ(next.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(next.get(), "err Auth error: 認証がキャンセルされました");
}

TEST(SignInRecords, KeepTheirKeysInOrderWithAbsentTokensLeftOutAndAbsentNamesNull) {
    auto keys = [](const json::Value& record) {
        std::vector<std::string> names;
        for (const auto& [key, value] : record.as_object()) names.push_back(key);
        return names;
    };
    sign_in::GoogleAccount google{
        "g-1",        "alice@example.test", "Alice",     "https://pictures.example.test/a", "it", "at",
        std::nullopt, std::nullopt,         std::nullopt};
    EXPECT_EQ(keys(commands::records::google_account(google)),
              (std::vector<std::string>{"id", "email", "name", "picture", "id_token", "access_token"}));
    google.access_token_expires_at = 1;
    google.granted_scopes = std::vector<std::string>{"openid", "email"};
    google.refresh_token = "rt";
    const json::Value full = commands::records::google_account(google);
    EXPECT_EQ(keys(full), (std::vector<std::string>{"id", "email", "name", "picture", "id_token", "access_token",
                                                    "access_token_expires_at", "granted_scopes", "refresh_token"}));
    EXPECT_EQ(json::write(*full.find("granted_scopes")), R"(["openid","email"])");

    const sign_in::DiscordAccount discord{"g-1", "Alice", std::nullopt, std::nullopt, "at"};
    EXPECT_EQ(json::write(commands::records::discord_account(discord)),
              R"({"id":"g-1","username":"Alice","global_name":null,"avatar":null,"access_token":"at"})");
}

}  // namespace
}  // namespace vantor::app
