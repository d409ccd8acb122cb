#include "mixed_content.hpp"

#include <gtest/gtest.h>

namespace vantor::web_shell {
namespace {

// The player's loopback socket depends on two WebKit feature names; a WebKit that renames them
// fails here rather than silently leaving the player without sound.
TEST(MixedContent, ThePlayersViewRunsInsecureLoopbackContentWithoutUpgrading) {
    if (!display_available()) GTEST_SKIP() << "needs a display (xvfb-run)";
    Status checked = check_loopback_from_secure_page();
    EXPECT_TRUE(checked) << checked.error().message;
}

}  // namespace
}  // namespace vantor::web_shell
