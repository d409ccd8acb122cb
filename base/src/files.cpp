#include "vantor/base/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vantor::files {
namespace {

std::string os_error(int code) {
    return std::strerror(code);
}

/// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    [[nodiscard]] int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

bool write_all(int fd, std::string_view bytes, int& error) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

Status sync_folder(const fs::path& folder) {
    Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) return fail("open folder {} failed: {}", folder.string(), os_error(errno));
    if (::fsync(dir.get()) != 0) return fail("flush folder {} failed: {}", folder.string(), os_error(errno));
    return ok();
}

}  // namespace

fs::path temporary_sibling(const fs::path& path, std::string_view extension) {
    fs::path sibling = path;
    sibling.replace_extension(std::string(extension));
    return sibling;
}

Status replace(const fs::path& path, std::string_view bytes, const ReplaceOptions& options) {
    const fs::path temporary = temporary_sibling(path, options.temporary_extension);
    auto mode = static_cast<mode_t>(options.mode);
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
    if (fd.get() < 0) return fail("create {} failed: {}", temporary.string(), os_error(errno));
    // The mode given to open() is reduced by the umask; sealed files must be exactly 0600.
    if (::fchmod(fd.get(), mode) != 0) {
        int code = errno;
        ::unlink(temporary.c_str());
        return fail("set mode of {} failed: {}", temporary.string(), os_error(code));
    }
    int code = 0;
    if (!write_all(fd.get(), bytes, code)) {
        ::unlink(temporary.c_str());
        return fail("write {} failed: {}", temporary.string(), os_error(code));
    }
    if (::fsync(fd.get()) != 0) {
        code = errno;
        ::unlink(temporary.c_str());
        return fail("flush {} failed: {}", temporary.string(), os_error(code));
    }
    if (::close(fd.release()) != 0) {
        code = errno;
        ::unlink(temporary.c_str());
        return fail("close {} failed: {}", temporary.string(), os_error(code));
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        code = errno;
        ::unlink(temporary.c_str());
        return fail("rename {} to {} failed: {}", temporary.string(), path.string(), os_error(code));
    }
    return sync_folder(path.parent_path());
}

Status copy_atomically(const fs::path& from, const fs::path& to) {
    auto bytes = read(from);
    if (!bytes) return fail_text(bytes.error().message);
    std::error_code ec;
    auto perms = fs::status(from, ec).permissions();
    ReplaceOptions options;
    if (!ec) options.mode = perms & fs::perms::mask;
    std::string extension = to.extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    std::string temporary_extension = extension.empty() ? "tmp" : extension + ".tmp";
    options.temporary_extension = temporary_extension;
    return replace(to, *bytes, options);
}

tl::expected<std::string, ReadError> read(const fs::path& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        int code = errno;
        return tl::unexpected(ReadError{code == ENOENT ? ReadFailure::not_found : ReadFailure::other,
                                        fmt::format("open {} failed: {}", path.string(), os_error(code))});
    }
    std::string content;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            return tl::unexpected(
                ReadError{ReadFailure::other, fmt::format("read {} failed: {}", path.string(), os_error(errno))});
        }
        if (n == 0) break;
        content.append(buffer, static_cast<size_t>(n));
    }
    return content;
}

}  // namespace vantor::files
