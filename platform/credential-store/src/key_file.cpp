/*
 * Keeps one secret as the text of a file. Reading first refuses a file whose mode gives other
 * users any access, then reports an absent file as no secret and any other failure as an error.
 * Writing replaces the whole file with one that its owner alone can read and write, and adds the
 * line break that reading takes off.
 */
#include "vantor/base/files.hpp"
#include "vantor/base/log.hpp"
#include "vantor/credential-store/credential_store.hpp"

namespace vantor::credential_store {
namespace {

namespace fs = std::filesystem;

constexpr log::Target kLog{"credential_store"};

class KeyFile final : public CredentialStore {
public:
    explicit KeyFile(fs::path path) : path_(std::move(path)) {}

    Result<std::optional<std::string>> read() override {
        // The file is the key to every sealed file: one that others may read is a key they hold too.
        std::error_code error;
        const fs::perms mode = fs::status(path_, error).permissions();
        // Mode 0640 is refused, since its group bits survive the mask, and 0600 passes. A path
        // that is missing or not a regular file skips this check and is left to the read below.
        if (!error && fs::is_regular_file(path_, error) &&
            (mode & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none) {
            // The log names the file and its mode, never a byte of what it holds.
            kLog.error("key file {} refused: its mode {:o} lets other users read or change it", path_.string(),
                       static_cast<unsigned>(mode & fs::perms::mask));
            return fail(
                "the key file {} can be read or changed by other users, so it is not used: make it "
                "yours alone with chmod 600 {}",
                path_.string(), path_.string());
        }
        auto content = files::read(path_);
        if (!content) {
            if (content.error().kind == files::ReadFailure::not_found) return std::optional<std::string>{};
            return fail_text(content.error().message);
        }
        std::string secret = std::move(*content);
        // Removes a single line break, the one write() adds, so a secret that itself ends in a
        // line break comes back unchanged.
        if (secret.ends_with('\n')) secret.pop_back();
        return std::optional<std::string>(std::move(secret));
    }

    Status write(std::string_view secret) override {
        // An error in making the folder is dropped here; the caller gets the result of the
        // replacement, which needs that folder.
        std::error_code ignored;
        if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ignored);
        return files::replace(path_, std::string(secret) + "\n",
                              {.temporary_extension = "tmp", .mode = fs::perms::owner_read | fs::perms::owner_write});
    }

private:
    fs::path path_;
};

}  // namespace

std::unique_ptr<CredentialStore> key_file(std::filesystem::path path) {
    return std::make_unique<KeyFile>(std::move(path));
}

}  // namespace vantor::credential_store
