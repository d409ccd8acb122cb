/*
 * Keeps the song library in a folder as one encrypted file and takes over an older plaintext file
 * when no encrypted one exists. Loading picks the file, decrypts and parses it, and copies damaged
 * content aside before an empty library may take its place. What loading finds decides whether
 * saving is allowed: load stores a refusal or read-only reason in the object, and save checks both
 * before it does anything. So load has to run before the first save.
 */
#include "vantor/melodex-bridge/store.hpp"

#include <chrono>

#include "vantor/base/files.hpp"
#include "vantor/base/log.hpp"
#include "vantor/base/set_aside.hpp"
#include "vantor/base/text.hpp"

namespace vantor::melodex_bridge {
namespace {

namespace fs = std::filesystem;

constexpr log::Target kLog{"melodex_bridge"};
constexpr fs::perms kPrivate = fs::perms::owner_read | fs::perms::owner_write;

bool present(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

/// A library that must not be written over: the reason is kept for every save of the run.
LoadedLibrary refusing(std::string reason) {
    return {MelodexDatabase{}, std::move(reason), std::nullopt};
}

}  // namespace

fs::path LibraryStore::folder() const {
    // A failure here is not reported; it shows when a file in the folder is read or written.
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
    return folder_;
}

LoadedLibrary LibraryStore::load() {
    fs::path folder = this->folder();
    fs::path sealed = folder / "songs.enc";
    fs::path legacy = folder / "songs.json";
    LoadedLibrary loaded;
    // The encrypted file wins when both exist; the plaintext one is not even read then.
    if (present(sealed)) {
        loaded = load_sealed(sealed, legacy);
    } else if (present(legacy)) {
        loaded = load_legacy(legacy);
    } else {
        kLog.info("Melodex database not found, creating default");
    }
    // From here on save answers with these reasons, until another load replaces them.
    refusal_ = loaded.save_refusal;
    read_only_ = loaded.read_only;
    return loaded;
}

LoadedLibrary LibraryStore::load_sealed(const fs::path& sealed, const fs::path& legacy) {
    auto bytes = files::read(sealed);
    if (!bytes) {
        kLog.error("Failed to read encrypted Melodex DB: {} — backing up if present", bytes.error().message);
        (void)back_up_corrupt_file(sealed);
        return refusing(bytes.error().message);
    }
    auto plaintext = vault_.open(*bytes);
    std::string failure;
    if (!plaintext) {
        failure = plaintext.error().message;
        if (plaintext.error().key_store) {
            // The file may be whole; only its key is out of reach. Keep it as it is.
            kLog.error("Failed to load encrypted Melodex DB: {} — keeping the file", failure);
            return refusing(failure);
        }
        if (plaintext.error().newer) {
            kLog.error("Encrypted Melodex DB comes from a newer version ({}) — keeping the file", failure);
            return refusing(std::string(kNewerContainer));
        }
    } else if (auto database = melodex_database_from_bytes(*plaintext)) {
        // The plaintext goes only after the encrypted file has been both opened and parsed, so a
        // damaged encrypted file never costs the user the older copy.
        if (present(legacy)) remove_legacy(legacy, false);
        kLog.info("Melodex database loaded (encrypted, {} songs)", database->songs.size());
        LoadedLibrary loaded{std::move(*database), std::nullopt, std::nullopt};
        if (loaded.database.version > kLibraryVersion) {
            kLog.warn("Melodex database has content version {}, newer than {}: it is not saved over",
                      loaded.database.version, kLibraryVersion);
            // The songs are still returned for use; only saving is blocked, since writing them
            // back could drop what this version does not know.
            loaded.read_only = std::string(kNewerContent);
        }
        return loaded;
    } else {
        failure = "deserialize: " + database.error().text();
    }
    kLog.error("Failed to load encrypted Melodex DB: {} — backing up", failure);
    // Reached when the content failed to open or parse for a reason other than the key store or a
    // newer container. Once a copy exists, an empty library that may be saved is returned; without
    // one, saving would destroy the sole copy.
    if (!back_up_corrupt_file(sealed)) return refusing(failure + " (and its copy could not be made)");
    return {};
}

LoadedLibrary LibraryStore::load_legacy(const fs::path& legacy) {
    auto text = files::read(legacy);
    std::string failure = text ? std::string() : text.error().message;
    if (text && !text::is_valid_utf8(*text)) failure = "stream did not contain valid UTF-8";
    if (!failure.empty()) {
        kLog.error("Failed to read legacy Melodex database: {} — backing up if present", failure);
        // The copy is tried first in both cases. Bytes that were read but are not UTF-8 allow a
        // fresh start once copied; a file that could not be read blocks saving even if the copy
        // worked.
        if (!back_up_corrupt_file(legacy) || !text) return refusing(failure);
        return {};
    }
    auto database = melodex_database_from_text(*text);
    if (!database) {
        kLog.error("Failed to parse legacy Melodex database: {} — backing up", database.error().text());
        if (!back_up_corrupt_file(legacy)) return refusing(database.error().text());
        return {};
    }
    // A failed migration is only logged: the songs are returned anyway, and the plaintext file
    // stays for the next load to try again.
    if (auto saved = save(*database); !saved) {
        kLog.error("Failed to migrate plaintext DB to encrypted (keeping plaintext): {}", saved.error().message);
    } else {
        kLog.info("Migrated plaintext songs.json -> encrypted songs.enc ({} songs)", database->songs.size());
    }
    return {std::move(*database), std::nullopt, std::nullopt};
}

Bridged<void> LibraryStore::save(const MelodexDatabase& database) {
    if (refusal_) return bridge_fail(*refusal_);
    if (read_only_) return bridge_fail(*read_only_);
    // Serializing and sealing finish before the disk is touched, so a missing key leaves the
    // existing file alone.
    auto sealed = vault_.seal(serialize_database(database));
    if (!sealed) return tl::unexpected(sealed.error());
    fs::path folder = this->folder();
    auto written = files::replace(folder / "songs.enc", *sealed, {.temporary_extension = "enc.tmp", .mode = kPrivate});
    if (!written) return bridge_fail(written.error().message);
    // The plaintext is removed only once the encrypted file is in place; the other order could
    // lose both.
    if (present(folder / "songs.json")) remove_legacy(folder / "songs.json", true);
    kLog.info("Melodex database saved encrypted ({} songs)", database.songs.size());
    return {};
}

Bridged<void> LibraryStore::reset() {
    // Going through save keeps its refusals in force: a library that must not be written over is
    // not cleared either.
    auto saved = save(MelodexDatabase{});
    if (saved) kLog.info("Melodex database cleared (guest mode startup)");
    return saved;
}

void LibraryStore::remove_legacy(const fs::path& legacy, bool after_save) {
    std::error_code error;
    fs::remove(legacy, error);
    if (error && after_save) {
        kLog.warn("Could not remove legacy plaintext songs.json: {}", error.message());
    } else if (error) {
        kLog.warn("Could not remove stale plaintext songs.json: {}", error.message());
    } else if (after_save) {
        kLog.info("Removed legacy plaintext songs.json after encrypted save");
    } else {
        kLog.info("Removed stale plaintext songs.json (enc is source of truth)");
    }
}

// Copies the file and leaves the original where it is. True means nothing would be lost by
// overwriting it, which includes the case that no file exists.
bool LibraryStore::back_up_corrupt_file(const fs::path& path) {
    if (!present(path)) return true;
    auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    auto copy = files::claim_free_name(path, fmt::format(".corrupt.{}", std::max<std::int64_t>(ms.count(), 0)));
    // The copy is as private as the file it keeps.
    Status copied = copy ? files::copy_atomically(path, *copy, kPrivate) : tl::unexpected(copy.error());
    if (!copied) {
        std::error_code ignored;
        // The claimed name may already exist as a file; removing it leaves no partial copy that
        // looks like a backup.
        if (copy) fs::remove(*copy, ignored);
        kLog.error("Failed to back up corrupt Melodex database: {}", copied.error().message);
        return false;
    }
    kLog.warn("Backed up corrupt Melodex database -> {}", copy->string());
    set_aside::note(*copy);
    return true;
}

}  // namespace vantor::melodex_bridge
