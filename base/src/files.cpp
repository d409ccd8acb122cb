/*
 * Reads files whole, and replaces them so that whoever opens the target finds the old content or
 * the new, never a part. A replacement goes through a uniquely named temporary file in the
 * target's folder, which is written, flushed, closed and renamed over the target before the folder
 * itself is flushed. Copies and sample arrays are built on the same read and replace. Failures
 * come back as values with a message, not as exceptions.
 */
#include "vantor/base/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <random>
#include <utility>

#include "vantor/base/realtime.hpp"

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
    // Gives the descriptor up without closing it, so the destructor leaves it alone; `replace`
    // uses this to close the file itself and see the result.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// One write may take only part of the bytes, so the loop goes on with the rest. A result of 0 is
// reported as EIO, since errno says nothing then and trying again might never end.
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

// A rename is a change to the folder, so it is sure to survive a power loss only once the folder
// is flushed. A bare file name has an empty parent path, which stands for the current folder.
Status sync_folder(const fs::path& folder) {
    Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) return fail("open folder {} failed: {}", folder.string(), os_error(errno));
    if (::fsync(dir.get()) != 0) return fail("flush folder {} failed: {}", folder.string(), os_error(errno));
    return ok();
}

tl::unexpected<ReadError> open_failed(const fs::path& path, int code) {
    return tl::unexpected(ReadError{code == ENOENT ? ReadFailure::not_found : ReadFailure::other,
                                    fmt::format("open {} failed: {}", path.string(), os_error(code))});
}

tl::unexpected<ReadError> too_large(const fs::path& path, std::uintmax_t max_bytes) {
    return tl::unexpected(ReadError{ReadFailure::other, fmt::format("read {} failed: {} (over {} bytes)", path.string(),
                                                                    os_error(EFBIG), max_bytes)});
}

/// Reads to the end, or fails once more than `max_bytes` have arrived.
tl::expected<std::string, ReadError> read_all(int fd, const fs::path& path, std::uintmax_t max_bytes) {
    std::string content;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            return tl::unexpected(
                ReadError{ReadFailure::other, fmt::format("read {} failed: {}", path.string(), os_error(errno))});
        }
        if (n == 0) break;
        // Subtracting avoids an overflow of the sum and cannot wrap, as the content never exceeds
        // the limit. With a limit of 100000, a first read of 65536 passes and leaves 34464; a
        // longer second read fails.
        if (static_cast<std::uintmax_t>(n) > max_bytes - content.size()) return too_large(path, max_bytes);
        content.append(buffer, static_cast<size_t>(n));
    }
    return content;
}

/// Creates a new file "<base>-XXXXXX" with a random tail and returns its descriptor, or -1 with
/// errno set. Never opens what is already there: a link or file planted under any name is passed
/// by, and two writers of the same target each get their own temporary file.
int create_unique(const fs::path& base, mode_t mode, fs::path& created) {
    static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::uniform_int_distribution<size_t> pick(0, kLetters.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = base.string() + '-';
        for (int i = 0; i < 6; ++i) name += kLetters[pick(random)];
        created = name;
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        // Only a name already taken is worth another try. After 100 of them errno still holds
        // EEXIST for the caller's message.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

// Stays in the folder of `path`, because rename() cannot cross file systems. Only the last
// extension is exchanged: "a.json" with "json.tmp" gives "a.json.tmp".
fs::path temporary_sibling(const fs::path& path, std::string_view extension) {
    fs::path sibling = path;
    sibling.replace_extension(std::string(extension));
    return sibling;
}

Status replace(const fs::path& path, std::string_view bytes, const ReplaceOptions& options) {
    realtime::assert_off_audio_thread();
    auto mode = static_cast<mode_t>(options.mode);
    fs::path temporary;
    Descriptor fd(create_unique(temporary_sibling(path, options.temporary_extension), mode, temporary));
    if (fd.get() < 0) return fail("create {} failed: {}", temporary.string(), os_error(errno));
    // The mode given to open() is reduced by the umask; sealed files must be exactly 0600.
    if (::fchmod(fd.get(), mode) != 0) {
        // Saved first, because unlink() may overwrite errno.
        int code = errno;
        ::unlink(temporary.c_str());
        return fail("set mode of {} failed: {}", temporary.string(), os_error(code));
    }
    int code = 0;
    if (!write_all(fd.get(), bytes, code)) {
        ::unlink(temporary.c_str());
        return fail("write {} failed: {}", temporary.string(), os_error(code));
    }
    // Must come before the rename, or a power loss could leave the target's name on a file whose
    // data never reached the disk.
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
    // The target already holds the new content here, so a failure of this last step does not mean
    // that the old content is still in place.
    return sync_folder(path.parent_path());
}

Status copy_atomically(const fs::path& from, const fs::path& to, std::optional<fs::perms> mode) {
    auto bytes = read(from);
    if (!bytes) return fail_text(bytes.error().message);
    ReplaceOptions options;
    if (mode) {
        options.mode = *mode;
    } else {
        std::error_code ec;
        auto perms = fs::status(from, ec).permissions();
        // When the permissions cannot be read, the default mode of `ReplaceOptions` stays.
        if (!ec) options.mode = perms & fs::perms::mask;
    }
    std::string extension = to.extension().string();
    // The dot goes, as the extension is passed on without one: for "a.json" it is "json.tmp" and
    // the temporary file is "a.json.tmp-" plus six random characters.
    if (!extension.empty()) extension.erase(0, 1);
    std::string temporary_extension = extension.empty() ? "tmp" : extension + ".tmp";
    options.temporary_extension = temporary_extension;
    return replace(to, *bytes, options);
}

// Creating the file is what claims the name: O_EXCL lets one caller win, and the empty file stays
// behind as the reservation. For "a.json" and ".bad" the names tried are "a.json.bad",
// "a.json.bad-2", "a.json.bad-3" and so on.
Result<fs::path> claim_free_name(const fs::path& path, std::string_view suffix) {
    realtime::assert_off_audio_thread();
    for (int n = 1;; ++n) {
        fs::path name = path;
        name += n == 1 ? std::string(suffix) : fmt::format("{}-{}", suffix, n);
        Descriptor fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (fd.get() >= 0) return name;
        if (errno != EEXIST) return fail("create {} failed: {}", name.string(), os_error(errno));
    }
}

tl::expected<std::string, ReadError> read(const fs::path& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return open_failed(path, errno);
    return read_all(fd.get(), path, std::numeric_limits<std::uintmax_t>::max());
}

tl::expected<std::string, ReadError> read_regular(const fs::path& path, std::uintmax_t max_bytes) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) return open_failed(path, errno);
    struct stat status{};
    if (::fstat(fd.get(), &status) != 0) return open_failed(path, errno);
    if (!S_ISREG(status.st_mode)) {
        return tl::unexpected(ReadError{
            ReadFailure::other, fmt::format("open {} failed: {}", path.string(),
                                            S_ISDIR(status.st_mode) ? os_error(EISDIR) : "not a regular file")});
    }
    // Refuses a large file before reading any of it; `read_all` checks the limit again, since the
    // file may grow meanwhile.
    if (static_cast<std::uintmax_t>(status.st_size) > max_bytes) return too_large(path, max_bytes);
    return read_all(fd.get(), path, max_bytes);
}

// The samples are stored as raw floats in the machine's own byte order, with no header, so the
// count follows from the file's size.
Status replace_samples(const fs::path& path, std::span<const float> samples, const ReplaceOptions& options) {
    return replace(path, {reinterpret_cast<const char*>(samples.data()), samples.size_bytes()}, options);
}

tl::expected<std::vector<float>, ReadError> read_samples(const fs::path& path) {
    auto bytes = read(path);
    if (!bytes) return tl::unexpected(std::move(bytes.error()));
    // Rounds down: 10 bytes give two samples, and the last two bytes are ignored.
    std::vector<float> samples(bytes->size() / sizeof(float));
    if (!samples.empty()) std::memcpy(samples.data(), bytes->data(), samples.size() * sizeof(float));
    return samples;
}

}  // namespace vantor::files
