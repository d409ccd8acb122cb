/*
 * Lets libav read one local file through two callbacks on a file descriptor. Opening checks that
 * the file is regular, then builds an AVIOContext whose opaque pointer carries the descriptor and
 * the cancel flag to the callbacks. The source owns the descriptor, the context, its buffer and
 * that block, while the flag is borrowed and must outlive the reading.
 */
#include "media_source.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

namespace vantor::audio_file {
namespace {

/// What the reader's callbacks get: the file, and the flag that ends the reading early.
struct Input {
    int fd;
    const std::atomic<bool>* cancel;
};

int read_packet(void* opaque, std::uint8_t* buffer, int size) {
    const auto& input = *static_cast<Input*>(opaque);
    const int fd = input.fd;
    if (input.cancel != nullptr && input.cancel->load()) return AVERROR_EXIT;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, static_cast<std::size_t>(size));
        if (got > 0) return static_cast<int>(got);
        if (got == 0) return AVERROR_EOF;
        if (errno != EINTR) return AVERROR(errno);
    }
}

std::int64_t seek_to(void* opaque, std::int64_t offset, int whence) {
    const int fd = static_cast<Input*>(opaque)->fd;
    // A question about the length, not a move: the file position stays where it is.
    if (whence == AVSEEK_SIZE) {
        struct stat status{};
        return ::fstat(fd, &status) == 0 ? status.st_size : AVERROR(errno);
    }
    // AVSEEK_FORCE is a libav hint bit that lseek does not know, so it is masked off to leave a
    // plain whence.
    const off_t reached = ::lseek(fd, offset, whence & ~AVSEEK_FORCE);
    return reached < 0 ? AVERROR(errno) : reached;
}

std::string system_text(int code) {
    return std::system_category().message(code);
}

}  // namespace

tl::expected<MediaSource, std::string> MediaSource::open(const std::filesystem::path& path,
                                                         const std::atomic<bool>* cancel) {
    // O_NONBLOCK keeps a FIFO from stalling the open; it is refused just below anyway.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return tl::unexpected(system_text(errno));
    struct stat status{};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const int code = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return tl::unexpected(code == EISDIR ? system_text(code) : std::string("not a regular file"));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kBufferBytes));
    // Kept on the heap because the context holds its address, which must stay valid when the
    // MediaSource is moved.
    auto* input = static_cast<Input*>(av_malloc(sizeof(Input)));
    AVIOContext* io = nullptr;
    if (buffer != nullptr && input != nullptr) {
        *input = Input{fd, cancel};
        io = avio_alloc_context(buffer, kBufferBytes, 0, input, read_packet, nullptr, seek_to);
    }
    // Reached after any of the three allocations fails; av_free accepts null. No MediaSource
    // exists yet, so the descriptor is closed by hand.
    if (io == nullptr) {
        av_free(buffer);
        av_free(input);
        ::close(fd);
        return tl::unexpected(system_text(ENOMEM));
    }
    io->seekable = AVIO_SEEKABLE_NORMAL;
    return MediaSource(fd, io);
}

MediaSource::MediaSource(MediaSource&& other) noexcept : fd_(other.fd_), io_(other.io_) {
    other.fd_ = -1;
    other.io_ = nullptr;
}

MediaSource::~MediaSource() {
    if (io_ != nullptr) {
        av_free(io_->opaque);
        // libav may have swapped the buffer for another, so the one freed is the context's current
        // one, and this happens before the context itself goes.
        av_freep(&io_->buffer);
        avio_context_free(&io_);
    }
    if (fd_ >= 0) ::close(fd_);
}

int refuse_nested_open(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    return AVERROR(EPERM);
}

}  // namespace vantor::audio_file
