/*
 * Covers the rule that a Reply delivers one envelope, whichever copy answers and on whichever
 * thread. The tests put a recording callback behind the reply and inspect what arrived, usually
 * after the copies have gone out of scope, because dropping an unanswered reply also delivers
 * something.
 */
#include "vantor/web-shell/reply.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "pending_reply.hpp"

namespace vantor::web_shell {
namespace {

/// A reply whose envelopes land in `delivered`.
Reply recording(std::vector<std::string>& delivered) {
    return Reply(std::make_shared<detail::PendingReply>(
        "Command x", [&delivered](std::string envelope) { delivered.push_back(std::move(envelope)); }));
}

TEST(Reply, TheFirstAnswerWinsAcrossCopies) {
    std::vector<std::string> delivered;
    {
        Reply reply = recording(delivered);
        Reply copy = reply;
        copy.resolve(json::object({{"volume", 0.5}}));
        reply.reject("too late");
        // Copies share one state: this one counts as settled though the other copy answered.
        EXPECT_TRUE(reply.settled());
    }
    // Checked after the scope, so it also shows that destroying answered copies sends nothing
    // more.
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0], R"({"ok":{"volume":0.5}})");
}

TEST(Reply, ARejectionCarriesTheMessage) {
    std::vector<std::string> delivered;
    recording(delivered).reject("Unknown channel: \"x\"");
    ASSERT_EQ(delivered.size(), 1u);
    // Quotes in the message are escaped in the envelope.
    EXPECT_EQ(delivered[0], R"({"err":"Unknown channel: \"x\""})");
}

TEST(Reply, DroppingEveryCopyUnansweredRejects) {
    std::vector<std::string> delivered;
    {
        Reply reply = recording(delivered);
    }
    ASSERT_EQ(delivered.size(), 1u);
    // The name given to PendingReply opens the message: "Command x" becomes "Command x gave no
    // answer".
    EXPECT_EQ(delivered[0], R"({"err":"Command x gave no answer"})");
}

TEST(Reply, ThreadsRacingToAnswerDeliverOnce) {
    std::atomic<int> count{0};
    {
        Reply reply(std::make_shared<detail::PendingReply>("c", [&](std::string) { ++count; }));
        std::vector<std::thread> threads;
        // Each thread holds its own copy of the reply, and any of the eight may win.
        for (int i = 0; i < 8; ++i) threads.emplace_back([reply, i] { reply.resolve(i); });
        for (auto& t : threads) t.join();
    }
    EXPECT_EQ(count.load(), 1);
}

}  // namespace
}  // namespace vantor::web_shell
