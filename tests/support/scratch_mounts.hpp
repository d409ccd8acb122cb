#pragma once
/// Folders that fail to be written, for tests of what a store does then: a tiny file system that
/// can be filled up, and a folder made read-only. Both live in a mount namespace of the test
/// process's own, so nothing outside the process sees them. Mounting needs CAP_SYS_ADMIN (root,
/// as in CI); without it `available()` says why and the tests skip. File modes are no substitute:
/// root writes through them.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vantor::testing {

class ScratchMounts {
public:
    /// Enters a private mount namespace (once a process; later calls reuse it).
    ScratchMounts();
    ScratchMounts(const ScratchMounts&) = delete;
    ScratchMounts& operator=(const ScratchMounts&) = delete;
    /// Unmounts everything mounted through this object, newest first.
    ~ScratchMounts();

    /// Empty when mounting works here; otherwise the reason it does not.
    [[nodiscard]] const std::optional<std::string>& unavailable() const noexcept { return unavailable_; }

    /// Mounts an empty file system of `bytes` (rounded up to whole pages) on `folder`, which must exist.
    [[nodiscard]] bool mount_small(const std::filesystem::path& folder, std::size_t bytes);
    /// Fills the file system that holds `folder` until no byte more fits, with a file `filler` in it.
    static void fill_up(const std::filesystem::path& filler);
    /// Makes `folder` read-only in place (a read-only bind mount on itself) until `unmount(folder)`.
    [[nodiscard]] bool make_read_only(const std::filesystem::path& folder);
    /// Undoes the newest mount on `folder`.
    bool unmount(const std::filesystem::path& folder);

private:
    std::optional<std::string> unavailable_;
    std::vector<std::filesystem::path> mounted_;
};

}  // namespace vantor::testing
