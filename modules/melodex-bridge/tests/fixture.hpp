#pragma once
// A temporary song-library folder and a credential store in memory whose failures a test sets.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "vantor/melodex-bridge/bridge.hpp"

namespace vantor::melodex_bridge::testing {

struct KeyringState {
    std::optional<std::string> secret;
    std::string read_error;   ///< non-empty: reading fails with it (locked, no service)
    std::string write_error;  ///< non-empty: storing fails with it
    int writes = 0;
    std::mutex mutex;  ///< taken by the keyring's calls, which may come from several threads
};

/// Shares its state with the test, so that the keyring can change under a running bridge.
class MemoryKeyring final : public credential_store::CredentialStore {
public:
    explicit MemoryKeyring(std::shared_ptr<KeyringState> state) : state_(std::move(state)) {}
    Result<std::optional<std::string>> read() override;
    Status write(std::string_view secret) override;

private:
    std::shared_ptr<KeyringState> state_;
};

class LibraryFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A new bridge over the folder, as a new start of the program makes one.
    [[nodiscard]] std::unique_ptr<Bridge> start() const;
    [[nodiscard]] std::string read_file(const std::string& name) const;
    void write_file(const std::string& name, std::string_view bytes) const;
    [[nodiscard]] std::vector<std::string> names() const;

    std::filesystem::path folder;
    std::shared_ptr<KeyringState> keyring = std::make_shared<KeyringState>();
};

/// A song with only what the stored form requires.
[[nodiscard]] SongEntry song(std::string id, std::string title);

}  // namespace vantor::melodex_bridge::testing
