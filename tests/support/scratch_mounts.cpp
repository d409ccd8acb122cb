/*
 * Mounts and unmounts file systems for tests, inside a mount namespace entered when the first
 * object is constructed. Each object keeps its own stack of mounts and its own reason for being
 * unavailable. Once a mount fails, that reason is set and the object refuses further mounts, while
 * `unmount` and the destructor still undo those already made.
 */
#include "scratch_mounts.hpp"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace vantor::testing {
namespace {

/// The namespace is entered once: a second unshare would copy the first one's mounts.
const std::optional<std::string>& private_namespace() {
    // Linux moves only the calling thread into the new namespace, and threads it starts later
    // inherit it. Threads already running do not see the mounts, so construct the first object
    // before starting them.
    static const std::optional<std::string> reason = []() -> std::optional<std::string> {
        if (::unshare(CLONE_NEWNS) != 0) {
            return std::string("no private mount namespace (unshare: ") + std::strerror(errno) +
                   "); these tests need CAP_SYS_ADMIN, as root has";
        }
        // Mounts made from here on must not travel back to the parent namespace.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return std::string("cannot make the mount namespace private: ") + std::strerror(errno);
        }
        return std::nullopt;
    }();
    return reason;
}

}  // namespace

ScratchMounts::ScratchMounts() : unavailable_(private_namespace()) {}

// Ends even if an unmount fails, because `unmount` drops the entry before it tries.
ScratchMounts::~ScratchMounts() {
    while (!mounted_.empty()) unmount(mounted_.back());
}

bool ScratchMounts::mount_small(const std::filesystem::path& folder, std::size_t bytes) {
    if (unavailable_) return false;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("vantor-test", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        unavailable_ = std::string("mounting a small file system failed: ") + std::strerror(errno);
        return false;
    }
    mounted_.push_back(folder);
    return true;
}

void ScratchMounts::fill_up(const std::filesystem::path& filler) {
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    // Returns silently, so a filler that cannot be opened leaves the file system as it was.
    if (fd < 0) return;
    const std::string chunk(65536, 'f');
    // Ever smaller pieces, down to one byte, until not even that fits.
    for (std::size_t size = chunk.size(); size > 0; size /= 2) {
        // A short write ends this loop just as an error does, and the next smaller size takes
        // over.
        while (::write(fd, chunk.data(), size) == static_cast<ssize_t>(size)) {
        }
    }
    ::close(fd);
}

bool ScratchMounts::make_read_only(const std::filesystem::path& folder) {
    if (unavailable_) return false;
    // The bind gives the folder a mount of its own, whose read-only flag leaves the rest of the
    // file system writable. Linux ignores that flag on the first bind, hence the remount.
    if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        unavailable_ = std::string("bind-mounting a folder on itself failed: ") + std::strerror(errno);
        return false;
    }
    // Recorded before the remount, so the bind is undone even when that step fails.
    mounted_.push_back(folder);
    if (::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        unavailable_ = std::string("remounting a folder read-only failed: ") + std::strerror(errno);
        return false;
    }
    return true;
}

bool ScratchMounts::unmount(const std::filesystem::path& folder) {
    // Searched from the back, as one folder may be mounted on more than once. The path must be
    // spelled as it was when mounted.
    auto newest = std::find(mounted_.rbegin(), mounted_.rend(), folder);
    if (newest == mounted_.rend()) return false;
    const std::filesystem::path target = folder;  // `folder` may be the entry erased here
    // `base()` of a reverse iterator points one past its element: for the last of three entries it
    // gives 3, and stepping on first gives the wanted 2.
    mounted_.erase(std::next(newest).base());
    // Detaching works even while files on the mount are still open, where a plain unmount would
    // fail as busy.
    return ::umount2(target.c_str(), MNT_DETACH) == 0;
}

}  // namespace vantor::testing
