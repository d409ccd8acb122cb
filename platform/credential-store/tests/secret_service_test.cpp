// Needs a Secret Service; with_keyring.sh provides one (VANTOR_TEST_KEYRING=running) or makes
// sure there is none (absent). Run alone, these tests skip.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "vantor/platform/credential_store.hpp"

namespace {

std::string_view keyring() {
    const char* mode = std::getenv("VANTOR_TEST_KEYRING");
    return mode != nullptr ? mode : "";
}

TEST(SecretService, FindsNothingThenWhatWasStoredUnderBothAttributes) {
    if (keyring() != "running") GTEST_SKIP() << "needs with_keyring.sh";
    auto store = vantor::credentials::secret_service("VantorStudioTest", "first");
    auto other = vantor::credentials::secret_service("VantorStudioTest", "second");
    EXPECT_EQ(store->read().value(), std::nullopt);
    ASSERT_TRUE(store->write("a2V5"));
    EXPECT_EQ(store->read().value(), "a2V5");
    EXPECT_EQ(other->read().value(), std::nullopt);
    ASSERT_TRUE(store->write("bmV3"));
    EXPECT_EQ(store->read().value(), "bmV3");
}

TEST(SecretService, WithoutAServiceFailsInsteadOfFindingNothing) {
    if (keyring() != "absent") GTEST_SKIP() << "needs with_keyring.sh";
    auto store = vantor::credentials::secret_service("VantorStudioTest", "first");
    auto read = store->read();
    ASSERT_FALSE(read);
    EXPECT_FALSE(read.error().message.empty());
    EXPECT_FALSE(store->write("a2V5"));
}

}  // namespace
