#pragma once
/// One secret of the signed-in user, kept by the desktop's credential store (the Secret Service)
/// or by a file that stands in for it. Reading tells "there is no such secret" apart from "the
/// store could not be asked" (locked, a dismissed unlock prompt, no service on the bus): only the
/// first may lead a caller to make a new secret.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "vantor/base/result.hpp"

namespace vantor::credential_store {

class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    /// The secret's text, nullopt when the store holds none, or the store's description of why
    /// it could not be read. May wait on the store (an unlock prompt, the session bus).
    [[nodiscard]] virtual Result<std::optional<std::string>> read() = 0;
    /// Stores `secret` in place of any earlier one; an error describes the store's refusal.
    [[nodiscard]] virtual Status write(std::string_view secret) = 0;
};

/// A generic secret of the Secret Service found by its two attributes `service` and `account`,
/// stored in the default collection.
[[nodiscard]] std::unique_ptr<CredentialStore> secret_service(std::string service, std::string account);

/// A file holding the secret's text (a trailing line break is not part of it). An absent file
/// holds none; writing creates it, and its folder, with mode 0600.
[[nodiscard]] std::unique_ptr<CredentialStore> key_file(std::filesystem::path path);

}  // namespace vantor::credential_store
