#pragma once
/// The song library on disk: songs.enc (the container around the library's compact JSON), the
/// legacy plaintext songs.json (read once, then deleted) and ".corrupt." copies of files that
/// could not be loaded. The callers serialise saves. The one state kept is the refusal that a
/// load may leave behind, which every later save and clear answers with.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "vantor/melodex-bridge/bridge_error.hpp"
#include "vantor/melodex-bridge/records.hpp"
#include "vantor/melodex-bridge/vault.hpp"

namespace vantor::melodex_bridge {

/// What the start-up load gives: always a library, at worst the empty one.
struct LoadedLibrary {
    MelodexDatabase database;
    /// Set when the library on disk may still be whole but could not be read (the key store
    /// failed, the file could not be read, its copy could not be made): every save of this run
    /// must then fail with this text and leave the file alone.
    std::optional<std::string> save_refusal;
    /// Set when the library was read whole but saved by a newer version of the program: it is
    /// shown, and every save fails with this text, since this version would drop what it does
    /// not know.
    std::optional<std::string> read_only;
};

/// The library's content version that this program writes; a higher one is a newer program's.
inline constexpr std::uint32_t kLibraryVersion = 1;
/// The page translates these two by their exact text (frontend/src/shared/i18n/backendError.ts).
inline constexpr std::string_view kNewerContainer =
    "曲ライブラリ (songs.enc) は新しいバージョンの Vantor Studio "
    "で保存されているため開けません。ファイルはそのまま残します";
inline constexpr std::string_view kNewerContent =
    "曲ライブラリ (songs.enc) は新しいバージョンの Vantor Studio "
    "で保存されています。内容を失わないよう、このバージョンでは変更を保存しません";

class LibraryStore {
public:
    /// `folder` is the song-library folder; it is created, with its parents, on every call.
    LibraryStore(std::filesystem::path folder, Vault& vault) : folder_(std::move(folder)), vault_(vault) {}

    /// Once, at start-up.
    [[nodiscard]] LoadedLibrary load();
    /// Seals `database` into songs.enc (mode 0600) through songs.enc.tmp and one rename, then
    /// deletes a leftover songs.json. The library in memory is never changed by a save. After a
    /// load that left a refusal, fails with it and writes nothing.
    [[nodiscard]] Bridged<void> save(const MelodexDatabase& database);
    /// Saves the empty library (the clear command).
    [[nodiscard]] Bridged<void> reset();

    /// Copies a file that could not be loaded to "<name>.corrupt.<ms since 1970>" beside it, or to
    /// "….<ms>-2", "-3", … when an earlier copy has that name. False when the file exists and the
    /// copy failed.
    [[nodiscard]] bool back_up_corrupt_file(const std::filesystem::path& path);

    [[nodiscard]] std::filesystem::path folder() const;
    /// The refusal that the start-up load left, if any: the library shown is then not the one on disk.
    [[nodiscard]] const std::optional<std::string>& refusal() const noexcept { return refusal_; }

private:
    [[nodiscard]] LoadedLibrary load_sealed(const std::filesystem::path& sealed, const std::filesystem::path& legacy);
    [[nodiscard]] LoadedLibrary load_legacy(const std::filesystem::path& legacy);
    void remove_legacy(const std::filesystem::path& legacy, bool after_save);

    std::filesystem::path folder_;
    Vault& vault_;
    std::optional<std::string> refusal_;
    std::optional<std::string> read_only_;
};

}  // namespace vantor::melodex_bridge
