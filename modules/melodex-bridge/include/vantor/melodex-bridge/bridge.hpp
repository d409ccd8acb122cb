#pragma once
/// The song library's storage as the program holds it for the whole run: one key vault, the
/// library file and the local-detail file, all in one folder.

#include <filesystem>
#include <memory>

#include "vantor/melodex-bridge/local_details.hpp"
#include "vantor/melodex-bridge/store.hpp"
#include "vantor/melodex-bridge/vault.hpp"

namespace vantor::melodex_bridge {

class Bridge {
public:
    Bridge(std::filesystem::path folder, std::unique_ptr<credential_store::CredentialStore> keys)
        : vault_(std::move(keys), folder), library_(folder, vault_), details_(folder, vault_) {}
    Bridge(const Bridge&) = delete;
    Bridge& operator=(const Bridge&) = delete;

    [[nodiscard]] Vault& vault() noexcept { return vault_; }
    [[nodiscard]] LibraryStore& library() noexcept { return library_; }
    [[nodiscard]] LocalDetailStore& details() noexcept { return details_; }

private:
    Vault vault_;
    LibraryStore library_;
    LocalDetailStore details_;
};

}  // namespace vantor::melodex_bridge
