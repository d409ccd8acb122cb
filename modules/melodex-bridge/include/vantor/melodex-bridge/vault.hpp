#pragma once
/// The local file container "VTRLOCAL" and the key that seals it.
///
/// Layout: "VTRLOCAL", version byte 1, a 12-byte nonce, then the AES-256-GCM ciphertext with its
/// 16-byte tag; no associated data. A sealed string is 37 bytes longer than its plaintext. The key
/// is 32 random bytes kept as Base64 text in the credential store, read again for every seal and
/// open (nothing is cached), and made on first use.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "vantor/credential-store/credential_store.hpp"
#include "vantor/crypto/crypto.hpp"
#include "vantor/melodex-bridge/bridge_error.hpp"

namespace vantor::melodex_bridge {

inline constexpr std::string_view kKeyService = "VantorStudio";
inline constexpr std::string_view kKeyAccount = "melodex_local_detail_key_v1";
inline constexpr std::size_t kContainerOverhead = 37;  ///< bytes: magic, version, nonce, tag

class Vault {
public:
    /// `sealed_folder` is where sealed files (*.enc) live; while any exists, a missing key is a
    /// failure of the store, never a reason to make a new one. The key lock file lies there too.
    Vault(std::unique_ptr<credential_store::CredentialStore> store, std::filesystem::path sealed_folder);

    [[nodiscard]] Bridged<std::string> seal(std::string_view plaintext);
    [[nodiscard]] Bridged<std::string> open(std::string_view sealed);

    /// The key, made and stored when the store holds none and no sealed file exists. Making it
    /// is serialised within the process and, through a lock file, between running copies; the
    /// store is read again inside the lock.
    [[nodiscard]] Bridged<crypto::Key256> key();

private:
    [[nodiscard]] Bridged<std::optional<crypto::Key256>> stored_key();
    [[nodiscard]] Bridged<crypto::Key256> create_key();
    [[nodiscard]] bool sealed_files_exist() const;

    std::unique_ptr<credential_store::CredentialStore> store_;
    std::filesystem::path folder_;
};

}  // namespace vantor::melodex_bridge
