// The container's key: looked up on every call, made once, never replaced.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "vantor/base/log.hpp"
#include "vantor/melodex-bridge/vault.hpp"

namespace vantor::melodex_bridge {
namespace {

namespace fs = std::filesystem;

constexpr log::Target kLog{"melodex_bridge::local_storage"};

// Sets the last field of the error to true for every key failure made here, whereas
// replace_failure in local_details.cpp passes false. The cause stays empty when the message
// already carries the detail.
BridgeError key_store_failure(std::string message, std::string cause = {}) {
    return BridgeError{std::move(message), std::move(cause), true};
}

/// Held while a key is made: this process's callers queue on the mutex, other running copies of
/// the program on the lock file.
class KeyCreationLock {
public:
    // The mutex is taken in the initialiser list, before the lock file is touched. A constructor
    // that fails does not throw; it leaves a text in error_, so the caller has to check error()
    // before relying on the lock.
    explicit KeyCreationLock(const fs::path& file) : guard_(mutex()) {
        std::error_code ignored;
        // A failure here needs no report of its own, because the open that follows then fails and
        // supplies the text.
        fs::create_directories(file.parent_path(), ignored);
        fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            error_ = std::strerror(errno);
            return;
        }
        // flock blocks until the other holder lets go. A signal can interrupt that wait with
        // EINTR, which is no failure, so the call is repeated; any other errno ends the attempt.
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                error_ = std::strerror(errno);
                return;
            }
        }
    }
    ~KeyCreationLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the flock
    }
    KeyCreationLock(const KeyCreationLock&) = delete;
    KeyCreationLock& operator=(const KeyCreationLock&) = delete;

    /// Empty when the lock is held.
    [[nodiscard]] const std::string& error() const noexcept { return error_; }

private:
    static std::mutex& mutex() {
        static std::mutex instance;
        return instance;
    }

    // Declared first, so it is destroyed last: the destructor body closes the file while the mutex
    // is still held.
    std::lock_guard<std::mutex> guard_;
    int fd_ = -1;
    std::string error_;
};

}  // namespace

// Keeps three outcomes apart: an error, an empty optional when the store holds nothing, and a key.
// A secret that is present but undecodable or of the wrong length is an error, not an empty
// optional, because create_key would answer an empty one by writing a new key over it.
Bridged<std::optional<crypto::Key256>> Vault::stored_key() {
    auto secret = store_->read();
    if (!secret)
        return tl::unexpected(key_store_failure(fmt::format("keyring get failed: {}", secret.error().message)));
    if (!*secret) return std::optional<crypto::Key256>{};
    auto decoded = crypto::base64_decode(**secret);
    if (!decoded)
        return tl::unexpected(key_store_failure("failed to base64-decode stored key", decoded.error().message));
    crypto::Key256 key{};
    // The copy below takes exactly key.size() bytes, so a shorter secret would be read past its
    // end and a longer one cut off unnoticed.
    if (decoded->size() != key.size()) {
        return tl::unexpected(key_store_failure(
            fmt::format("stored key has wrong length: expected {}, got {}", key.size(), decoded->size())));
    }
    std::memcpy(key.data(), decoded->data(), key.size());
    return std::optional<crypto::Key256>(key);
}

// The usual path takes no lock: only a store without a key leads to create_key, which looks again
// once it holds the lock.
Bridged<crypto::Key256> Vault::key() {
    auto found = stored_key();
    if (!found) return tl::unexpected(found.error());
    if (*found) return **found;
    return create_key();
}

Bridged<crypto::Key256> Vault::create_key() {
    KeyCreationLock lock(folder_ / ".local_key.lock");
    if (!lock.error().empty()) {
        return tl::unexpected(
            key_store_failure(fmt::format("keyring get failed: cannot take the key lock: {}", lock.error())));
    }
    // Another caller may have stored the key while this one waited.
    auto found = stored_key();
    if (!found) return tl::unexpected(found.error());
    if (*found) return **found;
    // A new key could not open files sealed with an earlier one, so creation stops here instead of
    // hiding the loss behind a fresh key.
    if (sealed_files_exist()) {
        return tl::unexpected(key_store_failure(fmt::format(
            "keyring get failed: no key is stored, yet sealed files exist in {}. Unlock or restore the keyring "
            "that sealed them, or name the file that holds their key with VANTOR_KEY_FILE; if that key is lost "
            "for good, move the *.enc files aside to start afresh (a new key cannot open them)",
            folder_.string())));
    }
    crypto::Key256 key{};
    if (auto drawn = crypto::random_bytes(key); !drawn) return tl::unexpected(key_store_failure(drawn.error().message));
    // The key is handed out only after the store has accepted it; otherwise data could be sealed
    // with a key that is gone after this run.
    if (auto stored = store_->write(crypto::base64_encode(key)); !stored) {
        return tl::unexpected(key_store_failure("failed to persist generated key in keyring", stored.error().message));
    }
    kLog.info("Generated new local-detail encryption key in OS keyring");
    return key;
}

// Looks at the folder's direct entries only and compares the last extension: "a.enc" counts,
// "a.enc.tmp" does not. A missing folder means no sealed files, while any other error answers
// true, which makes create_key refuse.
bool Vault::sealed_files_exist() const {
    std::error_code error;
    fs::directory_iterator entry(folder_, error);
    for (fs::directory_iterator end; !error && entry != end; entry.increment(error)) {
        if (entry->path().extension() == ".enc") return true;
    }
    // A folder that is there but cannot be looked through may hold sealed files.
    return error && error != std::errc::no_such_file_or_directory;
}

}  // namespace vantor::melodex_bridge
