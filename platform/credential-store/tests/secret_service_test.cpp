// Needs a Secret Service; with_keyring.sh provides one (VANTOR_TEST_KEYRING=running) or makes
// sure there is none (absent). Run alone, these tests skip.

#include <gtest/gtest.h>
#include <libsecret/secret.h>

#include <cstdlib>
#include <string_view>

#include "vantor/credential-store/credential_store.hpp"

namespace {

std::string_view keyring() {
    const char* mode = std::getenv("VANTOR_TEST_KEYRING");
    return mode != nullptr ? mode : "";
}

TEST(SecretService, FindsNothingThenWhatWasStoredUnderBothAttributes) {
    if (keyring() != "running") GTEST_SKIP() << "needs with_keyring.sh";
    auto store = vantor::credential_store::secret_service("VantorStudioTest", "first");
    auto other = vantor::credential_store::secret_service("VantorStudioTest", "second");
    EXPECT_EQ(store->read().value(), std::nullopt);
    ASSERT_TRUE(store->write("a2V5"));
    EXPECT_EQ(store->read().value(), "a2V5");
    EXPECT_EQ(other->read().value(), std::nullopt);
    ASSERT_TRUE(store->write("bmV3"));
    EXPECT_EQ(store->read().value(), "bmV3");
}

/// Locks every collection of the running service, as a screen lock or the user would.
void lock_all_collections() {
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_LOAD_COLLECTIONS, nullptr, nullptr);
    ASSERT_NE(service, nullptr);
    GList* collections = secret_service_get_collections(service);
    GList* locked = nullptr;
    EXPECT_GT(secret_service_lock_sync(service, collections, nullptr, &locked, nullptr), 0);
    g_list_free_full(locked, g_object_unref);
    g_list_free_full(collections, g_object_unref);
    g_object_unref(service);
}

TEST(SecretService, ALockedKeyringThatCannotBeUnlockedIsAFailureNotAnEmptyStore) {
    if (keyring() != "running") GTEST_SKIP() << "needs with_keyring.sh";
    auto store = vantor::credential_store::secret_service("VantorStudioTest", "locked");
    ASSERT_TRUE(store->write("a2V5"));
    lock_all_collections();
    // No prompt can be shown here, so the unlock is dismissed.
    auto read = store->read();
    ASSERT_FALSE(read) << (read && *read ? **read : "none");
    EXPECT_EQ(read.error().message, "the keyring holding the secret is locked, or its unlock was dismissed");
}

TEST(SecretService, WithoutAServiceFailsInsteadOfFindingNothing) {
    if (keyring() != "absent") GTEST_SKIP() << "needs with_keyring.sh";
    auto store = vantor::credential_store::secret_service("VantorStudioTest", "first");
    auto read = store->read();
    ASSERT_FALSE(read);
    EXPECT_FALSE(read.error().message.empty());
    EXPECT_FALSE(store->write("a2V5"));
}

}  // namespace
