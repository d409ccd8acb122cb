/*
 * Stores and fetches one secret per service and account pair through libsecret's blocking calls.
 * Reading and writing build the same two attributes against one schema, which is how a read finds
 * what a write stored. The two strings are the only state kept between calls. A missing secret
 * comes back as an empty optional, while an unreachable service or a locked keyring is a failure,
 * so callers can tell the two apart.
 */
#include <libsecret/secret.h>

#include <memory>

#include "vantor/credential-store/credential_store.hpp"

namespace vantor::credential_store {
namespace {

// Found by attributes alone, so that the secret is the same one that other Secret Service tools
// show for these two attributes.
const SecretSchema kSchema = {
    "org.freedesktop.Secret.Generic",
    SECRET_SCHEMA_DONT_MATCH_NAME,
    {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"account", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, {}}},
    0,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr};

// The locked-keyring test compares this text word for word.
constexpr std::string_view kLocked = "the keyring holding the secret is locked, or its unlock was dismissed";

struct ErrorFree {
    void operator()(GError* error) const noexcept { g_error_free(error); }
};
struct TableFree {
    void operator()(GHashTable* table) const noexcept { g_hash_table_unref(table); }
};
// Frees the list nodes and drops one reference per item, so an item borrowed from the list must
// not be used after it.
struct ItemsFree {
    void operator()(GList* items) const noexcept { g_list_free_full(items, g_object_unref); }
};
struct ObjectFree {
    void operator()(void* object) const noexcept { g_object_unref(object); }
};
struct ValueFree {
    void operator()(SecretValue* value) const noexcept { secret_value_unref(value); }
};

// Takes ownership of the error; the caller must not touch it afterwards. The second text serves a
// call that failed without setting one.
std::string describe(GError* error, std::string_view otherwise) {
    std::unique_ptr<GError, ErrorFree> owned(error);
    return owned ? std::string(owned->message) : std::string(otherwise);
}

class SecretServiceStore final : public CredentialStore {
public:
    SecretServiceStore(std::string service, std::string account)
        : service_(std::move(service)), account_(std::move(account)) {}

    Result<std::optional<std::string>> read() override {
        GError* error = nullptr;
        std::unique_ptr<::SecretService, ObjectFree> connection(
            secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error));
        if (!connection) return fail_text(describe(error, "the Secret Service is not available"));
        // Locked items are found too and unlocked on the way (which may prompt), so that a
        // locked keyring is never taken for an empty one.
        auto flags =
            static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS);
        std::unique_ptr<GList, ItemsFree> items(
            secret_service_search_sync(connection.get(), &kSchema, attributes().get(), flags, nullptr, &error));
        // An empty GList is a null pointer, so null alone cannot tell "no match" from a failed
        // search. The error has to be looked at first.
        if (error != nullptr) return fail_text(describe(error, ""));
        if (!items) return std::optional<std::string>{};
        // The search may return several items; the first is used, and the list still owns it.
        auto* item = static_cast<SecretItem*>(items->data);
        // A locked item, or one whose unlock prompt was dismissed, comes without its secret.
        std::unique_ptr<SecretValue, ValueFree> value(secret_item_get_locked(item) ? nullptr
                                                                                   : secret_item_get_secret(item));
        if (!value) return fail_text(std::string(kLocked));
        // The text belongs to the value, so it is copied into a string before the value is
        // released.
        const gchar* text = secret_value_get_text(value.get());
        if (text == nullptr) return fail_text("the stored secret is not text");
        return std::optional<std::string>(text);
    }

    Status write(std::string_view secret) override {
        GError* error = nullptr;
        std::string text(secret);
        // The label is for display only; searches go by the attributes.
        std::string label = service_ + " " + account_;
        // An item with the same attributes is replaced. The temporary attribute table lives until
        // this whole statement ends, so it outlasts the call.
        gboolean stored = secret_password_storev_sync(&kSchema, attributes().get(), SECRET_COLLECTION_DEFAULT,
                                                      label.c_str(), text.c_str(), nullptr, &error);
        if (!stored) return fail_text(describe(error, "the keyring refused to store the secret"));
        return ok();
    }

private:
    std::unique_ptr<GHashTable, TableFree> attributes() const {
        return std::unique_ptr<GHashTable, TableFree>(
            secret_attributes_build(&kSchema, "service", service_.c_str(), "account", account_.c_str(), nullptr));
    }

    std::string service_;
    std::string account_;
};

}  // namespace

// Nothing is contacted here; an absent service shows at the first read or write.
std::unique_ptr<CredentialStore> secret_service(std::string service, std::string account) {
    return std::make_unique<SecretServiceStore>(std::move(service), std::move(account));
}

}  // namespace vantor::credential_store
